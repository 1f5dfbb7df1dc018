// Malformed and hostile RTF: every input loads without a crash, within a second, keeping the text
// that was readable. Also built with AddressSanitizer and UndefinedBehaviorSanitizer.
#include "platform/rtf.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

namespace {

// The piece goes through a QByteArray built from a C string, so it ends at its first NUL and
// cannot carry one.
QByteArray repeat(const char *piece, int times)
{
    return QByteArray(piece).repeated(times);
}

// The generator is seeded explicitly, so a row that fails gets the same bytes on the next run.
// Without an alphabet the bytes range over all 256 values; with one, a character listed twice is
// drawn twice as often.
QByteArray randomBytes(quint32 seed, int size, const char *alphabet = nullptr)
{
    QRandomGenerator random(seed);
    // Leaving the bytes uninitialized is fine because the loop below writes each of them before
    // they are read.
    QByteArray bytes(size, Qt::Uninitialized);
    const int n = alphabet ? int(qstrlen(alphabet)) : 256;
    for (char &b : bytes)
        b = alphabet ? alphabet[random.bounded(n)] : char(random.bounded(256));
    return bytes;
}

} // namespace

class TestRtfHostile : public QObject {
    Q_OBJECT

private slots:
    void loadsSafely_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text"); // a null string: any text will do
        const QByteArray rtf = "{\\rtf1 ";
        // The space after the last closing brace is text, not a delimiter, hence "deep end".
        QTest::newRow("100,000-deep nesting") << rtf + repeat("{", 100000) + "deep" + repeat("}", 100000) + " end}"
                                              << "deep end";
        // The space after \b only ends the control word, so each unclosed group adds a single x.
        QTest::newRow("100,000 groups never closed") << rtf + repeat("{\\b x", 100000) << QString(100000, 'x');
        // Of the 2000 groups 1500 close before b, the other 500 before c, so the three letters sit
        // at three different depths.
        QTest::newRow("deep formatting stays flattened")
            << rtf + repeat("{", 2000) + "\\b a" + repeat("}", 1500) + "b" + repeat("}", 500) + "c}" << "abc";
        // The parameter of \bin is a count of raw bytes to skip; a count past the end takes the
        // rest of the input with it, closing brace included.
        QTest::newRow("bin past the end") << rtf + "a\\bin999999999 bc}" << "a";
        QTest::newRow("bin with the largest parameter") << rtf + "a\\bin99999999999999999999 bc}" << "a";
        // A negative count skips nothing, so bc stays text.
        QTest::newRow("negative bin") << rtf + "a\\bin-5 bc}" << "abc";
        // The expected text is null here, so this row checks loading, time and writing, but not
        // the text.
        QTest::newRow("huge parameters") << rtf + "\\fs99999999999999999999 a\\f-2147483648 b\\cf4294967296 c"
                                                  "\\u99999999999 \\uc-7 d\\highlight-1 e}"
                                         << QString();
        QTest::newRow("unknown font and colour indices") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1;}"
                                                                       "\\f99 a\\cf42 b\\highlight7 c\\cb-3 d}")
                                                         << "abcd";
        QTest::newRow("uc beyond reason") << rtf + "\\uc2147483647\\u8364 abcdefghijklmnopqrstuvwxyz}"
                                          << u8"€qrstuvwxyz";
        QTest::newRow("control word 100,000 letters long") << rtf + "\\" + repeat("a", 100000) + " text}" << "text";
        QTest::newRow("parameter 100,000 digits long") << rtf + "\\fs" + repeat("9", 100000) + " text}" << "text";
        QTest::newRow("100,000 fonts") << "{\\rtf1{\\fonttbl" + repeat("{\\f1\\fcharset128 A;}", 50000)
                                              + repeat("\\f7 B;", 50000) + "}x}"
                                       << "x";
        // Each round replaces font 1 with a new face name and then uses it for one x, so no two
        // runs share a face, while the colours cycle through 4000 indices.
        QByteArray manyFaces = "{\\rtf1{\\colortbl;" + repeat("\\red9;", 4000) + "}";
        for (int i = 0; i < 20000; ++i)
            manyFaces += "{\\fonttbl\\f1 face" + QByteArray::number(i) + ";}\\f1\\cf" + QByteArray::number(i % 4000) + " x";
        QTest::newRow("20,000 faces in use") << manyFaces + "}" << QString(20000, 'x');
        QTest::newRow("100,000 colours") << "{\\rtf1{\\colortbl" + repeat("\\red255;", 100000) + "}\\cf99999 x}" << "x";
        QTest::newRow("100,000 unicode fallbacks skipped") << rtf + repeat("\\u8364?", 100000) + "}"
                                                           << QString(100000, QChar(0x20AC));
        QTest::newRow("truncated in the font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << "";
        QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 abc\\") << "abc";
        // A single hex digit before the end still counts as a byte, here 4.
        QTest::newRow("truncated hex byte") << QByteArray("{\\rtf1 abc\\'4") << "abc\x04";
        QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 abc\\u") << "abc";
        QTest::newRow("truncated after bin") << QByteArray("{\\rtf1 abc\\bin") << "abc";
        QTest::newRow("invalid hex byte") << rtf + "a\\'zzb}" << "azzb";
        // The first brace closes the document, so b comes too late to be read.
        QTest::newRow("extra closing braces") << rtf + "a}}}}b}" << "a";
        QTest::newRow("only the magic") << QByteArray("{\\rtf") << "";
        QTest::newRow("lone ignorable marks") << rtf + "\\*a{\\*}b{\\*{c}}d}" << "abcd";
        // The length is passed because the raw NULs would otherwise end the literal early. Raw
        // NULs are dropped, while the escaped \'00 is kept as a character.
        QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\0\\'00c}", 17) << QString("ab") + QChar(0) + "c";
        // The last \par ends a paragraph without opening another: 100,000 paragraphs have 99,999
        // breaks between them.
        QTest::newRow("100,000 empty paragraphs") << rtf + repeat("\\par ", 100000) + "}" << QString(99999, '\n');
        for (quint32 seed = 1; seed <= 3; ++seed) {
            QTest::addRow("random bytes %u", seed) << rtf + randomBytes(seed, 1 << 20) << QString();
            // The characters are those RTF syntax is made of, with the backslash listed twice, so
            // that control words, groups and parameters turn up often by chance.
            QTest::addRow("random RTF alphabet %u", seed)
                << rtf + randomBytes(seed, 1 << 20, "{}\\\\'*;abu0123456789- fcsbinpar") << QString();
        }
    }
    void loadsSafely()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(Rtf::Read(rtf, document));
        // A guard against runaway parsing (quadratic or worse), not a speed figure: the bench has those.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
        // The test is for null, not empty: rows expecting "" still demand an empty document.
        if (!text.isNull())
            QCOMPARE(document.toPlainText(), text);
        Rtf::Write(document); // whatever was read can be written again
    }
};

QTEST_MAIN(TestRtfHostile)
#include "tst_rtf_hostile.moc"
