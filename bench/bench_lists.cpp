// The lists at scale: reading and writing a list file through a list box, adding to a long list,
// and the window's start-up, idle and peak-memory costs.
#include "bench/bench.h"
#include "bench/firstpaint.h"
#include "bench/window.h"

#include "platform/sysutils.h"
#include "platform/listbox.h"
#include "platform/opendialog.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>

namespace {

void print(const QString &line) { std::printf("%s\n", qPrintable(line)); }

// SHA-256 of the entries as UTF-16LE text with CR LF after each, the bytes iconv makes of the
// list file, so that a check can compare what the list box holds with the peer's output.
QByteArray digest(const QStringList &entries)
{
    static const char16_t lineBreak[] = u"\r\n";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &entry : entries) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(entry.utf16()), entry.size() * 2));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(lineBreak), 4));
    }
    return hash.result().toHex();
}

int readList(const QStringList &args)
{
    if (args.size() < 1)
        return 2;
    TListBox list;
    list.SetItems(TextFile::LoadLines(args[0]));
    print(QStringLiteral("entries %1").arg(list.Count()));
    if (args.contains(QStringLiteral("--digest")))
        print(QStringLiteral("digest %1").arg(QString::fromLatin1(digest(list.Items()))));
    Bench::ExitNow(0);
}

// The peer of writing reads UTF-16LE text; reading it here too keeps the two doing the same work.
// The file is mapped rather than copied: this is the case's input, not the path it measures.
QStringList linesOfUtf16(const QString &fileName)
{
    QFile file(fileName);
    const uchar *bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!bytes)
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    const auto *text = reinterpret_cast<const QChar *>(bytes);
    return TextFile::SplitLines(QString::fromRawData(text, file.size() / 2));
}

int writeList(const QStringList &args)
{
    if (args.size() != 2)
        return 2;
    TListBox list;
    list.SetItems(linesOfUtf16(args[0]));
    TextFile::SaveLines(args[1], list.Items());
    print(QStringLiteral("entries %1").arg(list.Count()));
    Bench::ExitNow(0);
}

QStringList numberedEntries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.append(QStringLiteral("entry number %1").arg(i));
    return entries;
}

bool lastEntryInView(const TListBox &list)
{
    const QModelIndex last = list.model()->index(list.Count() - 1, 0);
    return list.viewport()->rect().contains(list.visualRect(last));
}

// Clicks Add the given number of times on a shown Lists page whose List 1 holds count entries, and
// measures the mean time from the click to the new entry painted in view.
int addEntry(const QStringList &args)
{
    if (args.size() != 3)
        return 2;
    const int count = args[0].toInt(), clicks = args[1].toInt();
    auto window = Bench::OpenWindow(args[2]);
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    window->List1->SetItems(numberedEntries(count));
    window->Rlist1->setChecked(true);
    window->editor->setText(QStringLiteral("milk"));
    Bench::ShowAndWaitForPaint(*window);

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < clicks; ++i) {
        window->InserterClick();
        QCoreApplication::processEvents();
    }
    const double msPerClick = double(clock.nsecsElapsed()) / 1e6 / clicks;
    print(QStringLiteral("measure: %1").arg(msPerClick, 0, 'f', 4));
    print(QStringLiteral("entries %1").arg(window->List1->Count()));
    print(QStringLiteral("last entry in view: %1").arg(lastEntryInView(*window->List1) ? "yes" : "no"));
    Bench::ExitNow(0);
}

// Load File into List 1 through its handler, the open-file dialog answered with the file, while
// the window shows its Lists page; ends at the list's first paint with the new entries.
int loadList(const QStringList &args)
{
    if (args.size() != 2)
        return 2;
    const QString file = QFileInfo(args[0]).absoluteFilePath();
    auto window = Bench::OpenWindow(args[1]);
    TOpenDialog::SetChooser([file](const TOpenDialog &) { return std::optional<QString>(file); });
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    window->op1->setChecked(true);
    Bench::ShowAndWaitForPaint(*window);
    Bench::PaintWatch painted(*window->List1->viewport());
    window->openfileClick();
    painted.Wait();
    print(QStringLiteral("entries %1").arg(window->List1->Count()));
    print(QStringLiteral("first entry shown: %1").arg(window->List1->indexAt(QPoint(1, 1)).data().toString()));
    Bench::ExitNow(0);
}

int startup(const QStringList &args)
{
    if (args.size() != 1)
        return 2;
    auto window = Bench::OpenWindow(args[0]);
    Bench::ShowAndWaitForPaint(*window);
    Bench::ExitNow(0);
}

int idleHelp(const QStringList &args)
{
    if (args.size() != 2)
        return 2;
    auto window = Bench::OpenWindow(args[1]);
    Bench::ShowAndWaitForPaint(*window);
    print(QStringLiteral("page %1").arg(window->PageControl1->tabText(window->PageControl1->currentIndex())));
    print(QStringLiteral("measure: %1").arg(Bench::IdleCpuPercent(args[0].toInt()), 0, 'f', 3));
    Bench::ExitNow(0);
}

// The window with list file k loaded into list k, shown on its Lists page; the peak of the
// process's memory is what the case measures from outside.
int peakMemory(const QStringList &args)
{
    if (args.size() < 1 || args.size() > 5)
        return 2;
    auto window = Bench::OpenWindow(args[0]);
    int entries = 0;
    for (int k = 1; k < args.size(); ++k) {
        window->ListNumber(k)->SetItems(TextFile::LoadLines(args[k]));
        entries += window->ListNumber(k)->Count();
    }
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    Bench::ShowAndWaitForPaint(*window);
    print(QStringLiteral("entries %1").arg(entries));
    Bench::ExitNow(0);
}

BenchCommand readListCommand("read-list", "FILE [--digest]: read a list file into a list box", readList);
BenchCommand writeListCommand("write-list", "UTF16LE-FILE OUT: fill a list box from UTF-16LE text, write it as a list file", writeList);
BenchCommand loadListCommand("load-list", "FILE DIR: Load File into List 1 of the shown window, up to its paint", loadList);
BenchCommand addEntryCommand("add-entry", "COUNT CLICKS DIR: click Add CLICKS times beside a list of COUNT entries", addEntry);
BenchCommand startupCommand("startup", "DIR: start the window in DIR, end at its first paint", startup);
BenchCommand idleHelpCommand("idle-help", "SECONDS DIR: the CPU share of the idle Help page, in per cent", idleHelp);
BenchCommand peakMemoryCommand("peak-memory", "DIR [LIST-FILE...]: the window with list files in lists 1..4", peakMemory);

} // namespace
