// Stamp parts under the user's regional settings.
#include "platform/datetime.h"

#include <QTest>

class TestDateTime : public QObject {
    Q_OBJECT
private slots:
    void stamps_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("longTime");
        QTest::newRow("English afternoon") << "en_US" << QTime(15, 4, 5) << "Dec/30/2026" << "3:04:05 PM";
        // On the 12-hour clock hour 0 shows as 12 AM and, in the next row, hour 12 as 12 PM.
        QTest::newRow("English midnight hour") << "en_US" << QTime(0, 7, 9) << "Dec/30/2026" << "12:07:09 AM";
        QTest::newRow("English noon") << "en_US" << QTime(12, 0, 0) << "Dec/30/2026" << "12:00:00 PM";
        QTest::newRow("German afternoon") << "de_DE" << QTime(15, 4, 5) << "Dez.30.2026" << "15:04:05";
        QTest::newRow("German leading zero") << "de_DE" << QTime(0, 7, 9) << "Dez.30.2026" << "00:07:09";
        QTest::newRow("British 24-hour, slash") << "en_GB" << QTime(9, 0, 1) << "Dec/30/2026" << "09:00:01";
        QTest::newRow("Korean AM/PM first") << "ko_KR" << QTime(15, 4, 5) << QString::fromUtf8("12월.30.2026") << QString::fromUtf8("오후 3:04:05");
    }
    void stamps()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, date);
        QFETCH(QString, longTime);
        const FormatSettings settings = FormatSettings::FromLocale(QLocale(locale));
        // The "/" in the pattern stands for the locale's date separator and mmm for its short
        // month name, so German gives "Dez.30.2026". The date is the same for every row; only the
        // time varies.
        QCOMPARE(DateTime::FormatDate(QStringLiteral("mmm/dd/yyyy"), QDate(2026, 12, 30), settings), date);
        QCOMPARE(DateTime::FormatLongTime(time, settings), longTime);
    }

    void dayAndMonthAreTwoDigits()
    {
        const FormatSettings settings = FormatSettings::FromLocale(QLocale(QStringLiteral("en_US")));
        // A doubled letter pads to two digits and yyyy to four, so year 987 becomes 0987.
        QCOMPARE(DateTime::FormatDate(QStringLiteral("mmm/dd/yyyy"), QDate(987, 3, 4), settings), QStringLiteral("Mar/04/0987"));
        // Single letters do not pad, and yy keeps the last two digits of 2026.
        QCOMPARE(DateTime::FormatDate(QStringLiteral("d/m/yy"), QDate(2026, 3, 4), settings), QStringLiteral("4/3/26"));
    }

    void clockCanBeFixed()
    {
        const QDateTime fixed(QDate(2026, 1, 2), QTime(3, 4, 5));
        // The clock is shared by the whole process, and the function holds its own copy of the
        // fixed time.
        DateTime::SetClock([fixed] { return fixed; });
        QCOMPARE(DateTime::Now(), fixed);
        // An empty function takes the fixed clock away again; left in place, it would reach into
        // later tests.
        DateTime::SetClock({});
        QVERIFY(DateTime::Now() != fixed);
    }
};

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_datetime.moc"
