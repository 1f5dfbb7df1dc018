#pragma once
// The whole window, built in a temporary working directory, with the error box, the shell and
// the dialogs replaced so that nothing modal shows and nothing is started.
#include "app/mainfrm.h"
#include "platform/application.h"
#include "platform/colordialog.h"
#include "platform/fontdialog.h"
#include "platform/shell.h"

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace MemoPadTest {

struct Window {
    QTemporaryDir dir;
    QString previousDir = QDir::currentPath();
    QStringList errors;
    QList<QUrl> opened;
    std::unique_ptr<TForm1> form;

    Window()
    {
        QDir::setCurrent(dir.path());
        Application::SetReporter([this](const QString &text, const QString &) { errors << text; });
        Shell::SetOpener([this](const QUrl &url) { opened << url; return true; });
        // The user cancels every dialog unless a test says otherwise.
        TColorDialog::SetRunner([](TColor) { return std::optional<TColor>(); });
        TFontDialog::SetRunner([](const TDialogFont &, const TFontDialog::Apply &) { return std::optional<TDialogFont>(); });
        form = std::make_unique<TForm1>();
        form->resize(997, 684);
        form->PageControl1->setCurrentWidget(form->TabSheet3);
        form->show();
        errors.clear();
    }

    ~Window()
    {
        form.reset();
        TFontDialog::SetRunner(nullptr);
        TColorDialog::SetRunner(nullptr);
        Shell::SetOpener(nullptr);
        Application::SetReporter(nullptr);
        QDir::setCurrent(previousDir);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
};

// A real left click in the middle of a control.
inline void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

} // namespace MemoPadTest
