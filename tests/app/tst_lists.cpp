// The Lists page: adding with every stamp choice, deleting and clearing.
#include "support_window.h"

#include "controls/colorbutton.h"
#include "platform/datetime.h"
#include "platform/listbox.h"
#include "platform/widgets.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

class TestLists : public QObject {
    Q_OBJECT

    static void pick(QRadioButton *button) { button->click(); }

private slots:
    // Runs once before all tests. The fixed clock and the US locale make every stamp predictable:
    // 15:04:05 on 30 December 2026 has to come out as "Dec/30/2026" and "3:04:05 PM".
    void initTestCase()
    {
        DateTime::SetSettings(FormatSettings::FromLocale(QLocale(QStringLiteral("en_US"))));
        DateTime::SetClock([] { return QDateTime(QDate(2026, 12, 30), QTime(15, 4, 5)); });
    }

    void addAppendsWithTheChosenStamp_data()
    {
        // stamp: 0 "Add Date and Time", 1 "Add Date ", 2 "Add Time", 3 "Add None"
        QTest::addColumn<int>("list");
        // The list numbers count from 1 and the stamp numbers from 0, so the row "date" means
        // Rlist2 with stamps[1], which is Adddate.
        QTest::addColumn<int>("stamp");
        QTest::addColumn<QString>("entry");
        QTest::newRow("date") << 2 << 1 << "milk Dec/30/2026";
        QTest::newRow("time") << 1 << 2 << "milk 3:04:05 PM";
        QTest::newRow("date then time") << 3 << 0 << "milk Dec/30/2026 3:04:05 PM";
        QTest::newRow("none") << 4 << 3 << "milk";
    }
    void addAppendsWithTheChosenStamp()
    {
        QFETCH(int, list);
        QFETCH(int, stamp);
        QFETCH(QString, entry);
        WindowFixture w;
        QRadioButton *const targets[] = {w->Rlist1, w->Rlist2, w->Rlist3, w->Rlist4};
        QRadioButton *const stamps[] = {w->Dateandtime, w->Adddate, w->Addtime, w->Neither};
        pick(targets[list - 1]);
        pick(stamps[stamp]);
        // An entry already in the list shows that adding appends and does not replace.
        w->ListNumber(list)->Add(QStringLiteral("older"));
        w->editor->setText(QStringLiteral("milk"));
        w->Inserter->Click();
        QCOMPARE(w->ListNumber(list)->Items(), (QStringList{"older", entry}));
        QCOMPARE(w->Caption(), entry);
        QCOMPARE(w->editor->text(), QStringLiteral("milk"));
        for (int k = 1; k <= 4; ++k)
            if (k != list)
                QCOMPARE(w->ListNumber(k)->Count(), 0);
    }

    void addWithoutStampChoiceKeepsTheText()
    {
        WindowFixture w;
        // Clicking a checked exclusive radio button leaves it checked, so the state without any
        // stamp choice needs this helper.
        Uncheck(w->Neither);
        pick(w->Rlist1);
        w->editor->setText(QStringLiteral("milk"));
        w->Inserter->Click();
        QCOMPARE(w->List1->Items(), QStringList{"milk"});
    }

    void addDoesNothingWithoutTextOrTarget()
    {
        // Two halves: first text without a target list, then a target list without text.
        WindowFixture w;
        w->editor->setText(QStringLiteral("milk"));
        w->Inserter->Click();
        pick(w->Rlist2);
        w->editor->clear();
        w->Inserter->Click();
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(w->ListNumber(k)->Count(), 0);
        // A successful add would have put the entry into the caption.
        QCOMPARE(w->Caption(), QStringLiteral("Help"));
    }

    void addKeepsAnyTextExactlyAndAllowsDuplicates()
    {
        WindowFixture w;
        pick(w->Rlist1);
        // Blanks at both ends, a tab, a character outside the 16-bit range, markup and great
        // length: trimming, decoding or cutting would each change the comparison.
        const QString text = QString::fromUtf8("  日本語 😀 \t&amp; ") + QString(5000, QChar(u'z'));
        w->editor->setText(text);
        w->Inserter->Click();
        w->Inserter->Click();
        QCOMPARE(w->List1->Items(), (QStringList{text, text}));
    }

    void addScrollsTheNewEntryIntoView()
    {
        WindowFixture w;
        w->show();
        QStringList many;
        for (int i = 0; i < 100000; ++i)
            many << QString::number(i);
        w->List1->SetItems(many);
        pick(w->Rlist1);
        w->editor->setText(QStringLiteral("last"));
        w->Inserter->Click();
        // The old entries take rows 0 to 99999, so the new one is row 100000. The check is
        // repeated for a while because the view may scroll only once events are processed.
        QTRY_VERIFY(w->List1->viewport()->rect().contains(w->List1->visualRect(w->List1->model()->index(100000, 0))));
        QVERIFY(w->List1->TopIndex() > 99980);
    }

    void deleteKeyRemovesTheSelectedEntryOnly()
    {
        WindowFixture w;
        w->show();
        w->list3->SetItems({"a", "b", "c"});
        w->list3->setFocus();
        // Nothing is selected yet, so this press must leave all three entries.
        QTest::keyClick(w->list3, Qt::Key_Delete);
        QCOMPARE(w->list3->Count(), 3);
        w->list3->SetItemIndex(1);
        QTest::keyClick(w->list3, Qt::Key_Delete);
        QCOMPARE(w->list3->Items(), (QStringList{"a", "c"}));
        QCOMPARE(w->list3->ItemIndex(), -1);
        // Removing "b" moved "c" up to row 1. As the selection was cleared as well, a repeated
        // press must not take "c" with it.
        QTest::keyClick(w->list3, Qt::Key_Delete);
        QCOMPARE(w->list3->Items(), (QStringList{"a", "c"}));
        QVERIFY(w.errors.isEmpty());
    }

    void clearSwitchEmptiesAtOnceAndUnchecks()
    {
        WindowFixture w;
        w->list3->SetItems({"a", "b"});
        w->list4->SetItems({"keep"});
        // The second round proves the switch works again after unchecking itself; "again" gives it
        // something to clear.
        for (int twice = 0; twice < 2; ++twice) {
            w->RadioButton3->click();
            QCOMPARE(w->list3->Count(), 0);
            QVERIFY(!w->RadioButton3->isChecked());
            w->list3->Add(QStringLiteral("again"));
        }
        QCOMPARE(w->list4->Items(), QStringList{"keep"});
    }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
