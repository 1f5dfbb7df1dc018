// The colour button in a real X window, driven by real mouse and keyboard events from xdotool:
// what the X server actually delivers for clicks, double clicks, held buttons, Tab and Alt.
#include "controls/colorbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

using namespace ColorButton;

namespace {

// Runs xdotool while this process keeps handling its window's events.
void Xdo(const QStringList &args)
{
    QProcess xdo;
    xdo.start(QStringLiteral("xdotool"), args);
    while (!xdo.waitForFinished(5))
        QCoreApplication::processEvents();
    QTest::qWait(100);
}

QStringList At(const QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    return {"mousemove", QString::number(global.x()), QString::number(global.y())};
}

struct Window {
    QWidget top;
    QTabWidget *pages = new QTabWidget(&top);
    QWidget *front = new QWidget;
    QWidget *back = new QWidget;
    QLineEdit *edit = new QLineEdit(front);
    TColorButton *add = new TColorButton(front);
    TColorButton *load = new TColorButton(back);
    QVector<QString> events;

    Window()
    {
        top.setGeometry(0, 0, 600, 300);
        pages->setGeometry(0, 0, 600, 300);
        pages->addTab(front, QStringLiteral("front"));
        pages->addTab(back, QStringLiteral("back"));
        edit->setGeometry(10, 10, 200, 30);
        add->setGeometry(10, 60, 217, 81);
        add->SetCaption(QStringLiteral("&Add"));
        load->setGeometry(10, 60, 233, 81);
        load->SetCaption(QStringLiteral("&Load File"));
        for (TColorButton *b : {add, load}) {
            QObject::connect(b, &TColorButton::clicked, [this, b] { events << b->Caption() + " click"; });
            QObject::connect(b, &TColorButton::doubleClicked, [this, b] { events << b->Caption() + " double"; });
        }
        top.show();
    }
    bool Ready()
    {
        if (!QTest::qWaitForWindowExposed(&top))
            return false;
        Xdo(At(edit, {5, 5}) << "click" << "1");
        return QTest::qWaitFor([this] { return edit->hasFocus(); });
    }
};

} // namespace

class TestColorButtonX11 : public QObject {
    Q_OBJECT
private slots:
    void clickAndDoubleClick()
    {
        Window w;
        QVERIFY(w.Ready());
        Xdo(At(w.add, {50, 40}) << "click" << "1");
        QCOMPARE(w.events, (QVector<QString>{"&Add click"}));
        QVERIFY(w.edit->hasFocus());
        w.events.clear();
        // Far enough from the first click not to pair with it.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        Xdo(At(w.add, {50, 40}) << "click" << "--repeat" << "2" << "--delay" << "60" << "1");
        QCOMPARE(w.events, (QVector<QString>{"&Add click", "&Add double"}));
        QCOMPARE(w.add->State(), bsUp);
    }

    // Held down and released away: no click. A right button does not keep the mouse, so its
    // release away leaves the button down until a release over it.
    void releasesAway()
    {
        Window w;
        QVERIFY(w.Ready());
        Xdo(At(w.add, {50, 40}) << "mousedown" << "1");
        QCOMPARE(w.add->State(), bsDown);
        Xdo(At(w.add, {400, 40}) << "mouseup" << "1");
        QCOMPARE(w.add->State(), bsUp);
        Xdo(At(w.add, {50, 40}) << "mousedown" << "3");
        Xdo(At(w.add, {400, 40}) << "mouseup" << "3");
        QCOMPARE(w.add->State(), bsDown);
        Xdo(At(w.add, {50, 40}) << "click" << "2");
        QCOMPARE(w.add->State(), bsUp);
        QVERIFY(w.events.isEmpty());
    }

    // Tab brings the focus; Space clicks at its release. Alt+L clicks the button on the hidden
    // page, Alt+A the one on view.
    void keyboard()
    {
        Window w;
        QVERIFY(w.Ready());
        Xdo({"key", "Tab"});
        QVERIFY(w.add->hasFocus());
        Xdo({"keydown", "space"});
        QCOMPARE(w.add->State(), bsDown);
        QVERIFY(w.events.isEmpty());
        Xdo({"keyup", "space"});
        QCOMPARE(w.events, (QVector<QString>{"&Add click"}));
        Xdo({"key", "Return"});
        Xdo({"key", "alt+l"});
        Xdo({"key", "alt+a"});
        QCOMPARE(w.events, (QVector<QString>{"&Add click", "&Add click", "&Load File click", "&Add click"}));
    }

    // The X server repeats a held Space: a multi-state button turns over at every repeat and
    // clicks once, at the real release.
    void heldSpaceOnAToggle()
    {
        Window w;
        QVERIFY(w.Ready());
        w.add->SetStyle(DefaultButtonStyle.With(bsMultiState));
        w.add->setFocus(Qt::TabFocusReason);
        int presses = 0;
        QObject::connect(w.add, &TColorButton::keyDown, [&](int &, Qt::KeyboardModifiers) { ++presses; });
        Xdo({"keydown", "space"});
        QTest::qWait(900);
        Xdo({"keyup", "space"});
        QVERIFY2(presses > 2, "the key did not repeat");
        QCOMPARE(w.add->Value(), presses % 2 == 1);
        QCOMPARE(w.events, (QVector<QString>{"&Add click"}));
    }
};

QTEST_MAIN(TestColorButtonX11)
#include "tst_x11_colorbutton.moc"
