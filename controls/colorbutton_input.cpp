// How the colour button answers the mouse and the keyboard. Qt delivers no input to a disabled
// button, so every rule here applies to an enabled one.
#include "controls/colorbutton.h"

#include "controls/colorbutton_accelerator.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace ColorButton;

namespace {

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

// A press sinks a normal button; it turns a multi-state button over.
void TColorButton::ApplyPressRule()
{
    if (FStyle.Contains(bsMultiState))
        SetState(FState == bsDown ? bsUp : bsDown);
    else
        SetState(bsDown);
}

void TColorButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    emit mouseDown(button, modifiers, x, y);
    ApplyPressRule();
}

void TColorButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    emit mouseUp(button, modifiers, x, y);
    if (!FStyle.Contains(bsMultiState))
        SetState(bsUp);
}

void TColorButton::KeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    emit keyDown(key, modifiers);
    if (key == Qt::Key_Space)
        ApplyPressRule();
}

void TColorButton::KeyUp(int &key, Qt::KeyboardModifiers modifiers)
{
    emit keyUp(key, modifiers);
    if (key == Qt::Key_Space) {
        if (!FStyle.Contains(bsMultiState))
            SetState(bsUp);
        Click();
    } else if (IsEnterKey(key)) {
        if (FStyle.Contains(bsMultiState))
            SetState(bsDown);
        Click();
    }
}

// Qt grabs the mouse for whichever button is pressed; the button itself only keeps the mouse for
// a left press, so other presses and releases away from it are not its business.
bool TColorButton::ReachesButton(const QMouseEvent *event) const
{
    return FMouseCaptured || rect().contains(event->position().toPoint());
}

void TColorButton::mousePressEvent(QMouseEvent *event)
{
    if (!ReachesButton(event))
        return;
    if (event->button() == Qt::LeftButton)
        FClickPending = FMouseCaptured = true;
    const QPoint at = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

// The second press of a double click: the double-click event, then a press that does not click.
void TColorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!ReachesButton(event))
        return;
    if (event->button() == Qt::LeftButton) {
        FMouseCaptured = true;
        emit doubleClicked();
    }
    const QPoint at = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!ReachesButton(event))
        return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        FMouseCaptured = false;
        // The click comes while a normal button is still drawn down.
        if (FClickPending && rect().contains(at))
            Click();
        FClickPending = false;
    }
    MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TColorButton::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    KeyDown(key, event->modifiers());
    if (key == Qt::Key_Space || IsEnterKey(key))
        return;
    PassOnTypedCharacter(event);
}

// Held keys repeat as presses only, as the button was designed for: the release comes once.
void TColorButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    int key = event->key();
    KeyUp(key, event->modifiers());
    if (key != Qt::Key_Space && !IsEnterKey(key))
        event->ignore();
}

// The button takes no characters itself: unless a keyPress handler swallows it, a character typed
// on it goes on to the window, which offers it to its buttons as an accelerator.
void TColorButton::PassOnTypedCharacter(QKeyEvent *event)
{
    QChar character = TypedCharacter(event);
    if (!character.isNull())
        emit keyPress(character);
    if (character.isNull() && !event->text().isEmpty())
        return;
    event->ignore();
}
