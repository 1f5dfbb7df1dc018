// The list box: index errors, scrolling at the end of a long list, what the user's clicks and keys
// select, and where the entries are painted.
#include "platform/listbox.h"
#include "platform/sysutils.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each entry's text is its own row number, so a test can tell from the text which row it reached.
QStringList numbered(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QString::number(i);
    return entries;
}

// A list box as the Lists page shows it.
struct ShownList {
    TListBox list;
    explicit ShownList(int count)
    {
        // Size, row height and entries are set before the list is shown, and the wait lets the
        // window appear first, because the viewport height and row rectangles read by the helpers
        // below depend on the final layout.
        list.resize(337, 257);
        // The same 23 is written out in pageRows() and in the click and paint tests, so all of
        // them have to change together.
        list.SetItemHeight(23);
        list.SetItems(numbered(count));
        list.show();
        (void)QTest::qWaitForWindowExposed(&list);
    }
    // Counts whole rows only: a viewport 255 pixels high gives 11, and the 2 pixels left over are
    // dropped.
    int pageRows() const { return list.viewport()->height() / 23; }
    // The point is in viewport coordinates. A row that is scrolled out of view gives a point
    // outside the viewport, so scroll to it before clicking there.
    QPoint centreOf(int row) const { return list.visualRect(list.model()->index(row, 0)).center(); }
};

} // namespace

// Every test builds its own list, so no selection or scroll position carries over. Qt Test runs a
// function once for each row of the function with the same name plus _data.
class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void indexOutsideTheEntriesIsAListError_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("below") << -1;
        QTest::newRow("one past the end") << 3;
    }
    void indexOutsideTheEntriesIsAListError()
    {
        QFETCH(int, index);
        TListBox list;
        list.SetItems({"a", "b", "c"});
        const QString message = QStringLiteral("List index out of bounds (%1)").arg(index);
        try {
            // Item has to throw here; if it returns, QFAIL on the next line ends the test.
            list.Item(index);
            QFAIL("Item did not throw");
        } catch (const EListError &e) {
            QCOMPARE(e.Message(), message);
        }
        try {
            list.Delete(index);
            QFAIL("Delete did not throw");
        } catch (const EListError &e) {
            QCOMPARE(e.Message(), message);
        }
        // A refused Delete must not have removed anything.
        QCOMPARE(list.Items(), (QStringList{"a", "b", "c"}));
    }

    void topIndexStopsWhereTheLastPageIsFull_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("expected"); // -1: the top of the last full page
        // Three entries fit on one page, so there is nothing to scroll and the request for 2
        // becomes 0.
        QTest::newRow("short list stays at the top") << 3 << 2 << 0;
        QTest::newRow("middle of a long list") << 1000000 << 500000 << 500000;
        QTest::newRow("last entry of a long list") << 1000000 << 999999 << -1;
        QTest::newRow("past the end") << 1000000 << 5000000 << -1;
        QTest::newRow("below zero") << 1000 << -7 << 0;
    }
    void topIndexStopsWhereTheLastPageIsFull()
    {
        QFETCH(int, count);
        QFETCH(int, request);
        QFETCH(int, expected);
        ShownList s(count);
        s.list.SetTopIndex(request);
        // The last allowed top index leaves a full page below it: with 11 rows to a page, 1000000
        // entries stop at 999989. It is worked out here because the viewport height is known only
        // once the list is shown.
        QCOMPARE(s.list.TopIndex(), expected < 0 ? count - s.pageRows() : expected);
    }

    void addingThenScrollingShowsTheNewLastEntry()
    {
        ShownList s(1000000);
        s.list.Add(QStringLiteral("new"));
        s.list.SetTopIndex(s.list.Count() - 1);
        // Rows count from zero, so the entry added to 1000000 others is row 1000000 and the count
        // is 1000001.
        const QModelIndex last = s.list.model()->index(1000000, 0);
        // The whole row has to be inside the viewport; a last row cut off at the bottom edge
        // fails.
        QVERIFY(s.list.viewport()->rect().contains(s.list.visualRect(last)));
        // Going from the row to a point and back must give the same row, even this far down the
        // list.
        QCOMPARE(s.list.indexAt(s.centreOf(1000000)), last);
        QCOMPARE(s.list.TopIndex(), 1000001 - s.pageRows());
    }

    void clickSelectsTheEntryUnderThePointer()
    {
        ShownList s(100);
        s.list.SetTopIndex(40);
        // The spy is in place before SetItemIndex, so the zero below shows that a selection made
        // by code is not reported as the user's.
        QSignalSpy user(&s.list, &TListBox::userSelectionChanged);
        s.list.SetItemIndex(41);
        QCOMPARE(user.count(), 0);
        // With row 40 at the top, row 43 is the fourth on screen and covers y 69 to 91.
        QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.centreOf(43));
        QCOMPARE(s.list.ItemIndex(), 43);
        QCOMPARE(user.count(), 1);
        // Below the last entry there is nothing to select.
        ShownList few(2);
        // Two entries end at y 46, and this click is at y 115. Nothing was selected before it, so
        // the index stays -1.
        QTest::mouseClick(few.list.viewport(), Qt::LeftButton, {}, QPoint(10, 23 * 5));
        QCOMPARE(few.list.ItemIndex(), -1);
    }

    void keysMoveTheSelection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to"); // -1: one page on from the start
        QTest::newRow("down") << 5 << int(Qt::Key_Down) << 6;
        QTest::newRow("up at the top stays") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("end") << 5 << int(Qt::Key_End) << 999;
        QTest::newRow("home") << 500 << int(Qt::Key_Home) << 0;
        QTest::newRow("page down") << 0 << int(Qt::Key_PageDown) << -1;
    }
    void keysMoveTheSelection()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        ShownList s(1000);
        s.list.setFocus();
        s.list.SetItemIndex(from);
        QSignalSpy user(&s.list, &TListBox::userSelectionChanged);
        QTest::keyClick(&s.list, Qt::Key(key));
        // Page Down from row 0 goes to the last row that is fully visible: row 10 when 11 rows
        // fit.
        const int expected = to < 0 ? s.pageRows() - 1 : to;
        QCOMPARE(s.list.ItemIndex(), expected);
        // A key that leaves the selection where it was, such as Up on row 0, must not emit the
        // signal.
        QCOMPARE(user.count(), expected == from ? 0 : 1);
        QVERIFY(s.list.viewport()->rect().contains(s.list.visualRect(s.list.model()->index(expected, 0))));
    }

    void keyDownHookCanKeepAKeyFromTheList()
    {
        ShownList s(10);
        s.list.setFocus();
        s.list.SetItemIndex(2);
        // The hook gets the key by reference, and setting it to 0 keeps it from the list. That
        // relies on a direct call, so the list sees the change before it acts on the key.
        connect(&s.list, &TListBox::keyDown, this, [](int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Down)
                key = 0;
        });
        QTest::keyClick(&s.list, Qt::Key_Down);
        QCOMPARE(s.list.ItemIndex(), 2);
        // Up is not touched by the hook and still moves the selection from 2 to 1.
        QTest::keyClick(&s.list, Qt::Key_Up);
        QCOMPARE(s.list.ItemIndex(), 1);
    }

    void screenReadersSeeTheEntriesAsAList()
    {
        ShownList s(1000000);
        s.list.SetTopIndex(500000);
        s.list.SetItemIndex(500002);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&s.list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 1000000);
        QAccessibleInterface *entry = list->child(500002);
        QCOMPARE(entry->role(), QAccessible::ListItem);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("500002"));
        QVERIFY(entry->state().selected);
        QVERIFY(!list->child(10)->state().selected);
        QVERIFY(list->child(10)->state().offscreen);
        // Compares pointers: asking for the same row again must return the same interface object.
        QCOMPARE(list->child(500002), entry);
        QCOMPARE(list->indexOfChild(entry), 500002);
        // childAt() and rect() work in screen coordinates, so viewport points are mapped to global
        // ones first.
        const QPoint centre = s.list.viewport()->mapToGlobal(s.centreOf(500003));
        QCOMPARE(list->indexOfChild(list->childAt(centre.x(), centre.y())), 500003);
        QVERIFY(entry->rect().contains(s.list.viewport()->mapToGlobal(s.centreOf(500002))));
        // New entries: the children follow the list, not what it held when first asked.
        s.list.SetItems({"milk", "bread"});
        QCOMPARE(list->childCount(), 2);
        QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("bread"));
        // A row past the new end gives a null child.
        QVERIFY(!list->child(2));
    }

    void paintsTheSelectedEntryInItsRow()
    {
        ShownList s(1000);
        s.list.SetTopIndex(600);
        s.list.SetItemIndex(603);
        const QImage image = s.list.viewport()->grab().toImage();
        // Right of the text, a row is the list's base colour unless it is selected.
        const QColor base = s.list.palette().color(QPalette::Base);
        const auto isHighlighted = [&](int y) { return image.pixelColor(image.width() - 10, y) != base; };
        // Row 603 is the fourth below top row 600 and covers y 69 to 91. The samples at 71 and 90
        // lie inside it, those at 67 and 94 in the rows next to it.
        QVERIFY(isHighlighted(3 * 23 + 2));
        QVERIFY(isHighlighted(4 * 23 - 2));
        QVERIFY(!isHighlighted(3 * 23 - 2));
        QVERIFY(!isHighlighted(4 * 23 + 2));
    }
};

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
