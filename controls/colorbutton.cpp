/*
 * Keeps the button's properties, its up, down or disabled state and its focus flag, and repaints
 * when they change. Most setters go through ChangeProperty, which skips equal values, while the
 * face colour also yields the two bevel shades. The constructor installs the application-wide key
 * watch and the accessibility factory; the watch ends in DialogChar, which fires Click for a
 * matching accelerator. Enabling or disabling the button overwrites its state.
 */
#include "controls/colorbutton.h"

#include "controls/colorbutton_accessible.h"
#include "controls/colorbutton_accelerator.h"
#include "platform/gdi.h"

#include <QEvent>
#include <QFocusEvent>
#include <algorithm>

using namespace ColorButton;

TColorButton::TColorButton(QWidget *parent) : QWidget(parent)
{
    resize(75, 25);
    setFocusPolicy(Qt::TabFocus);
    // Paint fills every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallDialogCharBroadcast();
    InstallColorButtonAccessibility();
}

TColorButton::~TColorButton() = default;

void TColorButton::SetAlignment(TAlignment alignment) { ChangeProperty(FAlignment, alignment); }

void TColorButton::SetBevelStyle(TButtonBevel style) { ChangeProperty(FBevelStyle, style); }

// The size is clamped before the comparison, so writing 0 to a button already at 1 changes nothing
// and does not repaint.
void TColorButton::SetBevelSize(int size) { ChangeProperty(FBevelSize, std::max(size, 1)); }

void TColorButton::SetCaption(const QString &caption)
{
    if (ChangeProperty(FCaption, caption))
        NotifyAccessibleNameChanged(this);
}

void TColorButton::SetColor(TColor color)
{
    FColor = color;
    DeriveShades();
    repaint();
}

void TColorButton::SetFontColor(TColor color) { ChangeProperty(FFontColor, color); }

void TColorButton::SetFontStyle(TFontStyle style) { ChangeProperty(FFontStyle, style); }

void TColorButton::SetPicture(const QImage &picture)
{
    // Picture() hands out a reference to this very image, so a caller can pass it back; that
    // copies nothing and does not repaint.
    if (&picture == &FPicture)
        return;
    FPicture = picture;
    repaint();
}

void TColorButton::SetSpacing(int spacing) { ChangeProperty(FSpacing, std::max(spacing, 0)); }

void TColorButton::SetStyle(TButtonStyle style) { ChangeProperty(FStyle, style); }

bool TColorButton::TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }

void TColorButton::SetTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }

void TColorButton::SetValue(bool down)
{
    if (!FStyle.Contains(bsMultiState))
        return;
    SetState(down ? bsDown : bsUp);
}

QChar TColorButton::Accelerator() const
{
    const Gdi::PrefixedText shown = Gdi::ProcessPrefix(FCaption);
    return shown.Marked >= 0 ? shown.Text[shown.Marked] : QChar();
}

void TColorButton::Loaded()
{
    TakeStateFromEnabled();
    DeriveShades();
    repaint();
}

void TColorButton::Click() { emit clicked(); }

bool TColorButton::DialogChar(QChar character)
{
    const QChar accelerator = Accelerator();
    // Without the null test, a caption with no marked character would match a null character
    // offered to it.
    if (accelerator.isNull() || !isEnabled())
        return false;
    if (QString(accelerator).compare(QString(character), Qt::CaseInsensitive) != 0)
        return false;
    Click();
    return true;
}

void TColorButton::SetState(TButtonState state)
{
    // The state is stored before the notification, because a screen reader may answer it by
    // reading the state back.
    FState = state;
    NotifyAccessibleStateChanged(this);
    repaint();
}

void TColorButton::TakeStateFromEnabled() { FState = isEnabled() ? bsUp : bsDisabled; }

// The shades follow the face only when it is written or the button is loaded; a later change of
// the desktop's colours does not reach them.
void TColorButton::DeriveShades()
{
    FShadowColor = DarkenColor(FColor);
    FHighlightColor = LightenColor(FColor);
}

void TColorButton::DoEnter()
{
    FFocused = true;
    repaint();
    emit entered();
}

void TColorButton::DoExit()
{
    FFocused = false;
    repaint();
    emit exited();
}

void TColorButton::resizeEvent(QResizeEvent *)
{
    // A picture's auto size resizes the button while it paints; that paint is followed by another.
    if (FPainting)
        update();
    else
        repaint();
}

void TColorButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // A button disabled between press and release forgets the press, so the release that
        // follows does not click.
        if (!isEnabled())
            FClickPending = FMouseCaptured = false;
        // A multi-state button that was down comes back up after being disabled and enabled again.
        TakeStateFromEnabled();
        repaint();
    } else if (event->type() == QEvent::FontChange) {
        repaint();
    }
}

// The focus flag follows the focus moving between controls; the window losing or regaining
// activation, or a popup opening, leaves it as it is.
void TColorButton::focusInEvent(QFocusEvent *)
{
    // When the window is left and entered again, focusOutEvent returns early and the flag is still
    // set here, so neither exited nor entered is emitted.
    if (!FFocused)
        DoEnter();
}

void TColorButton::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    DoExit();
}
