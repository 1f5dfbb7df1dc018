// The memo pad at scale: Sort of a long list through the memo, and Find Next through a large memo.
// Each command sets the memo up first and times only the user's command, printing
//   seconds <time of the command>
// and the facts a check compares with the peer.
#include "bench/bench.h"

#include "app/mainfrm.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/richedit.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

void print(const QString &line) { std::printf("%s\n", qPrintable(line)); }

// The window in an empty directory of its own, its error boxes sent to stderr.
struct Window {
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    Window()
    {
        QDir::setCurrent(dir.path());
        Application::SetReporter([](const QString &text, const QString &) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
        form = std::make_unique<TForm1>();
    }
};

template <typename Command> double secondsOf(Command command)
{
    QElapsedTimer timer;
    timer.start();
    command();
    return timer.nsecsElapsed() / 1e9;
}

// memo-sort LIST OUT: List 1 holds the list file, is chosen on the MemoPad page and sorted; the
// sorted list is written to OUT.
int memoSort(const QStringList &args)
{
    if (args.size() != 2)
        return 2;
    const QStringList entries = TextFile::LoadLines(args[0]);
    const QString out = QFileInfo(args[1]).absoluteFilePath();
    Window w;
    w.form->List1->SetItems(entries);
    w.form->memList1->click();
    print(QStringLiteral("seconds %1").arg(secondsOf([&] { w.form->SorterClick(); })));
    const QStringList sorted = w.form->List1->Items();
    print(QStringLiteral("entries %1 memo %2").arg(sorted.size()).arg(sorted == w.form->memopad->Lines() ? "same" : "differs"));
    TextFile::SaveLines(out, sorted);
    return 0;
}

// memo-find FILE TEXT: the memo holds the file's lines; Find Next searches for TEXT from the top.
int memoFind(const QStringList &args)
{
    if (args.size() != 2)
        return 2;
    const QStringList lines = TextFile::LoadLines(args[0]);
    Window w;
    w.form->memopad->SetLines(lines);
    w.form->ed->setText(args[1]);
    print(QStringLiteral("seconds %1").arg(secondsOf([&] { w.form->FindDialog1Find(); })));
    const QTextCursor found = w.form->memopad->textCursor();
    print(QStringLiteral("found line %1").arg(found.hasSelection() ? found.blockNumber() + 1 : 0));
    return 0;
}

const BenchCommand sortCommand("memo-sort", "LIST OUT: Sort of List 1 through the memo, sorted list to OUT", memoSort);
const BenchCommand findCommand("memo-find", "FILE TEXT: Find Next for TEXT from the top of a memo of FILE's lines", memoFind);

} // namespace
