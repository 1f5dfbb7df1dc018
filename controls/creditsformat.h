#pragma once
// The formatting codes a credits line may start with. They style the whole line and are not shown:
//   &u underline, &i italic, &b bold, &cR,G,B; colour (each of R, G, B a whole number 0..255),
// in any order and number; "&&" stands for one literal ampersand anywhere in the line.
// The codes end at the first thing that is not a complete code; from there on everything is text,
// so a malformed code ("&x", "&c300,0,0;", "&c1,2" ...) is simply shown as written.
#include "platform/colors.h"

#include <QString>
#include <optional>

struct CreditLine {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<TColor> color;
};

CreditLine ParseCreditLine(const QString &line);
