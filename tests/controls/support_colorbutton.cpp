/*
 * Prepares colour buttons, renders them to images and feeds widgets hand-built input events.
 * Press, Release and DoubleClickPress share SendMouse, and the key helpers share SendKey; Move
 * builds its own event because the caller says which buttons are held. Everything is delivered
 * with sendEvent, so the widget has already handled the event when a helper returns, and a test
 * can render straight afterwards.
 */
#include "support_colorbutton.h"

#include "platform/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace ColorButton;

QFont CrispCaptionFont()
{
    QFont font = DesignFont(QStringLiteral("Arial Black"), 16, true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void SetUpCommandButton(TColorButton &button, int width, int height, int bevel, const QString &caption)
{
    button.resize(width, height);
    button.SetCaption(caption);
    button.SetBevelSize(bevel);
    button.setFont(CrispCaptionFont());
    button.SetFontColor(clBlack);
    button.Loaded();
}

QImage Render(TColorButton &button)
{
    QImage image(button.size(), QImage::Format_RGB32);
    // A pixel the button fails to paint stays magenta and shows up in the comparisons.
    image.fill(Qt::magenta);
    button.render(&image);
    return image;
}

PaintCounter::PaintCounter(QWidget *widget) { widget->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++count;
    // False lets the event go on to the widget, which therefore still paints while being counted.
    return false;
}

namespace {

Qt::MouseButtons HeldAfter(QEvent::Type type, Qt::MouseButton button)
{
    // Qt leaves the button that caused a release out of the held set: a left press carries
    // LeftButton, its release NoButton. This covers one button at a time.
    return type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
}

void SendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, HeldAfter(type, button), Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void Press(QWidget *widget, Qt::MouseButton button, QPoint at) { SendMouse(widget, QEvent::MouseButtonPress, button, at); }
void Release(QWidget *widget, Qt::MouseButton button, QPoint at) { SendMouse(widget, QEvent::MouseButtonRelease, button, at); }
void DoubleClickPress(QWidget *widget, Qt::MouseButton button, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonDblClick, button, at);
}

void Move(QWidget *widget, Qt::MouseButtons held, QPoint at)
{
    // A move is caused by no button, so the held ones go only into the buttons set.
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

namespace {

QString KeyText(Qt::Key key)
{
    if (key == Qt::Key_Space)
        return QStringLiteral(" ");
    if (key == Qt::Key_Return)
        return QStringLiteral("\r");
    // Letters are lower case whatever the modifiers, so Shift with A still carries "a". Keys not
    // handled here carry empty text.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key).toLower());
    return QString();
}

void SendKey(QWidget *widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent event(type, key, modifiers, KeyText(key), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void KeyDown(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    SendKey(widget, QEvent::KeyPress, key, modifiers, false);
}

void KeyRepeat(QWidget *widget, Qt::Key key)
{
    // Both events are flagged as auto-repeat, which is how a widget can tell that the key is still
    // down.
    SendKey(widget, QEvent::KeyRelease, key, Qt::NoModifier, true);
    SendKey(widget, QEvent::KeyPress, key, Qt::NoModifier, true);
}

void KeyUp(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    SendKey(widget, QEvent::KeyRelease, key, modifiers, false);
}
