// Our RTF read by another program: LibreOffice converts what we write to the same text.
#include "platform/rtf.h"
#include "support_rtf.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestRtfLibreOffice : public QObject {
    Q_OBJECT

private slots:
    void libreOfficeReadsOurText()
    {
        // The converter is looked up on the PATH; without it the test is skipped, not failed.
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        QTextDocument document;
        document.setDefaultFont(MemoFont());
        QTextCursor c(&document);
        QTextCharFormat bold, red;
        bold.setFontWeight(QFont::Bold);
        red.setForeground(QColor(255, 0, 0));
        red.setFontFamilies({"Times New Roman"});
        c.insertText("plain ");
        c.insertText("bold", bold);
        c.insertText(" and red", red);
        // Two blocks in a row leave an empty paragraph, which must come back as an empty line.
        c.insertBlock();
        c.insertBlock();
        // The explicit default format stops the red of the previous insertion from carrying on.
        // Braces and the backslash are RTF syntax and have to be escaped to survive.
        c.insertText(u8"Käse €   three spaces {braces} \\ back", QTextCharFormat());
        c.insertBlock();
        c.insertText(u8"Ελληνικά 日本語 😀 👍🏽", bold);
        {
            // The inner scope closes the file, and so flushes it, before the other program opens
            // it.
            QFile out(dir.filePath("memo.rtf"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(Rtf::Write(document));
        }
        QProcess office;
        // timeout ends a hung conversion after 120 seconds, inside the 150 second wait below, so
        // that it shows as a nonzero exit code. The profile in the temporary directory keeps the
        // run apart from the user's own settings.
        office.start("timeout", {"120", soffice, "-env:UserInstallation=file://" + dir.filePath("profile"),
                                 "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.path(),
                                 dir.filePath("memo.rtf")});
        QVERIFY(office.waitForFinished(150000));
        QCOMPARE(office.exitCode(), 0);
        QFile converted(dir.filePath("memo.txt"));
        QVERIFY(converted.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(converted.readAll());
        // A byte order mark and CR LF are accepted in the converted file; the text itself must
        // match, plus one final line break.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        text.replace("\r\n", "\n");
        QCOMPARE(text, document.toPlainText() + "\n");
    }
};

QTEST_MAIN(TestRtfLibreOffice)
#include "tst_rtf_libreoffice.moc"
