// Large list files are decoded a piece at a time; whatever falls on the edge of a piece (a CR LF,
// a character of several bytes, a NUL, a byte that is not UTF-8) must read exactly as the whole
// text decoded at once does.
#include "platform/textfile.h"

#include <QTest>

namespace {

// Lines of plain text up to about size bytes, then tail.
QByteArray padded(qsizetype size, const QByteArray &tail)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "line " + QByteArray::number(i) + " caf\xc3\xa9\r\n";
    return bytes + tail;
}

} // namespace

class TestTextFileLarge : public QObject {
    Q_OBJECT
private slots:
    void piecesReadAsTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const qsizetype mib = 1 << 20;
        // Shifting the tail across the edge of the first piece puts each kind of break there.
        for (qsizetype shift : {-3, -2, -1, 0, 1, 2, 3}) {
            const QByteArray at = QByteArray::number(shift);
            QTest::newRow("CR LF across the edge " + at) << padded(mib + shift, "x\r\ny\r\n" + padded(mib, "end"));
            QTest::newRow("lone CR and LF runs " + at) << padded(mib + shift, "\r\r\n\n\r\n\r" + padded(mib / 2, ""));
            QTest::newRow("multi-byte characters " + at) << padded(mib + shift, "\xe6\x97\xa5\xf0\x9f\x98\x80\xc3\xa9\n\xe2\x82\xac");
        }
        QTest::newRow("not UTF-8 only in the third piece") << padded(2 * mib + 100, "\x80\x93 smart\r\n" + padded(mib, ""));
        QTest::newRow("NUL in the first piece, not UTF-8 in the second") << padded(10, QByteArray("cut\0here", 8) + padded(2 * mib, "\xff"));
        QTest::newRow("NUL in the second piece") << padded(mib + 500, QByteArray("be\0fore", 7) + padded(mib, "after"));
        QTest::newRow("one line longer than a piece") << QByteArray(3 * mib, 'z') + "\r\nlast";
        QTest::newRow("U+FEFF starting a line after the edge") << padded(mib, "\xef\xbb\xbfmark\r\n");
    }
    void piecesReadAsTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        const QStringList whole = TextFile::SplitLines(TextFile::DecodeText(bytes));
        const QStringList pieces = TextFile::DecodeLines(bytes);
        QCOMPARE(pieces.size(), whole.size());
        QVERIFY(pieces == whole);
    }
};

QTEST_GUILESS_MAIN(TestTextFileLarge)
#include "tst_textfile_large.moc"
