#pragma once
// Moving a control with the mouse, as a window is moved by its caption: called on a button press
// at grabbedAt (in the control's coordinates), the control follows the pointer until the button
// is released, kept inside its parent.
class QPoint;
class QWidget;

void DragMove(QWidget *control, const QPoint &grabbedAt);
