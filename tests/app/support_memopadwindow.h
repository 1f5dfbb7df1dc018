#pragma once
// The window on its MemoPad page, with the shell and the dialogs replaced so that nothing modal
// shows and nothing is started: Print's requests are collected, and the user cancels every
// dialog unless a test scripts otherwise.
#include "support_window.h"

#include "platform/colordialog.h"
#include "platform/fontdialog.h"
#include "platform/shell.h"

#include <QApplication>
#include <QList>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

class MemoPadWindow : public WindowFixture {
public:
    MemoPadWindow()
    {
        Shell::SetOpener([this](const QUrl &url) { opened << url; return true; });
        TColorDialog::SetRunner([](TColor) { return std::optional<TColor>(); });
        TFontDialog::SetRunner([](const TDialogFont &, const TFontDialog::Apply &) { return std::optional<TDialogFont>(); });
        window()->resize(997, 684);
        window()->PageControl1->setCurrentWidget(window()->TabSheet3);
        window()->show();
        // Find Next and the mouse hand the memo the focus, which only an active window can take.
        QApplication::setActiveWindow(window());
        if (!QTest::qWaitForWindowActive(window()))
            qWarning("the window did not become active");
        // What the first start in an empty directory reports is not the page's business.
        errors.clear();
    }

    ~MemoPadWindow()
    {
        TFontDialog::SetRunner(nullptr);
        TColorDialog::SetRunner(nullptr);
        Shell::SetOpener(nullptr);
    }

    QList<QUrl> opened;
};

// A real left click in the middle of a control.
inline void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
