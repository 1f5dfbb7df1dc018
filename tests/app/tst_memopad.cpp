// The MemoPad page: a list into the memo, Sort and Save back into the list, Print.
#include "support_memopadwindow.h"

#include "controls/colorbutton.h"
#include "platform/listbox.h"
#include "platform/richedit.h"
#include "platform/widgets.h"

#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Drives the memo page through its buttons: a test fills a list box, clicks a radio button to
// bring it into the memo, presses Sort, Save or Print, then compares the memo, the list or the
// written file. Each test builds its own MemoPadWindow, and some build one per case, so no text,
// format or checked button carries over. That helper also collects error messages in errors and
// the URLs handed out for opening in opened. The default locale is the one setting shared by the
// whole run, made before the first test.
class TestMemoPad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageAsDesigned();
    void sortAndSave_data();
    void sortAndSave();
    void sortLeavesOtherListsAlone();
    void saveKeepsHandMadeOrder();
    void linesTypedAtTheEndAreSaved();
    void sortAndSaveDropFormatting();
    void checkedListClickedAgainKeepsEdits();
    void printWritesMemoAndOpensIt();
    void printWithoutWritableFileStartsNothing();
};

// Sorting follows the user's language; the test machine's own locale may be plain C.
void TestMemoPad::initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

void TestMemoPad::pageAsDesigned()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    QCOMPARE(f.mempan->geometry(), QRect(0, 0, 241, f.TabSheet3->height()));
    QCOMPARE(f.GroupBox4->title(), QStringLiteral("Lists"));
    QRadioButton *const choices[] = {f.memList1, f.memList2, f.memList3, f.memList4};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(choices[k]->text(), QStringLiteral("List %1").arg(k + 1));
        QCOMPARE(choices[k]->geometry(), QRect(8, 40 + 32 * k, 113, 17));
        // With no button checked at the start, Sort and Save have no list to write to until one is
        // picked.
        QVERIFY(!choices[k]->isChecked());
    }
    const struct {
        TColorButton *button;
        const char *caption;
        const char *hint;
        int top;
    } buttons[] = {
        {f.Sorter, "&Sort", "Sort Selected\nList Alphabetically", 216},
        {f.Finder, "&Find", "Search for Text", 296},
        {f.Printme, "&Print", "Print or Save As\nUsing WordPad", 376},
        {f.saveme, "Sa&ve", "Save Edited List", 456},
    };
    for (const auto &b : buttons) {
        QCOMPARE(b.button->Caption(), QString::fromLatin1(b.caption));
        QCOMPARE(b.button->toolTip(), QString::fromLatin1(b.hint));
        // The tops are 80 apart but the height is 81, so neighbours share one pixel row: Sort
        // covers rows 216 to 296 and Find begins at 296.
        QCOMPARE(b.button->geometry(), QRect(8, b.top, 217, 81));
        QCOMPARE(b.button->BevelSize(), 5);
        QCOMPARE(b.button->Color(), ThemeColor);
    }
    QCOMPARE(f.mempan->Color(), ThemeColor);
    // The memo takes what the 241-pixel panel leaves, measured from the page itself, so the check
    // holds for whatever size the page has.
    QCOMPARE(f.memopad->geometry(), QRect(241, 0, f.TabSheet3->width() - 241, f.TabSheet3->height()));
    QCOMPARE(f.memopad->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.memopad->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.memopad->PopupMenu(), f.PopupMenu1);
    QVERIFY(f.memopad->Lines().isEmpty());
    QCOMPARE(f.sortlist->geometry(), QRect(472, 216, 329, 305));
    QVERIFY(f.sortlist->isHidden());
    QCOMPARE(f.keeper->geometry(), QRect(256, 48, 721, 89));
    QVERIFY(f.keeper->isHidden());
    // This text is what Restore Memo brings back when nothing has been backed up yet.
    QCOMPARE(f.keeper->Lines(), QStringList{QStringLiteral("keeper")});
    QCOMPARE(f.newp->geometry(), QRect(384, 312, 353, 145));
    QVERIFY(f.newp->isHidden());
}

void TestMemoPad::sortAndSave_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("sort");
    QTest::addColumn<QStringList>("expected");
    // 5003 characters in all; the different ending shows whether the tail of the line was cut off
    // or split away.
    const QString longLine = QString(5000, QLatin1Char('x')) + QStringLiteral("end");

    // The two pairs are in opposite case order, apple before Apple but Banana before banana, so
    // any tie-break by case would fail one of them; only a stable sort passes.
    QTest::newRow("sort ignores case, equals keep their order")
        << QStringList{"pear", "Banana", "apple", "banana", "Apple"} << true
        << QStringList{"apple", "Apple", "Banana", "banana", "pear"};
    QTest::newRow("sort puts empty lines first")
        << QStringList{"b", "", "a", ""} << true << QStringList{"", "", "a", "b"};
    QTest::newRow("save keeps the order and the empty lines")
        << QStringList{"b", "", "a", ""} << false << QStringList{"b", "", "a", ""};
    QTest::newRow("sort of an empty memo gives an empty list") << QStringList{} << true << QStringList{};
    QTest::newRow("save of an empty memo gives an empty list") << QStringList{} << false << QStringList{};
    // A list with one empty string is not an empty list. Code that treats both as the same empty
    // text fails either this row or the empty-memo rows.
    QTest::newRow("a single empty entry survives") << QStringList{""} << false << QStringList{""};
    QTest::newRow("a line longer than 4096 characters stays whole")
        << QStringList{"short", longLine} << false << QStringList{"short", longLine};
    // Plain code point order would put Zoë first, since Ä and é have higher codes than Z. The
    // expected order needs locale-aware comparison.
    QTest::newRow("non-ASCII text") << QStringList{"Zoë", "émile", "Ärger"} << true
                                    << QStringList{"Ärger", "émile", "Zoë"};
}

void TestMemoPad::sortAndSave()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, sort);
    QFETCH(QStringList, expected);
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.list2->SetItems(entries);
    f.memList2->click();
    // Loading is checked before the command runs, so a line lost on the way into the memo is not
    // blamed on Sort or Save.
    QCOMPARE(f.memopad->Lines(), entries);
    click(sort ? f.Sorter : f.saveme);
    QCOMPARE(f.list2->Items(), expected);
    QCOMPARE(f.memopad->Lines(), expected);
    // Once more: the round trip is stable.
    click(sort ? f.Sorter : f.saveme);
    QCOMPARE(f.list2->Items(), expected);
    QVERIFY(w.errors.isEmpty());
}

void TestMemoPad::sortLeavesOtherListsAlone()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    // Numbers start at 1, and every list is filled out of order (z3, a3 for list 3), so a sort
    // that reached a wrong list would show.
    for (int k = 1; k <= 4; ++k)
        f.ListNumber(k)->SetItems({QStringLiteral("z%1").arg(k), QStringLiteral("a%1").arg(k)});
    f.memList3->click();
    click(f.Sorter);
    QCOMPARE(f.list3->Items(), (QStringList{"a3", "z3"}));
    for (int k : {1, 2, 4})
        QCOMPARE(f.ListNumber(k)->Items(), (QStringList{QStringLiteral("z%1").arg(k), QStringLiteral("a%1").arg(k)}));

    // With no list chosen the memo alone is sorted.
    Uncheck(f.memList3);
    f.memopad->SetLines({"c", "B", "a"});
    click(f.Sorter);
    QCOMPARE(f.memopad->Lines(), (QStringList{"a", "B", "c"}));
    // List 3 was the last one loaded; its unchanged contents show that the command goes by the
    // checked button, not by the list used before.
    QCOMPARE(f.list3->Items(), (QStringList{"a3", "z3"}));
}

void TestMemoPad::saveKeepsHandMadeOrder()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.List1->SetItems({"cherry", "apple", "banana"});
    f.memList1->click();
    click(f.Sorter);
    // The user moves the first line to the end.
    QTextCursor cursor(f.memopad->document());
    // Moving to the next block with the anchor kept selects the first line, apple, together with
    // its paragraph mark, so removing it leaves no empty line behind.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    const QString moved = cursor.selectedText();
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::End);
    // selectedText() gives the mark as U+2029, so it is chopped off and a newline put in its
    // place. The memo ends with an empty line after cherry, which is why apple lands on a line of
    // its own.
    cursor.insertText(moved.chopped(1) + QLatin1Char('\n'));
    click(f.saveme);
    QCOMPARE(f.List1->Items(), (QStringList{"banana", "cherry", "apple"}));
}

void TestMemoPad::linesTypedAtTheEndAreSaved()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.List1->SetItems({"one", "", "three"});
    f.memList1->click();
    f.memopad->setFocus();
    // The end of the text lies behind the mark of the last line, so typing there starts a new line
    // instead of making "threefour".
    f.memopad->SetSelStart(f.memopad->TextLength());
    QTest::keyClicks(f.memopad, QStringLiteral("four"));
    QTest::keyClick(f.memopad, Qt::Key_Return);
    QTest::keyClicks(f.memopad, QStringLiteral("five"));
    // No Return follows "five": a last line without a line break must be saved too.
    click(f.saveme);
    QCOMPARE(f.List1->Items(), (QStringList{"one", "", "three", "four", "five"}));
}

void TestMemoPad::sortAndSaveDropFormatting()
{
    // Pointers to members let both commands run the same steps, each in a fresh window with
    // freshly formatted text.
    for (TColorButton *TForm1::*command : {&TForm1::Sorter, &TForm1::saveme}) {
        MemoPadWindow w;
        TForm1 &f = *w.window();
        f.memopad->SetLines({"bold", "red"});
        f.memopad->SelectAll();
        f.memopad->SelAttributes().SetStyle(TFontStyle::Bold);
        f.memopad->SelAttributes().SetColor(0x0000FF);
        f.memopad->SetSelBackground(clYellow);
        click(f.*command);
        // Formats are read fragment by fragment; a block without text has no fragments and is
        // passed over.
        for (QTextBlock b = f.memopad->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // The property must be absent altogether. Comparing values would also accept text
                // explicitly set to normal weight, which is still formatting.
                QVERIFY(!format.hasProperty(QTextFormat::FontWeight));
                QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
                QVERIFY(!format.hasProperty(QTextFormat::BackgroundBrush));
            }
    }
}

void TestMemoPad::checkedListClickedAgainKeepsEdits()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.List1->SetItems({"one"});
    f.memList1->click();
    f.memopad->SetLines({"one", "edited"});
    // A checked radio button emits clicked again but not toggled. Reloading the list here would
    // throw away the line "edited".
    f.memList1->click();
    QCOMPARE(f.memopad->Lines(), (QStringList{"one", "edited"}));
    // List 2 was never filled, so choosing it empties the memo; the unsaved edits do not stay.
    f.memList2->click();
    QVERIFY(f.memopad->Lines().isEmpty());
}

void TestMemoPad::printWritesMemoAndOpensIt()
{
    // The empty memo is a case of its own: it still has to produce a file and open it.
    for (const QStringList &lines : {QStringList{"milk", "bread"}, QStringList{}}) {
        MemoPadWindow w;
        TForm1 &f = *w.window();
        f.memopad->SetLines(lines);
        click(f.Printme);
        QFile file(w.path("memopad.rtf"));
        // Opened without the Text flag, so line ends are not translated and the comparison is byte
        // for byte.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), f.memopad->SaveToStream());
        QCOMPARE(w.opened, QList<QUrl>{QUrl::fromLocalFile(w.path("memopad.rtf"))});
        QVERIFY(w.errors.isEmpty());
    }
}

void TestMemoPad::printWithoutWritableFileStartsNothing()
{
    MemoPadWindow w;
    // A directory with the file's name keeps the file from being created. The name is relative, so
    // this relies on the current directory being the folder that w.path() refers to.
    QVERIFY(QDir().mkdir("memopad.rtf"));
    w->memopad->SetLines({"milk"});
    click(w->Printme);
    // The count comes first because it ends the test on failure, before first() could be called on
    // an empty list.
    QCOMPARE(w.errors.size(), 1);
    QVERIFY2(w.errors.first().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(w.path("memopad.rtf"))),
             qPrintable(w.errors.first()));
    QVERIFY(w.opened.isEmpty());
}

QTEST_MAIN(TestMemoPad)
#include "tst_memopad.moc"
