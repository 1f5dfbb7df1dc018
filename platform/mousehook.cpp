#include "platform/mousehook.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

class MouseDownHook : public QObject {
public:
    MouseDownHook(QWidget *control, MouseDownHandler handler) : QObject(control), control(control), handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != control || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint position = press->position().toPoint();
        // A press a child control ignored travels on to its parent: that is no press on the surface.
        if (!control->childAt(position))
            handler(press->button(), position);
        return false;
    }

private:
    QWidget *control;
    MouseDownHandler handler;
};

} // namespace

void OnMouseDown(QWidget *control, MouseDownHandler handler) { new MouseDownHook(control, std::move(handler)); }
