#pragma once
// Helpers for the colour button's tests: rendering into an image, counting paints, and feeding it
// the mouse and key events the desktop delivers.
#include "controls/colorbutton.h"

#include <QImage>
#include <QObject>

// The window's command-button font, without antialiasing so that every caption pixel has exactly
// the colour of the pass that drew it.
QFont CrispCaptionFont();

// A button as the window stores one: size, bevel, caption, font, then Loaded.
void SetUpCommandButton(TColorButton &button, int width, int height, int bevel, const QString &caption);

// Paints the button (as its paint event does) into a fresh image of its size.
QImage Render(TColorButton &button);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget);
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Mouse events as the X server delivers them; a double click is press, release, double-click,
// release (Qt sends no second press).
void Press(QWidget *widget, Qt::MouseButton button, QPoint at);
void Release(QWidget *widget, Qt::MouseButton button, QPoint at);
void DoubleClickPress(QWidget *widget, Qt::MouseButton button, QPoint at);
void Move(QWidget *widget, Qt::MouseButtons held, QPoint at);

void KeyDown(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A held key repeating: X delivers an auto-repeated release and press.
void KeyRepeat(QWidget *widget, Qt::Key key);
void KeyUp(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
