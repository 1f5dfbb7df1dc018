// Integer reading and the error box's text and title.
#include "platform/application.h"
#include "platform/sysutils.h"

#include <QTest>

class TestSysUtils : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the accepted grammar: leading blanks, a sign, and hex after $ or 0x are fine,
    // while a trailing blank is not.
    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "50" << true << 50;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("leading blanks") << "  7" << true << 7;
        QTest::newRow("hex dollar") << "$1F" << true << 31;
        QTest::newRow("hex 0x") << "0x1f" << true << 31;
        // Hex is read as a 32-bit pattern, so all bits set gives -1, although the same amount in
        // decimal would be too large.
        QTest::newRow("hex all bits") << "$FFFFFFFF" << true << -1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // The LL suffix makes the literal 64 bits wide before the minus applies; the result then
        // fits an int again.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("too large") << "2147483648" << false << 0;
        // This is 2 to the power of 32, the first hex value that needs a 33rd bit.
        QTest::newRow("hex too large") << "$100000000" << false << 0;
        QTest::newRow("trailing blank") << "7 " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("hex digits without prefix") << "1F" << false << 0;
        // An Arabic-Indic three is a digit to Unicode, but must not be one here.
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("٣") << false << 0;
    }
    // Checks both readers on the same input: TryStrToInt reports failure by its result, StrToInt
    // by an exception. For invalid rows the output value is not looked at.
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        int got = 0;
        QCOMPARE(TryStrToInt(text, got), valid);
        if (valid) {
            QCOMPARE(got, value);
            return;
        }
        try {
            StrToInt(text);
            QFAIL("no error");
        } catch (const EConvertError &e) {
            // The doubled apostrophes on both sides are part of the expected message.
            QCOMPARE(e.Message(), QStringLiteral("''%1'' is not a valid integer value").arg(text));
        }
    }

    // A full stop is added when the last character sorts above it. The slash (0x2F) comes right
    // after the full stop (0x2E) and gets one; the blank, quotation mark, apostrophe and closing
    // parenthesis sort below and do not.
    void errorText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a full stop") << "Stream write error" << "Stream write error.";
        QTest::newRow("full stop kept") << "Done." << "Done.";
        QTest::newRow("closing parenthesis") << "List index out of bounds (-1)" << "List index out of bounds (-1)";
        QTest::newRow("quotation mark") << "Cannot open \"x\"" << "Cannot open \"x\"";
        QTest::newRow("apostrophe") << "''abc'' is not a valid integer value" << "''abc'' is not a valid integer value.";
        QTest::newRow("ends with apostrophe") << "bad 'x'" << "bad 'x'";
        QTest::newRow("blank") << "trailing " << "trailing ";
        QTest::newRow("slash sorts above") << "a/" << "a/.";
        QTest::newRow("digit") << "code 7" << "code 7.";
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("Käse") << QString::fromUtf8("Käse.");
        QTest::newRow("empty") << "" << "";
    }
    void errorText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(Application::ErrorText(message), shown);
    }

    // The title is the file name up to its first dot, with the first letter as it stands and the
    // others in lower case: PELLOWIN.EXE gives Pellowin.
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "/usr/bin/pellowin" << "pellowin";
        QTest::newRow("mixed case") << "/opt/PELLOWIN.EXE" << "Pellowin";
        QTest::newRow("cut at first dot") << "/x/My.Prog.bin" << "My";
    }
    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(Application::Title(path), title);
    }

    // Guard must hand both the program's own exception and a plain standard one to the reporter
    // and then return normally, so the line after it runs.
    void boundaryReportsAndGoesOn()
    {
        QStringList shown;
        Application::SetReporter([&](const QString &text, const QString &title) { shown << title + ": " + text; });
        bool after = false;
        Application::Guard([] { throw EFOpenError(QStringLiteral("Cannot open file \"x\". gone")); });
        Application::Guard([] { throw std::runtime_error("plain"); });
        after = true;
        // The reporter holds a reference to the local list, so it has to be taken out before this
        // function returns.
        Application::SetReporter({});
        QVERIFY(after);
        // Both messages were thrown without a final full stop and are reported with one.
        QCOMPARE(shown, (QStringList{"tst_sysutils: Cannot open file \"x\". gone.", "tst_sysutils: plain."}));
    }
};

// The guiless main creates no GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestSysUtils)
#include "tst_sysutils.moc"
