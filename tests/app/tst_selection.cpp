// Selecting an entry: the caption, the clipboard and, with "Sound On", one voice per entry at the
// page's rate and volume.
#include "support_voice.h"
#include "support_window.h"

#include "controls/colorbutton.h"
#include "platform/datetime.h"
#include "platform/listbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

// The click goes to the viewport because an item view takes its mouse events there, and
// visualRect() gives its answer in viewport coordinates. The row has to be laid out and in view,
// so tests call showLists() and fill the list first.
void clickEntry(TListBox *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, item.center());
}

// The window shown on its Lists page, so that entries can be clicked.
void showLists(const WindowFixture &w)
{
    w->show();
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
}

// Sets the sliders after switching sound on. One test calls this twice and expects speech both
// times, so a second click on the sounder must leave sound on rather than toggle it.
void soundOn(const WindowFixture &w, int volume, int rate)
{
    w->sounder->click();
    w->vol->setValue(volume);
    w->rater->setValue(rate);
}

QString clipboard() { return QGuiApplication::clipboard()->text(); }

// The log expected of one voice, from creation to release. For example, oneVoice(2, 10, 80, "a3")
// gives "voice 2", "rate 10", "volume 80", "speak a3", "release 2". Joining two results with +
// therefore also demands that the first voice is released before the second is made.
QStringList oneVoice(int number, int rate, int volume, const QString &text)
{
    return {QStringLiteral("voice %1").arg(number), QStringLiteral("rate %1").arg(rate), QStringLiteral("volume %1").arg(volume),
            QStringLiteral("speak ") + text, QStringLiteral("release %1").arg(number)};
}

} // namespace

class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Locale and clock are fixed before any test runs, so the stamp in
        // aStampedEntryIsCopiedWhole() is the same on every machine and day.
        DateTime::SetSettings(FormatSettings::FromLocale(QLocale(QStringLiteral("en_US"))));
        DateTime::SetClock([] { return QDateTime(QDate(2026, 12, 30), QTime(15, 4, 5)); });
    }

    void soundOffShowsAndCopiesWithoutSpeaking_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("plain") << "milk";
        // The outer blanks and the tab would reveal trimming, and the emoji takes two QChars, so
        // cutting or converting by single units would show.
        QTest::newRow("blanks and symbols") << QString::fromUtf8("  «bread» & 日本 😀\t");
        // Longer than an edit box holds by default.
        QTest::newRow("40,000 characters") << QString(40000, QChar(u'x'));
    }
    void soundOffShowsAndCopiesWithoutSpeaking()
    {
        QFETCH(QString, entry);
        // Declared before the window, so it is destroyed after it and outlasts whatever the window
        // does while closing.
        ScriptedVoices voices;
        WindowFixture w;
        showLists(w);
        w->list2->SetItems({"first", entry, "last"});
        // The middle of three rows, so that picking a neighbour by mistake would give "first" or
        // "last".
        clickEntry(w->list2, 1);
        QCOMPARE(w->Caption(), entry);
        QCOMPARE(clipboard(), entry);
        QCOMPARE(voices.made, 0);
        QVERIFY(w.errors.isEmpty());
    }

    void soundOnSpeaksWithTheSlidersAtEachClick_data()
    {
        QTest::addColumn<int>("list");
        for (int k = 1; k <= 4; ++k)
            QTest::newRow(qPrintable(QStringLiteral("list %1").arg(k))) << k;
    }
    void soundOnSpeaksWithTheSlidersAtEachClick()
    {
        QFETCH(int, list);
        ScriptedVoices voices;
        WindowFixture w;
        showLists(w);
        for (int k = 1; k <= 4; ++k)
            w->ListNumber(k)->SetItems({QStringLiteral("a%1").arg(k), QStringLiteral("b%1").arg(k)});
        soundOn(w, 50, -5);
        clickEntry(w->ListNumber(list), 1);
        QCOMPARE(voices.calls, oneVoice(1, -5, 50, QStringLiteral("b%1").arg(list)));
        QCOMPARE(clipboard(), QStringLiteral("b%1").arg(list));

        // Always a different list from the first one: 1 gives 2, 3 gives 4, and 4 wraps round to
        // 1.
        const int next = list % 4 + 1;
        soundOn(w, 80, 10);
        clickEntry(w->ListNumber(next), 0);
        // The log keeps growing, so both voices are expected. For list 4 that is "b4" at rate -5
        // and volume 50, then "a1" at rate 10 and volume 80.
        QCOMPARE(voices.calls, oneVoice(1, -5, 50, QStringLiteral("b%1").arg(list)) + oneVoice(2, 10, 80, QStringLiteral("a%1").arg(next)));
        QCOMPARE(w->Caption(), QStringLiteral("a%1").arg(next));
    }

    void arrowKeysSpeakEveryEntryPassedInTurn()
    {
        ScriptedVoices voices;
        voices.speakingMs = 50;
        WindowFixture w;
        showLists(w);
        w->list3->SetItems({"one", "two", "three", "four"});
        soundOn(w, 100, 0);
        clickEntry(w->list3, 0);
        QTest::keyClick(w->list3, Qt::Key_Down);
        QTest::keyClick(w->list3, Qt::Key_Down);
        // Nothing waits between the last key and this comparison, so each entry must be spoken to
        // its end and its voice released before keyClick() returns.
        QCOMPARE(voices.calls, oneVoice(1, 0, 100, "one") + oneVoice(2, 0, 100, "two") + oneVoice(3, 0, 100, "three"));
        QCOMPARE(clipboard(), QStringLiteral("three"));
        QCOMPARE(w->Caption(), QStringLiteral("three"));
    }

    void aStampedEntryIsCopiedWhole()
    {
        ScriptedVoices voices;
        WindowFixture w;
        showLists(w);
        w->Rlist4->click();
        w->Dateandtime->click();
        w->editor->setText(QStringLiteral("milk"));
        w->Inserter->Click();
        // Puts another text into the caption, so that the check below passes only if the click
        // itself sets it.
        w->SetCaption(QStringLiteral("Lists"));
        clickEntry(w->list4, 0);
        QCOMPARE(clipboard(), QStringLiteral("milk Dec/30/2026 3:04:05 PM"));
        QCOMPARE(w->Caption(), QStringLiteral("milk Dec/30/2026 3:04:05 PM"));
    }

    void selectionChangesWithoutAnEntryOrByTheProgramDoNothing()
    {
        ScriptedVoices voices;
        WindowFixture w;
        showLists(w);
        w->List1->SetItems({"a", "b", "c"});
        soundOn(w, 50, 0);
        clickEntry(w->List1, 0);
        // Only the first click may speak; the log is compared with this copy once the other
        // selection changes are done.
        const QStringList afterClick = voices.calls;

        clickEntry(w->List1, 0, Qt::ControlModifier);   // deselects
        QCOMPARE(w->List1->ItemIndex(), -1);
        w->List1->SetItemIndex(2);
        QTest::keyClick(w->List1, Qt::Key_Delete);
        w->RadioButton1->click();                       // clears the list
        w->List1->SetItems({"x"});
        w->List1->SetItemIndex(0);

        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
        QCOMPARE(voices.calls, afterClick);
        // The caption and clipboard still hold the clicked entry, not the "c" or "x" that the
        // program selected later.
        QCOMPARE(w->Caption(), QStringLiteral("a"));
        QCOMPARE(clipboard(), QStringLiteral("a"));
    }

    void aFailingVoiceIsReportedAfterCaptionAndClipboard_data()
    {
        QTest::addColumn<QString>("noEngine");
        QTest::addColumn<QString>("engineError");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no engine") << "No text-to-speech engine is available, package: \"speech-dispatcher\"" << ""
                                   << "No text-to-speech engine is available, package: \"speech-dispatcher\"";
        // This message gains a full stop when shown, while the one above is shown unchanged.
        QTest::newRow("engine error") << "" << "Speech synthesizer failure" << "Speech synthesizer failure.";
    }
    void aFailingVoiceIsReportedAfterCaptionAndClipboard()
    {
        QFETCH(QString, noEngine);
        QFETCH(QString, engineError);
        QFETCH(QString, shown);
        ScriptedVoices voices;
        voices.noEngine = noEngine;
        voices.engineError = engineError;
        WindowFixture w;
        showLists(w);
        w->list2->SetItems({"bread"});
        soundOn(w, 50, 0);
        clickEntry(w->list2, 0);
        QCOMPARE(w.errors, QStringList{shown});
        QCOMPARE(w->Caption(), QStringLiteral("bread"));
        QCOMPARE(clipboard(), QStringLiteral("bread"));
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
