#pragma once
// The font dialog with its Apply button: holds the last font the user confirmed or applied in it.
// Showing it goes through a replaceable runner, so tests script the user instead of a modal dialog.
#include "platform/colors.h"
#include "platform/fontstyle.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct TDialogFont {
    QString name;
    int size = 8; // points
    TFontStyles style;
    TColor color = clWindowText;
    bool operator==(const TDialogFont &other) const
    {
        return name == other.name && size == other.size && style == other.style && color == other.color;
    }
};

class TFontDialog : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<void(const TDialogFont &font)>;
    // The user's session with the dialog: given the font it starts with and what pressing Apply
    // does (the dialog stays open), the confirmed font, or nothing when the user cancels.
    using Runner = std::function<std::optional<TDialogFont>(const TDialogFont &initial, const Apply &apply)>;
    // An empty runner restores the real dialog.
    static void SetRunner(Runner runner);

    explicit TFontDialog(QWidget *owner = nullptr);
    TDialogFont Font() const { return m_font; }
    void SetFont(const TDialogFont &font) { m_font = font; }
    // Shows the dialog; true when the user confirmed a font, which then becomes Font().
    bool Execute();

signals:
    // Apply was pressed; Font() is the choice shown then.
    void applied();

private:
    QWidget *m_owner;
    TDialogFont m_font{QStringLiteral("MS Sans Serif"), 8, {}, clWindowText};
};
