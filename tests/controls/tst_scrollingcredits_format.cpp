/*
 * Feeds raw credit lines to ParseCreditLine and compares the result field by field with a
 * hand-built CreditLine. Two tables supply the rows, one of well-formed lines and one of broken
 * codes, and both run through the body of parsesLine. The tables must therefore keep the same two
 * column names and types, "line" and "expected". Expected values come from styled and plain, so a
 * row states just the text and formats that matter to it.
 */
#include "controls/creditsformat.h"

#include <QTest>

namespace {
// Sets every field the tests compare; leaving out the colour gives an empty optional, which stands
// for a line with no colour code.
CreditLine styled(const QString &text, bool bold, bool italic, bool underline, std::optional<TColor> color = {})
{
    CreditLine line;
    line.text = text;
    line.bold = bold;
    line.italic = italic;
    line.underline = underline;
    line.color = color;
    return line;
}
CreditLine plain(const QString &text) { return styled(text, false, false, false); }
} // namespace

// Lets a CreditLine travel through the test table as a column value; the macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CreditLine)

class TestCreditsFormat : public QObject {
    Q_OBJECT
private slots:
    void parsesLine_data();
    void parsesLine();
    void malformedCodesAreShownAsWritten_data();
    void malformedCodesAreShownAsWritten();
};

void TestCreditsFormat::parsesLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<CreditLine>("expected");
    QTest::newRow("plain") << "Version" << plain("Version");
    QTest::newRow("empty") << "" << plain("");
    QTest::newRow("underline") << "&uPellowin" << styled("Pellowin", false, false, true);
    QTest::newRow("italic underline") << "&i&uBack in Pellowin" << styled("Back in Pellowin", false, true, true);
    QTest::newRow("bold") << "&bBold" << styled("Bold", true, false, false);
    // A repeated code sets its style again and does not toggle it: the second &b leaves bold on.
    QTest::newRow("all three, repeated") << "&b&u&i&bX" << styled("X", true, true, true);
    QTest::newRow("codes only") << "&u&b" << styled("", true, false, true);
    QTest::newRow("colour") << "&c255,0,0;Red" << styled("Red", false, false, false, RGBColor(255, 0, 0));
    // Leading zeros do not make a channel octal: 007 reads as 7 and 08 as 8.
    QTest::newRow("colour with leading zeros") << "&c007,08,9;x" << styled("x", false, false, false, RGBColor(7, 8, 9));
    QTest::newRow("colour then bold") << "&c1,2,3;&bX" << styled("X", true, false, false, RGBColor(1, 2, 3));
    QTest::newRow("last colour wins") << "&c1,2,3;&c4,5,6;X" << styled("X", false, false, false, RGBColor(4, 5, 6));
    QTest::newRow("literal ampersand first") << "&&b" << plain("&b");
    // The doubled ampersand ends the codes: &b applies, && becomes one "&", and "Co" follows as
    // text.
    QTest::newRow("literal ampersand after codes") << "&b&&Co" << styled("&Co", true, false, false);
    QTest::newRow("literal ampersands in text") << "R&&D && more" << plain("R&D & more");
    // Pairs are taken from the left: the first two become one "&" and the third, left alone,
    // stays, which gives two.
    QTest::newRow("three ampersands") << "a&&&b" << plain("a&&b");
    QTest::newRow("lone ampersand kept") << "Tom & Jerry" << plain("Tom & Jerry");
    QTest::newRow("codes inside the text are text") << "Hello &bWorld" << plain("Hello &bWorld");
    QTest::newRow("upper-case letters are no codes") << "&Bold" << plain("&Bold");
    QTest::newRow("non-Latin text") << QString::fromUtf8("&uГрüß 😀") << styled(QString::fromUtf8("Грüß 😀"), false, false, true);
}

void TestCreditsFormat::parsesLine()
{
    QFETCH(QString, line);
    QFETCH(CreditLine, expected);
    const CreditLine parsed = ParseCreditLine(line);
    QCOMPARE(parsed.text, expected.text);
    QCOMPARE(parsed.bold, expected.bold);
    QCOMPARE(parsed.italic, expected.italic);
    QCOMPARE(parsed.underline, expected.underline);
    // A failed QCOMPARE returns from the function, so the colour is dereferenced below only when
    // both sides hold one.
    QCOMPARE(parsed.color.has_value(), expected.color.has_value());
    if (expected.color)
        QCOMPARE(*parsed.color, *expected.color);
}

// A code that is not complete ends the codes: it and all after it show as they were typed, while
// the complete codes before it still apply.
void TestCreditsFormat::malformedCodesAreShownAsWritten_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<CreditLine>("expected");
    QTest::newRow("lone ampersand") << "&" << plain("&");
    QTest::newRow("unknown code") << "&xText" << plain("&xText");
    QTest::newRow("colour cut short") << "&c" << plain("&c");
    QTest::newRow("two channels") << "&c1,2;X" << plain("&c1,2;X");
    QTest::newRow("no semicolon") << "&c1,2,3X" << plain("&c1,2,3X");
    QTest::newRow("channel above 255") << "&c256,0,0;X" << plain("&c256,0,0;X");
    // The value would be 255 and in range, so it is the fourth digit that gets this refused.
    QTest::newRow("four digits") << "&c0255,0,0;X" << plain("&c0255,0,0;X");
    QTest::newRow("huge number") << "&c99999999999999999999,0,0;X" << plain("&c99999999999999999999,0,0;X");
    QTest::newRow("negative") << "&c-1,0,0;X" << plain("&c-1,0,0;X");
    QTest::newRow("blanks") << "&c 1, 2, 3;X" << plain("&c 1, 2, 3;X");
    QTest::newRow("empty channel") << "&c,,;X" << plain("&c,,;X");
    // The first channel is an Arabic-Indic digit, which Unicode-aware digit tests accept; the
    // parser must take ASCII digits alone.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("&c١,2,3;X") << plain(QString::fromUtf8("&c١,2,3;X"));
    QTest::newRow("good code before bad") << "&u&c1,2X" << styled("&c1,2X", false, false, true);
    QTest::newRow("ampersand at the end") << "&bText&" << styled("Text&", true, false, false);
}

// QFETCH reads from the table of the running test function, so the shared body sees the malformed
// rows here.
void TestCreditsFormat::malformedCodesAreShownAsWritten() { parsesLine(); }

QTEST_APPLESS_MAIN(TestCreditsFormat)
#include "tst_scrollingcredits_format.moc"
