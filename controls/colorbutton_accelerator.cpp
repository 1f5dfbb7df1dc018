/*
 * Turns key presses into accelerator clicks on the colour buttons. One event filter on the
 * application sees each key press before its receiver does, works out the typed character and
 * offers it to the buttons of that window. The first button that takes it ends the search, and the
 * filter then swallows the key press.
 */
#include "controls/colorbutton_accelerator.h"

#include "controls/colorbutton.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool AltCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Control is excluded because some platforms report AltGr as Control with Alt, and that
    // combination types ordinary characters.
    return (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier));
}

bool PlainCharacter(const QKeyEvent *event)
{
    return !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

class DialogCharBroadcast : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const auto *key = static_cast<const QKeyEvent *>(event);
        // A plain character is offered only once it has reached the window, that is once every
        // control on its way has passed it on.
        const bool offered = AltCharacter(key) || (PlainCharacter(key) && widget->isWindow());
        if (!offered)
            return false;
        const QChar character = TypedCharacter(key);
        return !character.isNull() && OfferDialogChar(widget->window(), character);
    }
};

} // namespace

QChar TypedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint())
        return text[0];
    // With Alt held some keyboards report the key but no text.
    const int key = event->key();
    // Qt's codes for these keys equal the character codes of capitals and digits, so Key_S becomes
    // "S" and then "s".
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key).toLower();
    return QChar();
}

bool OfferDialogChar(QWidget *window, QChar character)
{
    if (!window)
        return false;
    for (TColorButton *button : window->findChildren<TColorButton *>())
        if (button->DialogChar(character))
            return true;
    return false;
}

void InstallDialogCharBroadcast()
{
    static DialogCharBroadcast *broadcast = nullptr;
    // With no application object yet, nothing is recorded, so a later call can still install the
    // watch.
    if (broadcast || !qApp)
        return;
    broadcast = new DialogCharBroadcast(qApp);
    qApp->installEventFilter(broadcast);
}
