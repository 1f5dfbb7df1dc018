#pragma once
// Placeholder for the scrolling help text; keeps the interface the window uses.
#include "platform/colors.h"

#include <QStringList>
#include <QWidget>

class TScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit TScrollingCredits(QWidget *parent = nullptr);
    void SetCredits(const QStringList &lines);
    QStringList Credits() const { return m_lines; }
    void SetCreditsFont(const QFont &font, TColor color);
    void SetBackgroundColor(TColor color);
    void SetBorderColor(TColor color);
    void SetShowBorder(bool on);
    void SetAnimate(bool on);
    void SetInterval(int milliseconds);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QStringList m_lines;
    TColor m_background = clWhite;
    TColor m_border = clBlack;
};
