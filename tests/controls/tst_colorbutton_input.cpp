// The colour button's behaviour: state changes from mouse and keys, clicks, cancelled keys,
// accelerators across the window, property writes and exactly when they repaint.
#include "support_colorbutton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace ColorButton;

namespace {

const QPoint Inside(10, 10);
const QPoint Outside(300, 10);

// A shown window with a text box and one button, the button 100 x 40 at the top left.
struct Host {
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    TColorButton *button = new TColorButton(&window);
    int clicks = 0;
    int doubleClicks = 0;
    QVector<TButtonState> statesAtClick;

    Host()
    {
        window.resize(400, 200);
        button->setGeometry(0, 0, 100, 40);
        button->SetCaption(QStringLiteral("&Add"));
        edit->move(0, 100);
        QObject::connect(button, &TColorButton::clicked, [this] {
            ++clicks;
            statesAtClick.append(button->State());
        });
        QObject::connect(button, &TColorButton::doubleClicked, [this] { ++doubleClicks; });
        window.show();
    }
};

// Plays a script of input steps on a button: L, R, M name the mouse button; "p" press, "r"
// release over the button, "o" release away from it, "d" the double-click press, "m" a move away
// with the button held. "Sd", "Sa", "Su": Space down, auto-repeat, up; "Ed", "Eu": Enter.
void Play(TColorButton *button, const QString &script)
{
    const auto mouseButton = [](QChar c) {
        return c == 'L' ? Qt::LeftButton : c == 'R' ? Qt::RightButton : Qt::MiddleButton;
    };
    for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
        const QChar what = step[0], how = step[1];
        if (what == 'S' || what == 'E') {
            const Qt::Key key = what == 'S' ? Qt::Key_Space : Qt::Key_Return;
            if (how == 'd')
                KeyDown(button, key);
            else if (how == 'a')
                KeyRepeat(button, key);
            else
                KeyUp(button, key);
            continue;
        }
        const Qt::MouseButton mb = mouseButton(what);
        if (how == 'p')
            Press(button, mb, Inside);
        else if (how == 'd')
            DoubleClickPress(button, mb, Inside);
        else if (how == 'r')
            Release(button, mb, Inside);
        else if (how == 'o')
            Release(button, mb, Outside);
        else if (how == 'm')
            Move(button, mb, Outside);
    }
}

} // namespace

class TestColorButtonInput : public QObject {
    Q_OBJECT
private slots:
    void constructedWithItsDefaults()
    {
        TColorButton button;
        QCOMPARE(button.size(), QSize(75, 25));
        QCOMPARE(button.Alignment(), alMiddleCenter);
        QCOMPARE(button.BevelStyle(), bbRaised);
        QCOMPARE(button.BevelSize(), 2);
        QCOMPARE(button.Spacing(), 2);
        QCOMPARE(button.Style().Byte(), std::uint8_t(0x5A));
        QCOMPARE(button.FontStyle(), fnNormal);
        QCOMPARE(button.Color(), clBtnFace);
        QCOMPARE(button.State(), bsUp);
        QVERIFY(button.isEnabled());
        QVERIFY(button.TabStop());
        QVERIFY(button.Picture().isNull());
    }

    void inputScripts_data()
    {
        using States = QVector<TButtonState>;
        QTest::addColumn<bool>("multiState");
        QTest::addColumn<QString>("script");
        QTest::addColumn<TButtonState>("state");
        QTest::addColumn<States>("statesAtClick");
        QTest::addColumn<int>("doubleClicks");

        QTest::newRow("left press sinks") << false << "Lp" << bsDown << States{} << 0;
        QTest::newRow("left click, still down while it runs") << false << "Lp Lr" << bsUp << States{bsDown} << 0;
        QTest::newRow("press, move off, release: no click") << false << "Lp Lm Lo" << bsUp << States{} << 0;
        QTest::newRow("multi: press, move off, release keeps the toggle") << true << "Lp Lm Lo" << bsDown << States{} << 0;
        QTest::newRow("multi: left click toggles down") << true << "Lp Lr" << bsDown << States{bsDown} << 0;
        QTest::newRow("multi: second click toggles up") << true << "Lp Lr Lp Lr" << bsUp << States{bsDown, bsUp} << 0;
        QTest::newRow("right press sinks, no click") << false << "Rp Rr" << bsUp << States{} << 0;
        QTest::newRow("right release away leaves it down") << false << "Rp Ro" << bsDown << States{} << 0;
        QTest::newRow("...until a release over it") << false << "Rp Ro Lp Lr" << bsUp << States{bsDown} << 0;
        QTest::newRow("middle press sinks") << false << "Mp" << bsDown << States{} << 0;
        QTest::newRow("multi: right and middle toggle") << true << "Rp Rr Mp Mr Mp Mr" << bsDown << States{} << 0;
        QTest::newRow("double click: one click, one double click") << false << "Lp Lr Ld Lr" << bsUp << States{bsDown} << 1;
        QTest::newRow("multi: double click toggles twice") << true << "Lp Lr Ld Lr" << bsUp << States{bsDown} << 1;
        QTest::newRow("Space clicks at release, already up") << false << "Sd Su" << bsUp << States{bsUp} << 0;
        QTest::newRow("Space held down sinks") << false << "Sd Sa Sa" << bsDown << States{} << 0;
        QTest::newRow("multi: held Space toggles each repeat, clicks once") << true << "Sd Sa Sa Su" << bsDown << States{bsDown} << 0;
        QTest::newRow("multi: Space toggles") << true << "Sd Su Sd Su" << bsUp << States{bsDown, bsUp} << 0;
        QTest::newRow("Enter down does nothing") << false << "Ed" << bsUp << States{} << 0;
        QTest::newRow("Enter clicks without a press") << false << "Ed Eu" << bsUp << States{bsUp} << 0;
        QTest::newRow("multi: Enter always leaves it down") << true << "Eu Eu" << bsDown << States{bsDown, bsDown} << 0;
        QTest::newRow("multi: Enter after a toggle up") << true << "Lp Lr Lp Lr Eu" << bsDown << States{bsDown, bsUp, bsDown} << 0;
    }
    void inputScripts()
    {
        using States = QVector<TButtonState>;
        QFETCH(bool, multiState);
        QFETCH(QString, script);
        QFETCH(TButtonState, state);
        QFETCH(States, statesAtClick);
        QFETCH(int, doubleClicks);
        Host host;
        if (multiState)
            host.button->SetStyle(DefaultButtonStyle.With(bsMultiState));
        Play(host.button, script);
        QCOMPARE(host.button->State(), state);
        QCOMPARE(host.statesAtClick, statesAtClick);
        QCOMPARE(host.doubleClicks, doubleClicks);
    }

    // A key handler that zeroes the key keeps the button from acting on it.
    void cancelledKeys_data()
    {
        QTest::addColumn<bool>("cancelDown");
        QTest::addColumn<bool>("cancelUp");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<TButtonState>("state");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space down cancelled: no press, still clicks") << true << false << Qt::Key_Space << bsUp << 1;
        QTest::newRow("Space up cancelled: no click, stays down") << false << true << Qt::Key_Space << bsDown << 0;
        QTest::newRow("Enter up cancelled: no click") << false << true << Qt::Key_Return << bsUp << 0;
    }
    void cancelledKeys()
    {
        QFETCH(bool, cancelDown);
        QFETCH(bool, cancelUp);
        QFETCH(Qt::Key, key);
        QFETCH(TButtonState, state);
        QFETCH(int, clicks);
        Host host;
        int seenKey = -1;
        QObject::connect(host.button, &TColorButton::keyDown, [&](int &k, Qt::KeyboardModifiers) {
            seenKey = k;
            if (cancelDown)
                k = 0;
        });
        QObject::connect(host.button, &TColorButton::keyUp, [&](int &k, Qt::KeyboardModifiers) {
            if (cancelUp)
                k = 0;
        });
        KeyDown(host.button, key);
        QCOMPARE(seenKey, int(key));
        KeyUp(host.button, key);
        QCOMPARE(host.button->State(), state);
        QCOMPARE(host.clicks, clicks);
    }

    // The mouse events reach their handlers before the button acts, with the pointer's place.
    void mouseEventsComeFirst()
    {
        Host host;
        QVector<TButtonState> seen;
        QObject::connect(host.button, &TColorButton::mouseDown, [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            QCOMPARE(b, Qt::RightButton);
            QCOMPARE(QPoint(x, y), Inside);
            seen.append(host.button->State());
        });
        QObject::connect(host.button, &TColorButton::mouseUp, [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            seen.append(host.button->State());
        });
        Play(host.button, QStringLiteral("Rp Rr"));
        QCOMPARE(seen, (QVector<TButtonState>{bsUp, bsDown}));
    }

    void mousePressLeavesTheFocusWhereItWas()
    {
        Host host;
        host.window.activateWindow();
        host.edit->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return host.edit->hasFocus(); }));
        QTest::mouseClick(host.button, Qt::LeftButton, {}, Inside);
        QVERIFY(host.edit->hasFocus());
        QCOMPARE(host.clicks, 1);
    }

    // Alt with the accelerator clicks from anywhere in the window, hidden pages included; a
    // character typed on a focused button is offered the same way. The state never changes.
    void accelerators_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("speedKey");
        QTest::addColumn<bool>("onHiddenPage");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("clicks");
        const Qt::KeyboardModifiers alt = Qt::AltModifier, plain = Qt::NoModifier;
        QTest::newRow("Alt+A") << "&Add" << true << false << Qt::Key_A << alt << true;
        QTest::newRow("upper-case accelerator, Alt+V") << "Sa&Ve" << true << false << Qt::Key_V << alt << true;
        QTest::newRow("on a hidden page") << "&Load File" << true << true << Qt::Key_L << alt << true;
        QTest::newRow("without prefix processing still answers") << "&Add" << false << false << Qt::Key_A << alt << true;
        QTest::newRow("the last single & counts") << "&Sort &Find" << true << false << Qt::Key_F << alt << true;
        QTest::newRow("...not an earlier one") << "&Sort &Find" << true << false << Qt::Key_S << alt << false;
        QTest::newRow("&& is a literal ampersand") << "A&&B" << true << false << Qt::Key_B << alt << false;
        QTest::newRow("no & has no accelerator") << "Add" << true << false << Qt::Key_A << alt << false;
        QTest::newRow("another letter") << "&Add" << true << false << Qt::Key_S << alt << false;
        QTest::newRow("Ctrl+A is no accelerator") << "&Add" << true << false << Qt::Key_A << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("a plain letter in a text box stays there") << "&Add" << true << false << Qt::Key_A << plain << false;
    }
    void accelerators()
    {
        QFETCH(QString, caption);
        QFETCH(bool, speedKey);
        QFETCH(bool, onHiddenPage);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, clicks);
        QWidget window;
        auto *pages = new QTabWidget(&window);
        auto *front = new QWidget;
        auto *back = new QWidget;
        pages->addTab(front, QStringLiteral("front"));
        pages->addTab(back, QStringLiteral("back"));
        auto *edit = new QLineEdit(front);
        auto *button = new TColorButton(onHiddenPage ? back : front);
        button->move(0, 40);
        button->SetCaption(caption);
        if (!speedKey)
            button->SetStyle(button->Style().Without(bsSpeedKey));
        int clicked = 0;
        QObject::connect(button, &TColorButton::clicked, [&] { ++clicked; });
        window.show();
        QCOMPARE(button->isVisible(), !onHiddenPage);
        KeyDown(edit, key, modifiers);
        QCOMPARE(clicked, clicks ? 1 : 0);
        QCOMPARE(button->State(), bsUp);
        // A character that clicked goes no further.
        if (clicks)
            QVERIFY(edit->text().isEmpty());
    }

    void disabledButtonIgnoresItsAccelerator()
    {
        Host host;
        host.button->setEnabled(false);
        KeyDown(host.edit, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(host.clicks, 0);
        host.button->setEnabled(true);
        KeyDown(host.edit, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(host.clicks, 1);
    }

    // A button takes no characters: one typed on it goes to the window's buttons, unless a
    // keyPress handler swallows it.
    void characterTypedOnAButtonIsOffered()
    {
        Host host;
        auto *other = new TColorButton(&host.window);
        other->SetCaption(QStringLiteral("&Sort"));
        int otherClicks = 0;
        QObject::connect(other, &TColorButton::clicked, [&] { ++otherClicks; });
        other->show();
        KeyDown(host.button, Qt::Key_S);
        QCOMPARE(otherClicks, 1);
        QObject::connect(host.button, &TColorButton::keyPress, [](QChar &c) { c = QChar(); });
        KeyDown(host.button, Qt::Key_S);
        QCOMPARE(otherClicks, 1);
        QCOMPARE(host.clicks, 0);
    }

    // Each write that changes a value repaints the whole button once; BevelSize and Spacing are
    // corrected first, so writing the corrected current value repaints nothing. Color always does.
    void propertyWritesRepaint_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("readBack");
        QTest::addColumn<int>("repaints");
        QTest::newRow("BevelSize 0 becomes 1") << "BevelSize" << 0 << 1 << 1;
        QTest::newRow("BevelSize -5 becomes 1") << "BevelSize" << -5 << 1 << 1;
        QTest::newRow("BevelSize unchanged") << "BevelSize" << 2 << 2 << 0;
        QTest::newRow("BevelSize 7") << "BevelSize" << 7 << 7 << 1;
        QTest::newRow("Spacing -1 becomes 0") << "Spacing" << -1 << 0 << 1;
        QTest::newRow("Spacing unchanged") << "Spacing" << 2 << 2 << 0;
        QTest::newRow("Color unchanged still repaints") << "Color" << int(clBtnFace) << int(clBtnFace) << 1;
        QTest::newRow("Color") << "Color" << int(clSilver) << int(clSilver) << 1;
        QTest::newRow("Alignment unchanged") << "Alignment" << int(alMiddleCenter) << int(alMiddleCenter) << 0;
        QTest::newRow("Alignment") << "Alignment" << int(alTopLeft) << int(alTopLeft) << 1;
        QTest::newRow("BevelStyle") << "BevelStyle" << int(bbNone) << int(bbNone) << 1;
        QTest::newRow("FontStyle unchanged") << "FontStyle" << int(fnNormal) << int(fnNormal) << 0;
        QTest::newRow("Style") << "Style" << int(DefaultButtonStyle.With(bsMultiState).Byte()) << int(DefaultButtonStyle.With(bsMultiState).Byte()) << 1;
        QTest::newRow("Style unchanged") << "Style" << int(DefaultButtonStyle.Byte()) << int(DefaultButtonStyle.Byte()) << 0;
        QTest::newRow("Value without bsMultiState is ignored") << "Value" << 1 << 0 << 0;
    }
    void propertyWritesRepaint()
    {
        QFETCH(QString, write);
        QFETCH(int, value);
        QFETCH(int, readBack);
        QFETCH(int, repaints);
        Host host;
        TColorButton &b = *host.button;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        PaintCounter paints(&b);
        int read = 0;
        if (write == "BevelSize") {
            b.SetBevelSize(value);
            read = b.BevelSize();
        } else if (write == "Spacing") {
            b.SetSpacing(value);
            read = b.Spacing();
        } else if (write == "Color") {
            b.SetColor(TColor(value));
            read = int(b.Color());
        } else if (write == "Alignment") {
            b.SetAlignment(TAlignment(value));
            read = b.Alignment();
        } else if (write == "BevelStyle") {
            b.SetBevelStyle(TButtonBevel(value));
            read = b.BevelStyle();
        } else if (write == "FontStyle") {
            b.SetFontStyle(TFontStyle(value));
            read = b.FontStyle();
        } else if (write == "Style") {
            b.SetStyle(TButtonStyle::FromByte(std::uint8_t(value)));
            read = b.Style().Byte();
        } else if (write == "Value") {
            b.SetValue(value != 0);
            read = b.Value();
        }
        QCOMPARE(read, readBack);
        QCOMPARE(paints.count, repaints);
    }

    // Repaints happen at once, before the call returns, for input, focus and enabling too.
    void inputFocusAndEnablingRepaint()
    {
        Host host;
        TColorButton &b = *host.button;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.window.activateWindow();
        PaintCounter paints(&b);
        Press(&b, Qt::LeftButton, Inside);
        QCOMPARE(paints.count, 1);
        Release(&b, Qt::LeftButton, Inside);
        QCOMPARE(paints.count, 2);
        b.setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return paints.count == 3; }));
        // Disabling takes the focus away (one repaint) and changes the state (another).
        b.setEnabled(false);
        QCOMPARE(paints.count, 5);
        QCOMPARE(b.State(), bsDisabled);
        b.SetCaption(QStringLiteral("&Add"));
        QCOMPARE(paints.count, 5);
        b.SetCaption(QStringLiteral("&Other"));
        QCOMPARE(paints.count, 6);
        b.setFont(CrispCaptionFont());
        QCOMPARE(paints.count, 7);
        b.resize(120, 40);
        QCOMPARE(paints.count, 8);
    }

    // Writing Value works only with bsMultiState, also while disabled; the next paint of a
    // disabled button shows it disabled. Disabling and enabling brings a down toggle up.
    void multiStateValue()
    {
        TColorButton b;
        b.SetStyle(DefaultButtonStyle.With(bsMultiState));
        b.SetValue(true);
        QCOMPARE(b.State(), bsDown);
        b.setEnabled(false);
        QCOMPARE(b.State(), bsDisabled);
        b.SetValue(true);
        QCOMPARE(b.State(), bsDown);
        Render(b);
        QCOMPARE(b.State(), bsDisabled);
        b.setEnabled(true);
        QVERIFY(!b.Value());

        b.SetValue(true);
        b.setEnabled(false);
        b.setEnabled(true);
        QVERIFY(!b.Value());
    }

    // Loaded takes the state from Enabled, so a stored Value True comes up.
    void loadedTakesTheStateFromEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<TButtonState>("state");
        QTest::newRow("enabled") << true << bsUp;
        QTest::newRow("disabled") << false << bsDisabled;
    }
    void loadedTakesTheStateFromEnabled()
    {
        QFETCH(bool, enabled);
        QFETCH(TButtonState, state);
        TColorButton b;
        b.setEnabled(enabled);
        b.SetStyle(DefaultButtonStyle.With(bsMultiState));
        b.SetValue(true);
        b.Loaded();
        QCOMPARE(b.State(), state);
        QVERIFY(!b.Value());
    }

    // A button made in code and never loaded draws its bevel in the desktop's button shades; once
    // loaded or given a Color, the shades come from its face.
    void shadesFollowTheFaceOnlyWhenWrittenOrLoaded()
    {
        TColorButton b;
        b.resize(40, 30);
        const QImage fresh = Render(b);
        QCOMPARE(fresh.pixel(0, 15), toQColor(clBtnHighlight).rgb());
        QCOMPARE(fresh.pixel(39, 15), toQColor(clBtnShadow).rgb());
        b.Loaded();
        QCOMPARE(Render(b).pixel(0, 15), toQColor(LightenColor(clBtnFace)).rgb());
        b.SetColor(ThemeColor);
        const QImage themed = Render(b);
        QCOMPARE(themed.pixel(0, 15), qRgb(255, 255, 230));
        QCOMPARE(themed.pixel(39, 15), qRgb(155, 162, 102));
    }

    void autoSizeFitsThePictureAtTheNextPaint()
    {
        Host host;
        TColorButton &b = *host.button;
        b.SetStyle(DefaultButtonStyle.With(bsAutoSize));
        b.SetBevelSize(2);
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        b.Picture() = picture;
        QCOMPARE(b.size(), QSize(100, 40));
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        b.repaint();
        QCOMPARE(b.size(), QSize(36, 36));
        QCOMPARE(Render(b).pixel(2, 2), qRgb(255, 0, 0));
    }

    // A screen reader hears a push button named by its caption as shown.
    void accessibleAsAPushButton()
    {
        Host host;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(host.button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Add"));
        host.button->SetCaption(QStringLiteral("A&&B"));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("A&B"));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(host.clicks, 1);
        host.button->SetStyle(DefaultButtonStyle.With(bsMultiState));
        host.button->SetValue(true);
        QVERIFY(face->state().checkable && face->state().checked);
    }
};

QTEST_MAIN(TestColorButtonInput)
#include "tst_colorbutton_input.moc"
