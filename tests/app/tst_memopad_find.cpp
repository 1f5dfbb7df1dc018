// The find panel: Find Next from the end of the selection, the search history, dragging.
#include "support_memopadwindow.h"

#include "controls/colorbutton.h"
#include "platform/combobox.h"
#include "platform/richedit.h"
#include "platform/widgets.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

struct Selection {
    int start, length;
    bool operator==(const Selection &o) const { return start == o.start && length == o.length; }
};

char *toString(const Selection &s) { return QTest::toString(QStringLiteral("(%1, %2)").arg(s.start).arg(s.length)); }

Selection selectionOf(const TRichEdit &memo) { return {memo.SelStart(), memo.SelLength()}; }

// The user types the search text and presses Find Next.
void search(TForm1 &f, const QString &text)
{
    f.ed->setText(text);
    click(f.findme);
}

} // namespace

Q_DECLARE_METATYPE(Selection)
class TestMemoPadFind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void panelAsDesigned();
    void findNextWaitsForText();
    void findSequence_data();
    void findSequence();
    void caretAloneStartsAtTop();
    void historyAddsEachTextOnce_data();
    void historyAddsEachTextOnce();
    void historyPickAndDelete();
    void dragMovesPanelInsidePage();
};

void TestMemoPadFind::panelAsDesigned()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    QCOMPARE(f.ed->geometry(), QRect(24, 24, 305, 31));
    QCOMPARE(f.cancel->geometry(), QRect(96, 64, 113, 22));
    QCOMPARE(f.cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(f.findme->geometry(), QRect(216, 64, 113, 22));
    QCOMPARE(f.findme->text(), QStringLiteral("Find Next"));
    QCOMPARE(f.findme->toolTip(), QStringLiteral("F3"));
    QCOMPARE(f.combo->geometry(), QRect(24, 96, 305, 27));
    QCOMPARE(f.newp->Color(), ThemeColor);
    QCOMPARE(f.combo->palette().color(QPalette::Base), toQColor(ThemeColor));

    QVERIFY(f.newp->isHidden());
    click(f.Finder);
    QVERIFY(f.newp->isVisible());
    // Only Cancel hides it; changing pages does not.
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    QVERIFY(f.newp->isVisible());
    click(f.cancel);
    QVERIFY(f.newp->isHidden());
}

void TestMemoPadFind::findNextWaitsForText()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    QVERIFY(!f.findme->isEnabled());
    QVERIFY(!f.simples);
    click(f.Finder);
    QTest::keyClicks(f.ed, QStringLiteral("a"));
    QVERIFY(f.findme->isEnabled());
    QVERIFY(f.simples);
    // Emptying the search text takes nothing back.
    f.ed->clear();
    QVERIFY(f.findme->isEnabled());
    QVERIFY(f.simples);
    // Searching for nothing finds nothing and remembers nothing.
    click(f.findme);
    QVERIFY(f.combo->History().isEmpty());
    QVERIFY(!f.simples);
}

void TestMemoPadFind::findSequence_data()
{
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Selection>>("afterEachSearch");

    QTest::newRow("ABC abc: each in turn, then nothing and no wrap")
        << QStringList{"ABC abc"} << "abc" << QList<Selection>{{0, 3}, {4, 3}, {4, 3}, {4, 3}};
    // A paragraph mark counts as one character.
    QTest::newRow("later paragraphs")
        << QStringList{"one", "two", "Two"} << "TWO" << QList<Selection>{{4, 3}, {8, 3}, {8, 3}};
    QTest::newRow("overlapping occurrences are found from the selection's end")
        << QStringList{"aaaa"} << "aa" << QList<Selection>{{0, 2}, {2, 2}, {2, 2}};
    QTest::newRow("text that is not there selects nothing")
        << QStringList{"milk", "bread"} << "cheese" << QList<Selection>{{0, 0}};
    QTest::newRow("a text across a paragraph mark is not found")
        << QStringList{"ab", "cd"} << "bc" << QList<Selection>{{0, 0}};
    QTest::newRow("non-ASCII ignores case") << QStringList{"Grüße", "GRÜSSE", "grÜße"} << "GRÜßE"
                                            << QList<Selection>{{0, 5}, {13, 5}, {13, 5}};
}

void TestMemoPadFind::findSequence()
{
    QFETCH(QStringList, memo);
    QFETCH(QString, text);
    QFETCH(QList<Selection>, afterEachSearch);
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines(memo);
    click(f.Finder);
    f.ed->setText(text);
    for (const Selection &expected : afterEachSearch) {
        click(f.findme);
        QCOMPARE(selectionOf(*f.memopad), expected);
        QCOMPARE(f.memopad->SelText(), memo.join(QChar::ParagraphSeparator).mid(expected.start, expected.length));
    }
    QVERIFY(f.memopad->hasFocus());
    QVERIFY(w.errors.isEmpty());
}

void TestMemoPadFind::caretAloneStartsAtTop()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines({"tea", "more tea", "tea again"});
    click(f.Finder);
    search(f, QStringLiteral("tea"));
    search(f, QStringLiteral("tea"));
    QCOMPARE(selectionOf(*f.memopad), (Selection{9, 3}));
    // A click into the memo leaves only the caret, after the last occurrence.
    QTest::mouseClick(f.memopad->viewport(), Qt::LeftButton, {}, f.memopad->cursorRect(f.memopad->textCursor()).center());
    f.memopad->SetSelStart(f.memopad->TextLength());
    search(f, QStringLiteral("tea"));
    QCOMPARE(selectionOf(*f.memopad), (Selection{0, 3}));
}

void TestMemoPadFind::historyAddsEachTextOnce_data()
{
    QTest::addColumn<QStringList>("searches");
    QTest::addColumn<QStringList>("history");
    QTest::newRow("once however often searched") << QStringList{"milk", "milk", "milk"} << QStringList{"milk"};
    QTest::newRow("letter case makes another entry") << QStringList{"milk", "Milk", "MILK", "Milk"}
                                                     << QStringList{"milk", "Milk", "MILK"};
    QTest::newRow("kept in alphabetical order, ignoring case")
        << QStringList{"pear", "apple", "Banana", "cherry"} << QStringList{"apple", "Banana", "cherry", "pear"};
    QTest::newRow("texts not found are remembered too") << QStringList{"nowhere"} << QStringList{"nowhere"};
}

void TestMemoPadFind::historyAddsEachTextOnce()
{
    QFETCH(QStringList, searches);
    QFETCH(QStringList, history);
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines({"milk and Milk", "apple pear banana"});
    click(f.Finder);
    for (const QString &text : searches)
        search(f, text);
    QCOMPARE(f.combo->History(), history);
}

void TestMemoPadFind::historyPickAndDelete()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.combo->SetHistory({"pear", "apple", "Banana"});
    QCOMPARE(f.combo->History(), (QStringList{"apple", "Banana", "pear"}));
    f.memopad->SetLines({"one banana"});
    click(f.Finder);

    // Picking an entry puts it into the search box, ready to search.
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Down);
    QTest::keyClick(f.combo, Qt::Key_Down);
    QCOMPARE(f.ed->text(), QStringLiteral("Banana"));
    QVERIFY(f.findme->isEnabled());
    QVERIFY(f.simples);
    click(f.findme);
    QCOMPARE(f.memopad->SelText(), QStringLiteral("banana"));
    // Already in the history: nothing added, and the search still counts as unrecorded.
    QCOMPARE(f.combo->History().size(), 3);
    QVERIFY(f.simples);

    f.combo->setFocus();
    QTest::keyClick(f.combo->lineEdit(), Qt::Key_Delete);
    QCOMPARE(f.combo->History(), (QStringList{"apple", "pear"}));
    // With nothing selected the Delete key removes nothing.
    f.combo->setCurrentIndex(-1);
    QTest::keyClick(f.combo->lineEdit(), Qt::Key_Delete);
    QCOMPARE(f.combo->History(), (QStringList{"apple", "pear"}));
}

void TestMemoPadFind::dragMovesPanelInsidePage()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    click(f.Finder);
    const QPoint start = f.newp->pos();
    const QPoint grip(6, 6); // the panel's own surface, left of and above every child
    QTest::mousePress(f.newp, Qt::LeftButton, {}, grip);
    QTest::mouseMove(f.newp, grip + QPoint(-100, 50));
    QCOMPARE(f.newp->pos(), start + QPoint(-100, 50));
    // The panel has moved with the pointer, so the pointer is over the grip again.
    QTest::mouseRelease(f.newp, Qt::LeftButton, {}, grip);
    QCOMPARE(f.newp->pos(), start + QPoint(-100, 50));
    // Once released, the pointer moves alone.
    QTest::mouseMove(f.newp, grip + QPoint(30, 30));
    QCOMPARE(f.newp->pos(), start + QPoint(-100, 50));

    // Dragged far beyond the top left corner, it stops at the page's edge.
    QTest::mousePress(f.newp, Qt::LeftButton, {}, grip);
    QTest::mouseRelease(f.newp, Qt::LeftButton, {}, grip - QPoint(2000, 2000));
    QCOMPARE(f.newp->pos(), QPoint(0, 0));

    // A press on a child control is that control's, not a drag.
    QTest::mousePress(f.ed, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(f.ed, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(f.newp->pos(), QPoint(0, 0));
}

QTEST_MAIN(TestMemoPadFind)
#include "tst_memopad_find.moc"
