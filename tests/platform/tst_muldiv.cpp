// MulDiv: a * b / c through a 64-bit intermediate, rounded half away from zero.
#include "platform/muldiv.h"

#include <QTest>
#include <limits>

class TestMulDiv : public QObject {
    Q_OBJECT
private slots:
    void rounds_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("result");
        QTest::newRow("exact") << 6 << 4 << 3 << 8;
        // 127 / 254 is exactly 0.5, which goes to 1; the next two rows show that -0.5 goes to -1
        // whichever operand carries the sign.
        QTest::newRow("half rounds up") << 127 << 1 << 254 << 1;
        QTest::newRow("negative half rounds down") << 127 << -1 << 254 << -1;
        QTest::newRow("negative divisor") << 127 << 1 << -254 << -1;
        QTest::newRow("two negatives") << -127 << 1 << -254 << 1;
        QTest::newRow("below half") << 1 << 1 << 3 << 0;
        QTest::newRow("above half") << 2 << 1 << 3 << 1;
        QTest::newRow("zero factor") << 0 << 5 << 7 << 0;
    }
    void rounds()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, result);
        QCOMPARE(MulDiv(a, b, c), result);
    }

    void largeProductsKeepTheirPrecision()
    {
        const int big = std::numeric_limits<int>::max();
        QCOMPARE(MulDiv(big, big, big), big);
        // 2^30 * 4 is 2^32, too large for 32 bits, yet the quotient 2^29 fits.
        QCOMPARE(MulDiv(1 << 30, 4, 8), 1 << 29);
    }

    void zeroDivisorAndOverflowGiveMinusOne()
    {
        // -1 is also an ordinary result, as in the "negative divisor" row, so a caller cannot tell
        // the two apart by the value alone.
        QCOMPARE(MulDiv(5, 5, 0), -1);
        // The quotient 4294967294 does not fit in an int.
        QCOMPARE(MulDiv(std::numeric_limits<int>::max(), 2, 1), -1);
    }
};

// Plain arithmetic needs no application object.
QTEST_APPLESS_MAIN(TestMulDiv)
#include "tst_muldiv.moc"
