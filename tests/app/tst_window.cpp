// The window: creation sequence, page captions, theme.
#include "support_window.h"

#include "controls/gradlabl.h"
#include "controls/ktmbevel.h"
#include "controls/scrollingcredits.h"
#include "platform/application.h"
#include "platform/widgets.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// Each test opens a fresh window, so none sees page changes made by another.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void startsOnHelpWithTheDesignedWindow()
    {
        WindowFixture w;
        QCOMPARE(w->Caption(), QStringLiteral("Help"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet1);
        QCOMPARE(w->size(), QSize(997, 684));
        QStringList captions;
        for (int i = 0; i < w->PageControl1->count(); ++i)
            captions << w->PageControl1->tabText(i);
        // Compared as a list, so the order of the pages counts as well as their names.
        QCOMPARE(captions, (QStringList{"Help", "Lists", "MemoPad", "Load File"}));
        QVERIFY(w->Neither->isChecked());
        QCOMPARE(Application::HintPause(), 10);
        QVERIFY(w.errors.isEmpty());
    }

    void centresTitleAndHelpTextOnTheOuterWidth()
    {
        WindowFixture w;
        const int outer = w->frameGeometry().width();
        // Each width is halved separately, and that rounding can matter: an outer width of 998 and
        // a title of 401 give 499 - 200 = 299, while (998 - 401) / 2 is 298.
        QCOMPARE(w->title->x(), outer / 2 - w->title->width() / 2);
        QCOMPARE(w->helper->x(), outer / 2 - w->helper->width() / 2);
    }

    void framesTheHelpShapeInsetByTen()
    {
        WindowFixture w;
        const QRect shape = w->Shape1->geometry();
        // Negative values pull the right and bottom edges inwards, so a shape of 300 by 200 has a
        // frame of 280 by 180.
        QCOMPARE(w->borders->geometry(), shape.adjusted(10, 10, -10, -10));
    }

    void appliesTheTheme()
    {
        WindowFixture w;
        QCOMPARE(w->Shape1->BrushColor(), ThemeColor);
        QCOMPARE(w->Shape2->BrushColor(), ThemeColor);
        QCOMPARE(w->Panel1->Color(), ThemeColor);
        QCOMPARE(w->borders->Color(), ThemeColor);
        QCOMPARE(w->title->FontColor(), ThemeColor);
    }

    void helpTextHasItsBlankLines()
    {
        WindowFixture w;
        const QStringList credits = w->helper->Credits();
        QCOMPARE(credits.first(), QStringLiteral("&uPellowin"));
        QCOMPARE(credits.at(1), QString());
        const int last = credits.indexOf(QStringLiteral("and can't do"));
        // Five blank lines, then "Enjoy". Were the text before them absent, last would be -1 and
        // the slice would begin with the heading, so the comparison would fail.
        QCOMPARE(credits.mid(last + 1, 6), (QStringList{"", "", "", "", "", "Enjoy"}));
        QCOMPARE(credits.last(), QString());
    }

    void userPageChangesNameThePage()
    {
        WindowFixture w;
        w->show();
        // Page 0 comes last because the window starts on it, and choosing the current page again
        // signals no change.
        for (int i : {1, 2, 3, 0}) {
            w->PageControl1->setCurrentIndex(i);
            QCOMPARE(w->Caption(), w->PageControl1->tabText(i));
        }
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
