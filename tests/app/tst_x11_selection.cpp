// Input that arrives while an entry is being spoken waits for the speech to end and is then
// handled in order: a click and two arrow keys sent at once speak three entries one after another.
#include "support_voice.h"
#include "support_window.h"

#include "platform/listbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

class TestSelectionInput : public QObject {
    Q_OBJECT
private slots:
    void inputDuringSpeechIsHandledAfterItInOrder()
    {
        ScriptedVoices voices;
        voices.speakingMs = 700;
        WindowFixture w;
        w->show();
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        w->list4->SetItems({"one", "two", "three", "four"});
        w->sounder->click();

        const QPoint at = w->list4->viewport()->mapToGlobal(w->list4->visualRect(w->list4->model()->index(0, 0)).center());
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                                  "click", "1", "sleep", "0.2", "key", "Down", "Down"});
        QVERIFY(xdotool.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(voices.spoken().size(), 3, 10000);
        QTest::qWait(200);
        QCOMPARE(voices.calls, (QStringList{"voice 1", "rate 0", "volume 0", "speak one", "release 1",
                                            "voice 2", "rate 0", "volume 0", "speak two", "release 2",
                                            "voice 3", "rate 0", "volume 0", "speak three", "release 3"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("three"));
        QVERIFY(w.errors.isEmpty());
    }
};

QTEST_MAIN(TestSelectionInput)
#include "tst_x11_selection.moc"
