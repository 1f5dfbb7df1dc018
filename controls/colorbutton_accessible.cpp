/*
 * Presents the colour button to assistive technology. The factory wraps a button in an interface
 * that reads name and state from the button whenever asked, so it stores no copies that could go
 * stale. The two notify functions tell listeners when to ask again, and a press action goes
 * through Click like an accelerator does.
 */
#include "controls/colorbutton_accessible.h"

#include "controls/colorbutton.h"
#include "platform/gdi.h"

#include <QAccessible>
#include <QAccessibleWidget>

using namespace ColorButton;

namespace {

class ColorButtonAccessible : public QAccessibleWidget {
public:
    explicit ColorButtonAccessible(TColorButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // The name is the caption as displayed, without its "&" marks.
        if (t == QAccessible::Name)
            return Gdi::ProcessPrefix(button()->Caption()).Text;
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool multiState = button()->Style().Contains(bsMultiState);
        // A down button is reported as checked when it is a toggle and as pressed when it is not,
        // never as both.
        s.checkable = multiState;
        s.checked = multiState && button()->Value();
        s.pressed = !multiState && button()->State() == bsDown;
        return s;
    }

    QStringList actionNames() const override
    {
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && button()->isEnabled())
            button()->Click();
    }

private:
    TColorButton *button() const { return static_cast<TColorButton *>(widget()); }
};

QAccessibleInterface *CreateInterface(const QString &className, QObject *object)
{
    // The class name is what justifies the cast below; other classes get null, which lets Qt go on
    // to its other factories.
    if (className == QLatin1String("TColorButton") && object && object->isWidgetType())
        return new ColorButtonAccessible(static_cast<TColorButton *>(object));
    return nullptr;
}

} // namespace

void InstallColorButtonAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(CreateInterface);
}

void NotifyAccessibleNameChanged(TColorButton *button)
{
    QAccessibleEvent event(button, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleStateChanged(TColorButton *button)
{
    // These flags say which states may have changed, not their new values; both are set because
    // the style decides which one applies.
    QAccessible::State changed;
    changed.pressed = true;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}
