#pragma once
// A mouse-down event for plain controls that have none of their own: fires for a button pressed
// on the control's own surface, not on any of its child controls.
#include <QPoint>
#include <functional>

class QWidget;

using MouseDownHandler = std::function<void(Qt::MouseButton button, const QPoint &position)>;
void OnMouseDown(QWidget *control, MouseDownHandler handler);
