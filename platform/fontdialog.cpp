/*
 * Lets the user choose a font and stores it in TFontDialog. Execute hands the current font and an
 * apply callback to the installed runner or to showFontDialog, which puts Qt's font chooser above
 * a colour list, as QFont carries no colour. Apply updates the stored font and emits applied while
 * the dialog is still open; OK returns the choice to Execute. A cancel makes Execute return false,
 * yet keeps whatever was applied before it.
 */
#include "platform/fontdialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont toQFont(const TDialogFont &font)
{
    QFont qfont(font.name);
    qfont.setPointSize(font.size);
    qfont.setBold(font.style.testFlag(TFontStyle::Bold));
    qfont.setItalic(font.style.testFlag(TFontStyle::Italic));
    qfont.setUnderline(font.style.testFlag(TFontStyle::Underline));
    qfont.setStrikeOut(font.style.testFlag(TFontStyle::StrikeOut));
    return qfont;
}

TDialogFont fromQFont(const QFont &qfont, TColor color)
{
    TFontStyles style;
    style.setFlag(TFontStyle::Bold, qfont.bold());
    style.setFlag(TFontStyle::Italic, qfont.italic());
    style.setFlag(TFontStyle::Underline, qfont.underline());
    style.setFlag(TFontStyle::StrikeOut, qfont.strikeOut());
    return {qfont.family(), qfont.pointSize(), style, color};
}

// The sixteen colours a font dialog offers, and the one the font has if it is none of them.
QComboBox *colourBox(TColor current, QWidget *parent)
{
    static const std::pair<const char *, TColor> named[] = {
        {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
        {"Navy", 0x800000}, {"Purple", 0x800080}, {"Teal", 0x808000}, {"Gray", 0x808080},
        {"Silver", 0xC0C0C0}, {"Red", 0x0000FF}, {"Lime", 0x00FF00}, {"Yellow", 0x00FFFF},
        {"Blue", 0xFF0000}, {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
    };
    auto *box = new QComboBox(parent);
    for (const auto &[name, color] : named)
        box->addItem(QString::fromLatin1(name), QVariant::fromValue(color));
    // The named entries hold plain RGB, so a system reference is resolved for the search.
    int index = box->findData(QVariant::fromValue(ColorToRGB(current)));
    if (index < 0) {
        // The unresolved value is stored, so leaving this entry selected keeps a system colour a
        // reference.
        box->insertItem(0, QStringLiteral("Current"), QVariant::fromValue(current));
        index = 0;
    }
    box->setCurrentIndex(index);
    return box;
}

std::optional<TDialogFont> showFontDialog(const TDialogFont &initial, const TFontDialog::Apply &apply, QWidget *owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *chooser = new QFontDialog(toQFont(initial), &dialog);
    // The chooser must be a Qt widget to be embedded, and the outer dialog supplies the buttons.
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window by default; this makes it an ordinary child that the layout can
    // place.
    chooser->setWindowFlags(Qt::Widget);
    layout->addWidget(chooser);
    auto *colourRow = new QFormLayout;
    QComboBox *colours = colourBox(initial.color, &dialog);
    colourRow->addRow(QStringLiteral("Colour:"), colours);
    layout->addLayout(colourRow);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &dialog);
    layout->addWidget(buttons);

    // Reads both controls when called, so Apply and OK each report what is shown at that moment.
    // The captured locals outlive the calls, because exec returns only after the dialog closes.
    auto choice = [&] { return fromQFont(chooser->currentFont(), colours->currentData().value<TColor>()); };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, &dialog, [&] { apply(choice()); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return choice();
}

// Shared by all TFontDialog objects, so replacing it affects the next Execute of each.
TFontDialog::Runner &runner()
{
    static TFontDialog::Runner current;
    return current;
}

} // namespace

void TFontDialog::SetRunner(Runner r) { runner() = std::move(r); }

TFontDialog::TFontDialog(QWidget *owner) : QObject(owner), m_owner(owner) {}

bool TFontDialog::Execute()
{
    const Apply apply = [this](const TDialogFont &font) {
        // Stored before the signal, so a slot that calls Font() gets the applied font.
        m_font = font;
        emit applied();
    };
    const std::optional<TDialogFont> chosen = runner() ? runner()(m_font, apply) : showFontDialog(m_font, apply, m_owner);
    if (chosen)
        m_font = *chosen;
    return chosen.has_value();
}
