#include "app/mainfrm.h"

#include "platform/application.h"
#include "platform/session.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Ties the window to its menu entry and icon (Wayland matches windows to entries by this name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pellowin.Pellowin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.pellowin.Pellowin")));
    TForm1 window;
    // Centred on the screen's work area when first shown.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());

    // Logging out saves as closing does; a termination signal closes the window, which saves.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     Application::Guarded([&window] { window.SaveState(); }));
    Session::HandleTerminationSignals([] { QCoreApplication::quit(); });

    window.show();
    return app.exec();
}
