/*
 * Runs one colour selection through the installed runner or, without one, Qt's dialog, and stores
 * the result only on confirmation.
 */
#include "platform/colordialog.h"

#include <QColorDialog>

static std::optional<TColor> showColorDialog(TColor initial, QWidget *owner)
{
    const QColor chosen = QColorDialog::getColor(toQColor(initial), owner);
    if (!chosen.isValid())
        return std::nullopt;
    // The start colour was resolved to RGB, so a confirmed system colour comes back as a plain
    // one.
    return fromQColor(chosen);
}

static TColorDialog::Runner &runner()
{
    static TColorDialog::Runner current;
    return current;
}

void TColorDialog::SetRunner(Runner r) { runner() = std::move(r); }

TColorDialog::TColorDialog(QWidget *owner) : QObject(owner), m_owner(owner) {}

bool TColorDialog::Execute()
{
    const std::optional<TColor> chosen = runner() ? runner()(m_color) : showColorDialog(m_color, m_owner);
    if (chosen)
        m_color = *chosen;
    return chosen.has_value();
}
