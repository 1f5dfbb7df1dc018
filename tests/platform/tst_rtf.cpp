// The memo's rich-text form: documents built through formatting calls survive a write and a read,
// and RTF as other programs write it reads to the expected text and formats.
#include "platform/rtf.h"
#include "support_rtf.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using Build = std::function<void(QTextCursor &)>;
// Lets QTest carry a Build in a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Build)

namespace {

// Starts from an empty format, so a run carries only the properties its lambda sets and takes the
// rest from the document's default font.
QTextCharFormat fmt(std::function<void(QTextCharFormat &)> set)
{
    QTextCharFormat f;
    set(f);
    return f;
}

void newMemo(QTextDocument &document)
{
    // Written and read documents need the same default font, or runs without a font of their own
    // would differ after a round trip.
    document.setDefaultFont(MemoFont());
}

QStringList readBack(const QByteArray &rtf)
{
    QTextDocument document;
    newMemo(document);
    // A refusal comes back as a marker string, so it shows up as a mismatch in the caller's
    // comparison.
    if (!Rtf::Read(rtf, document))
        return {"<not read as RTF>"};
    // One string per paragraph: each run in brackets with its text, then | and the formats that
    // differ from the memo's. An alignment such as center: goes in front, and an empty paragraph
    // gives an empty string, or its format in parentheses.
    return DescribeRuns(document);
}

} // namespace

class TestRtf : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<Build>("build");
        // The Build parameter turns each lambda into the type of the column; streamed directly, a
        // lambda would have a type of its own and not match.
        auto row = [](const char *name, Build b) { QTest::newRow(name) << b; };
        row("empty memo", [](QTextCursor &) {});
        row("plain paragraphs", [](QTextCursor &c) { c.insertText("one"); c.insertBlock(); c.insertText("two"); });
        row("empty paragraphs, also last", [](QTextCursor &c) {
            // The first insertBlock leaves the paragraph the document starts with empty, so this
            // makes four paragraphs: empty, "middle", empty, empty.
            c.insertBlock();
            c.insertText("middle");
            c.insertBlock();
            c.insertBlock();
        });
        row("faces and sizes", [](QTextCursor &c) {
            c.insertText("serif ", fmt([](auto &f) { f.setFontFamilies({"Times New Roman"}); }));
            c.insertText("small ", fmt([](auto &f) { f.setFontPointSize(8); }));
            // RTF gives sizes in half-points, so 10.5 is still a whole number there, 21.
            c.insertText("half ", fmt([](auto &f) { f.setFontPointSize(10.5); }));
            c.insertText("huge", fmt([](auto &f) { f.setFontFamilies({"Courier New"}); f.setFontPointSize(72); }));
        });
        row("styles on and off", [](QTextCursor &c) {
            // Each run has just its own style, so the style of the run before has to be ended as
            // well as the new one started.
            c.insertText("b", fmt([](auto &f) { f.setFontWeight(QFont::Bold); }));
            c.insertText("i", fmt([](auto &f) { f.setFontItalic(true); }));
            c.insertText("u", fmt([](auto &f) { f.setFontUnderline(true); }));
            c.insertText("s", fmt([](auto &f) { f.setFontStrikeOut(true); }));
            c.insertText("all", fmt([](auto &f) {
                f.setFontWeight(QFont::Bold); f.setFontItalic(true); f.setFontUnderline(true); f.setFontStrikeOut(true);
            }));
            c.insertText(" none", QTextCharFormat());
        });
        row("colours and background", [](QTextCursor &c) {
            c.insertText("red", fmt([](auto &f) { f.setForeground(QColor(255, 0, 0)); }));
            c.insertText("marked", fmt([](auto &f) { f.setBackground(QColor(255, 255, 0)); }));
            c.insertText("both", fmt([](auto &f) { f.setForeground(QColor(0, 0, 128)); f.setBackground(QColor(0, 255, 0)); }));
            c.insertText("red again", fmt([](auto &f) { f.setForeground(QColor(255, 0, 0)); }));
            c.insertText("black", fmt([](auto &f) { f.setForeground(QColor(0, 0, 0)); }));
        });
        row("formatted empty paragraph", [](QTextCursor &c) {
            c.insertText("x");
            // The bold blue format belongs to a paragraph without text, so it has no run to carry
            // it and must survive on the paragraph itself.
            c.insertBlock(QTextBlockFormat(), fmt([](auto &f) { f.setFontWeight(QFont::Bold); f.setForeground(QColor(0, 0, 255)); }));
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
            c.insertText("y");
        });
        row("alignment", [](QTextCursor &c) {
            QTextBlockFormat centre, right, justify;
            centre.setAlignment(Qt::AlignHCenter);
            right.setAlignment(Qt::AlignRight);
            justify.setAlignment(Qt::AlignJustify);
            // The first paragraph already exists, so its alignment is set in place; the later ones
            // get theirs from insertBlock.
            c.setBlockFormat(centre);
            c.insertText("c");
            c.insertBlock(centre);
            c.insertText("c2");
            c.insertBlock(right);
            c.insertText("r");
            c.insertBlock(justify);
            c.insertText("j");
            c.insertBlock(QTextBlockFormat());
            c.insertText("l");
        });
        row("characters RTF reserves", [](QTextCursor &c) { c.insertText("\\par {braces} \\\\ ; \\u65 \\'41"); });
        row("tabs, line breaks and runs of spaces", [](QTextCursor &c) {
            // The line separator breaks the line inside one paragraph, so it must not come back as
            // a new paragraph. The spaces at the end have to survive too.
            c.insertText(QString("a\tb") + QChar(QChar::LineSeparator) + "c    d  ");
        });
        row("Windows-1252 and Latin-1", [](QTextCursor &c) { c.insertText(u8"Käse € – “quoted” ÿ ß \u00a0"); });
        row("beyond Windows-1252", [](QTextCursor &c) {
            c.insertText(u8"Ελληνικά Русский 日本語 한국어 עברית");
        });
        row("emoji and other surrogate pairs", [](QTextCursor &c) {
            // These characters take two UTF-16 units each, and both halves must end up in the same
            // run.
            c.insertText(u8"😀 👍🏽 𝄞", fmt([](auto &f) { f.setFontWeight(QFont::Bold); }));
        });
        row("unicode in a face name", [](QTextCursor &c) {
            c.insertText("x", fmt([](auto &f) { f.setFontFamilies({u8"ＭＳ ゴシック"}); }));
            // A semicolon ends an entry in the RTF font table, so one inside a face name must not
            // cut the name short.
            c.insertText("y", fmt([](auto &f) { f.setFontFamilies({"Odd;Name"}); }));
        });
        row("control characters", [](QTextCursor &c) { c.insertText(QString("a") + QChar(1) + QChar(0xFFFC) + "b"); });
    }
    void roundTrip()
    {
        QFETCH(Build, build);
        QTextDocument original;
        newMemo(original);
        QTextCursor cursor(&original);
        // The cursor stands at the start of an empty memo, which the row's function then fills.
        build(cursor);
        const QByteArray rtf = Rtf::Write(original);
        QCOMPARE(readBack(rtf), DescribeRuns(original));
        QTextDocument copy;
        newMemo(copy);
        QVERIFY(Rtf::Read(rtf, copy));
        // The plain text is also compared directly, without DescribeRuns in between.
        QCOMPARE(copy.toPlainText(), original.toPlainText());
        QCOMPARE(Rtf::Write(copy), rtf); // the same document always gives the same bytes
    }

    void writesWhatARichEditControlWrites()
    {
        QTextDocument document;
        newMemo(document);
        QTextCursor c(&document);
        c.insertText("Hi ");
        c.insertText(u8"wörld😀", fmt([](auto &f) { f.setFontWeight(QFont::Bold); f.setForeground(QColor(255, 0, 0)); }));
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        const QByteArray expected =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Arial Black;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "{\\*\\generator Pellowin;}\\viewkind4\\uc1 \r\n"
            "\\pard\\f0\\fs24 Hi \\b\\cf1 w\\'f6rld\\u-10179?\\u-8704?\\par\r\n"
            "\\b0\\cf0\\par\r\n"
            "}\r\n";
        QCOMPARE(Rtf::Write(document), expected);
    }

    void writesTheSelectionOnly()
    {
        QTextDocument document;
        newMemo(document);
        QTextCursor c(&document);
        c.insertText("first");
        c.insertBlock();
        c.insertText("sec");
        c.insertText("ond", fmt([](auto &f) { f.setFontItalic(true); }));
        c.insertBlock();
        // The empty format stops the italic of the run before from carrying over into this
        // paragraph.
        c.insertText("third", QTextCharFormat());
        c.setPosition(3);
        // "first" takes positions 0 to 4 and its mark 5, "second" 6 to 11 and its mark 12, so 3 to
        // 15 starts and ends in the middle of a word.
        c.setPosition(15, QTextCursor::KeepAnchor); // "st", the mark, "second", the mark, "th"
        QCOMPARE(readBack(Rtf::WriteSelection(c)), QStringList({"[st]", "[sec][ond|i]", "[th]"}));
        c.clearSelection();
        // An empty selection still writes valid RTF, which reads as one empty paragraph and not as
        // a refusal.
        QCOMPARE(readBack(Rtf::WriteSelection(c)), QStringList({""}));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("expected");
        // The outer group stays open here, and row() closes it after the body. Font 0 is the
        // memo's own face, so only text in font 1 is described with a face; colour 1 is red and
        // colour 2 blue.
        const QByteArray head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial Black;}{\\f1\\froman\\fcharset0 Times New Roman;}}"
                                "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
        auto row = [&](const char *name, const QByteArray &body, QStringList expected) {
            QTest::newRow(name) << head + body + "}" << expected;
        };
        // The final \par ends the second paragraph and does not start a third. Line ends in the
        // file are not text. This body closes the outer group itself, so the brace row() adds
        // comes after the end.
        row("WordPad paragraphs", "\\viewkind4\\uc1\\pard\\f0\\fs24 one\\par\r\ntwo\\par\r\n}", {"[one]", "[two]"});
        row("no final mark", "one\\par two", {"[one]", "[two]"});
        // A closing brace brings back the formatting from before its group: d is bold again but
        // not italic, and e is plain.
        row("groups scope formatting", "a{\\b b{\\i c}d}e", {"[a][b|b][c|b,i][d|b][e]"});
        row("b0 i0 ulnone strike0 end styles", "\\b\\i\\ul\\strike x\\b0\\i0\\ulnone\\strike0 y\\ul z\\ul0 w",
            {"[x|b,i,u,s][y][z|u][w]"});
        // Double and wave underlines both read as the one kind of underline the memo describes.
        row("underline kinds", "\\uldb a\\ulnone b\\ulwave c", {"[a|u][b][c|u]"});
        // \plain drops face, bold and colour but leaves the paragraph centred; \pard then drops
        // the alignment.
        row("plain resets characters, pard paragraphs", "\\qc\\b\\cf1\\f1 a\\par\\plain b\\par\\pard c",
            {"center:[a|f=Times New Roman,b,fg=#ff0000]", "center:[b]", "[c]"});
        // \fs21 is 10.5 points. \fs0 reads as 1 point, so a run does not end up with size zero.
        row("sizes in half-points", "\\fs20 a\\fs21 b\\fs0 c", {"[a|pt=10][b|pt=10.5][c|pt=1]"});
        // \highlight, \cb and \chcbpat all set the same background, and index 0 takes a colour
        // away again.
        row("colour and background words", "\\cf2 a\\cf0 b\\highlight1 c\\highlight0 d\\cb2 e\\chcbpat1 f",
            {"[a|fg=#0000ff][b][c|bg=#ff0000][d][e|bg=#0000ff][f|bg=#ff0000]"});
        // The optional hyphen \- leaves nothing in the text, so e and f join up. The space after a
        // control word belongs to the word and is dropped.
        row("line, tab and special characters", "a\\line b\\tab c\\~d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\_e\\-f",
            {QString("[a") + QChar(QChar::LineSeparator) + u8"b\tc\u00a0d—–•‘’“”\u2011ef]"});
        row("escaped specials", "\\\\ \\{\\}", {"[\\ {}]"});
        // Byte 80 tells Windows-1252 from Latin-1: it is the euro sign only in the former.
        row("hex bytes in Windows-1252", "K\\'e4se \\'80", {u8"[Käse €]"});
        row("raw 8-bit text in Windows-1252", "K\xe4se", {u8"[Käse]"});
        row("unicode with one fallback", "\\u8364?\\u-10179?\\u-8704?x", {u8"[€😀x]"});
        row("uc0 and uc2 fallbacks", "{\\uc0\\u8364 a}{\\uc2\\u8364\\'80\\'80b}{\\uc2\\u8364 ab}c",
            {u8"[€a€b€c]"});
        // Three characters should be skipped, but an opening brace ends the fallback early and x
        // is kept.
        row("fallback stops at a group", "\\uc3\\u8364{x}", {u8"[€x]"});
        row("unknown destinations skipped", "{\\*\\unknown hidden}{\\info{\\title t}}{\\stylesheet{\\s0 Normal;}}"
            "{\\pict\\pngblip 89504e47}{\\header head}{\\footnote note}{\\*\\generator Gen;}shown",
            {"[shown]"});
        // Only the instruction group is skipped; the result group is what a reader sees.
        row("field keeps its result", "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} after",
            {"[link after]"});
        row("bin skips raw bytes", "a\\bin4 {}\\bc", {"[ac]"});
        // A tab stands between cells but not after the last one: a, b and an empty third cell give
        // two tabs. \row ends the paragraph, so "after" starts a new one.
        row("table rows as tab-separated paragraphs",
            "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell \\cell\\row"
            "\\trowd\\cellx1000\\pard\\intbl c\\cell\\row after\\par",
            {"[a\tb\t]", "[c]", "[after]"});
        row("backslash newline is a paragraph", "a\\\nb", {"[a]", "[b]"});
        // A parameter may be negative, so the sign and digits of -12 are part of the unknown word
        // and not text.
        row("unknown words and their parameters ignored", "\\lang1033\\sa200\\sl276\\slmult1 x\\nosuchword-12 y",
            {"[xy]"});
        row("text after the last brace ignored", "a}b", {"[a]"});
    }
    void reading()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, expected);
        QCOMPARE(readBack(rtf), expected);
    }

    void otherProgramsFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        // Written by hand as Windows 10 WordPad writes, with the NUL it ends its files with.
        QTest::newRow("WordPad") << "wordpad.rtf" << QStringList{
            "[Shopping|f=Calibri,pt=11]",
            "[Bread|pt=16,b]",
            "[Milk|pt=16,i,fg=#ff0000]",
            "center:[Eggs|pt=16,bg=#00b050]",
            u8"[Привет|f=Arial,pt=16]",
            "(f=Calibri,pt=16)",
            u8"[2\tx|f=Calibri,pt=16,u][ € 5|f=Calibri,pt=16]"};
        // LibreOffice: styles in a skipped stylesheet, \chcbpat backgrounds, surrogates with \uc0,
        // a field, a table.
        const QString lo = "|f=Liberation Serif";
        // The face differs from the memo's, so it is described in every run; lo holds that part
        // and the other formats follow it.
        QTest::newRow("LibreOffice") << "libreoffice.rtf" << QStringList{
            "[Plain " + lo + "][bold" + lo + ",b][ " + lo + "][italic" + lo + ",i][ " + lo + "][under" + lo
                + ",u][ " + lo + "][struck" + lo + ",s]",
            "[red" + lo + ",fg=#ff0000][ " + lo + "][marked" + lo + ",bg=#ffff00][ " + lo + "][serif twenty" + lo + ",pt=20]",
            u8"center:[centred Käse € 日本 😀" + lo + "]",
            "[two spaces and " + lo + "][a link" + lo + ",u,fg=#000080]",
            "[a\tb" + lo + "]",
            "[c\td" + lo + "]",
            "[last" + lo + "]"};
        // pandoc: \u with ? fallbacks, surrogates as two \u, a paragraph inside each table cell.
        const QString h = "|f=Helvetica";
        // The entry in parentheses is an empty paragraph after the table that still carries a
        // face.
        QTest::newRow("pandoc") << "pandoc.rtf" << QStringList{
            "[Plain " + h + "][bold" + h + ",b][ " + h + "][italic" + h + ",i][ " + h + "][struck" + h
                + ",s][ " + h + "][code|f=Courier]",
            u8"[Käse € 日本 😀 and " + h + "][a link" + h + ",u]",
            "[a\tb" + h + "]",
            "[c\td" + h + "]",
            "(f=Helvetica)",
            "[last" + h + "]"};
    }
    void otherProgramsFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        QCOMPARE(readBack(ReadFixture(fixture)), expected);
    }

    void codePages_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}") << u8"При";
        // Byte E1 is alpha in the Greek charset of font 1 and á in font 0, so decoding has to
        // follow each font change, not just the document's code page.
        QTest::newRow("fcharset of the current font")
            << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial Greek;}}\\f1 \\'e1\\f0 \\'e1}")
            << u8"αá";
        // Each character takes two bytes written as two escapes, so neighbouring escapes have to
        // be collected before they are decoded.
        QTest::newRow("double-byte Japanese") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}") << u8"日本";
        QTest::newRow("unknown code page reads as Windows-1252") << QByteArray("{\\rtf1\\ansi\\ansicpg99999 \\'e4}") << u8"ä";
        // In the Mac character set 8A is ä; in Windows-1252 it would be Š.
        QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8a}") << u8"ä";
    }
    void codePages()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        // Only the plain text is compared, so the memo's font is not set up here.
        QTextDocument document;
        QVERIFY(Rtf::Read(rtf, document));
        QCOMPARE(document.toPlainText(), text);
    }

    void dataThatIsNotRtfIsLeftAlone()
    {
        QTextDocument document;
        document.setPlainText("kept");
        // The data has to begin with the RTF header; one further in does not count.
        QVERIFY(!Rtf::Read("plain text {\\rtf1 later}", document));
        QVERIFY(!Rtf::Read("", document));
        QCOMPARE(document.toPlainText(), QString("kept"));
    }

    void readingReplacesTheContentsAndIsNoUndoStep()
    {
        QTextDocument document;
        QTextCursor(&document).insertText("old\nlines");
        // Makes sure there is an undo step to lose, or the check after the read would prove
        // nothing.
        QVERIFY(document.isUndoAvailable());
        QVERIFY(Rtf::Read("{\\rtf1 new}", document));
        QCOMPARE(document.toPlainText(), QString("new"));
        QVERIFY(!document.isUndoAvailable());
        // The old history is gone, but undo must stay switched on, so that what is typed after the
        // read can be undone.
        QVERIFY(document.isUndoRedoEnabled());
        QTextCursor(&document).insertText("typed ");
        QVERIFY(document.isUndoAvailable());
    }
};

// Fonts and text documents need a GUI application object, which this macro creates before running
// the tests.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
