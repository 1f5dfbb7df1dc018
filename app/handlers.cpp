// Connects every control's events to its handler, each inside the error boundary; each page
// connects its own controls in the file of its handlers.
#include "app/mainfrm.h"

#include "platform/application.h"

#include <QTabWidget>

void TForm1::ConnectHandlers()
{
    connect(PageControl1, &QTabWidget::currentChanged, this, Application::Guarded([this] { PageControl1Change(); }));
    ConnectListsPage();
    ConnectMemoPadPage();
    ConnectLoadFilePage();
}
