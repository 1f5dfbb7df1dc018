// The memo's RTF form under load: a deterministic 100,000-paragraph memo with mixed formatting,
// read into the editor and written back.
#include "bench/bench.h"
#include "platform/rtf.h"

#include <QColor>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>

namespace {

constexpr int kParagraphs = 100000;

// One pick sets at most one attribute: its last digit chooses which, the digits before it choose
// the value. Pick 14 gives case 4 with colour 1, dark green; pick 27 gives a size of 8 + 2 = 10
// points, within a range of 8 to 27. Last digits 8 and 9 leave the run plain.
QTextCharFormat formatFor(quint32 pick)
{
    static const char *faces[] = {"Arial", "Times New Roman", "Courier New"};
    static const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, QColor(128, 0, 128)};
    QTextCharFormat f;
    switch (pick % 10) {
    case 0: f.setFontWeight(QFont::Bold); break;
    case 1: f.setFontItalic(true); break;
    case 2: f.setFontUnderline(true); break;
    case 3: f.setFontStrikeOut(true); break;
    case 4: f.setForeground(colours[(pick / 10) % 4]); break;
    case 5: f.setBackground(colours[(pick / 10) % 4]); break;
    case 6: f.setFontFamilies({faces[(pick / 10) % 3]}); break;
    case 7: f.setFontPointSize(8 + (pick / 10) % 20); break;
    default: break;
    }
    return f;
}

void fillMemo(QTextDocument &document)
{
    static const char *words[] = {"memo", "list", "entry", "stamp", u8"Käse", "voice", u8"日本",
                                  "clipboard", u8"😀", "paragraph", "rich", u8"naïve"};
    quint32 seed = 20240501;
    // The seed is fixed and the unsigned arithmetic wraps at 32 bits, so the same numbers are
    // drawn each time and the memo comes out the same. The comma makes the result the new seed
    // shifted right by 8, because the low bits of such a generator repeat in short cycles. Adding
    // or reordering a draw changes everything after it.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (int p = 0; p < kParagraphs; ++p) {
        // A new document already holds one empty block, which the first paragraph fills; a block
        // inserted here too would make 100,001.
        if (p > 0)
            cursor.insertBlock();
        const int runs = 1 + int(next() % 3);
        for (int r = 0; r < runs; ++r) {
            QString run;
            for (int w = int(next() % 3) + 1; w > 0; --w)
                run += QString::fromUtf8(words[next() % 12]) + QLatin1Char(' ');
            cursor.insertText(run, formatFor(next()));
        }
    }
    cursor.endEditBlock();
}

QByteArray readFile(const QString &name)
{
    QFile file(name);
    // A file that cannot be opened reads as empty bytes, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The memo is a rich-text editor, so reading goes into one.
int readIntoEditor(const QString &name, QTextEdit &editor)
{
    if (!Rtf::Read(readFile(name), *editor.document()))
        return -1;
    // A document has at least one block, so a successful read never gives 0 or less.
    return editor.document()->blockCount();
}

int makeMemo(const QStringList &args)
{
    QTextDocument document;
    fillMemo(document);
    return args.size() == 1 && writeFile(args[0], Rtf::Write(document)) ? 0 : 1;
}

int readMemo(const QStringList &args)
{
    QTextEdit editor;
    const int paragraphs = args.size() == 1 ? readIntoEditor(args[0], editor) : -1;
    std::printf("%d paragraphs\n", paragraphs);
    return paragraphs > 0 ? 0 : 1;
}

int readWriteMemo(const QStringList &args)
{
    QTextEdit editor;
    if (args.size() != 2 || readIntoEditor(args[0], editor) <= 0)
        return 1;
    return writeFile(args[1], Rtf::Write(*editor.document())) ? 0 : 1;
}

BenchCommand make("rtf-make", "FILE: write the 100,000-paragraph formatted memo as RTF", makeMemo);
BenchCommand read("rtf-read", "FILE: read an RTF memo into the editor", readMemo);
BenchCommand readWrite("rtf-read-write", "FILE OUT: read an RTF memo into the editor and write it again", readWriteMemo);

} // namespace
