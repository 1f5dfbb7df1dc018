/*
 * Moves a widget with the pointer by filtering its mouse events. DragMove attaches a Mover to the
 * control as its child; follow then places the control on each move and once more on the release,
 * after which the Mover removes itself.
 */
#include "platform/dragmove.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

// Lives for one drag: from the press to the release of the button.
class Mover : public QObject {
public:
    Mover(QWidget *control, const QPoint &grabbedAt)
        : QObject(control), control(control), grabbedAt(control->mapToGlobal(grabbedAt)), startedAt(control->pos())
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != control)
            return false;
        if (event->type() == QEvent::MouseMove) {
            follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            // Deferred because this filter is still running.
            deleteLater();
            return true;
        }
        return false;
    }

private:
    void follow(const QPoint &pointer)
    {
        // Measured from the start of the drag, not from the last event, so clamped steps leave no
        // drift.
        QPoint to = startedAt + (pointer - grabbedAt);
        if (const QWidget *parent = control->parentWidget()) {
            // A control 100 wide in a parent 300 wide stays within 0 to 200; one wider than its
            // parent is held at 0.
            to.setX(qBound(0, to.x(), qMax(0, parent->width() - control->width())));
            to.setY(qBound(0, to.y(), qMax(0, parent->height() - control->height())));
        }
        control->move(to);
    }

    QWidget *control;
    QPoint grabbedAt;
    QPoint startedAt;
};

} // namespace

void DragMove(QWidget *control, const QPoint &grabbedAt)
{
    for (QObject *child : control->children())
        if (auto *earlier = dynamic_cast<Mover *>(child))
            delete earlier;
    new Mover(control, grabbedAt);
}
