// Load File as the user does it: the window shown on the Load File page, "List 1" checked, the
// dialog answered with the file, the list painted with its new entries.
#include "bench/bench.h"

#include "app/mainfrm.h"
#include "controls/colorbutton.h"
#include "platform/listbox.h"
#include "platform/opendialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

int loadFile(const QStringList &args)
{
    if (args.size() != 1)
        return 2;
    const QString file = QFileInfo(args.first()).absoluteFilePath();
    // The window reads and writes its state files where it starts; keep those out of the way.
    QTemporaryDir workingDir;
    QDir::setCurrent(workingDir.path());
    TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(file); });
    int count = 0;
    {
        TForm1 form;
        form.show();
        form.PageControl1->setCurrentWidget(form.TabSheet4);
        form.op1->click();
        form.openfile->Click();
        form.PageControl1->setCurrentWidget(form.TabSheet2);
        form.List1->grab();
        count = form.List1->Count();
        // Ends here, without saving the list or freeing its entries: those are not part of loading.
        workingDir.remove();
        std::printf("%d\n", count);
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}

const BenchCommand command("load-file", "FILE: Load File of FILE into List 1 of a shown window; prints the entry count", loadFile);

} // namespace
