#pragma once
// The colour dialog: holds the last colour the user confirmed in it (black at first). Showing it
// goes through a replaceable runner, so tests script the user instead of a modal dialog.
#include "platform/colors.h"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

class TColorDialog : public QObject {
    Q_OBJECT
public:
    // The user's session with the dialog: given the colour it starts with, the chosen colour, or
    // nothing when the user cancels.
    using Runner = std::function<std::optional<TColor>(TColor initial)>;
    // An empty runner restores the real dialog.
    static void SetRunner(Runner runner);

    explicit TColorDialog(QWidget *owner = nullptr);
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    // Shows the dialog; true when the user confirmed a colour, which then becomes Color().
    bool Execute();

private:
    QWidget *m_owner;
    TColor m_color = clBlack;
};
