// The window's command buttons: the Add button as stored, in the theme colour, and its Alt+A
// accelerator working from whichever page is on view.
#include "support_window.h"

#include "controls/colorbutton.h"
#include "platform/listbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

void AltKey(QWidget *receiver, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString(QChar(key).toLower()));
    QApplication::sendEvent(receiver, &press);
}

} // namespace

class TestCommandButtons : public QObject {
    Q_OBJECT
private slots:
    void addButtonAsStored()
    {
        WindowFixture w;
        TColorButton *add = w->Inserter;
        QCOMPARE(add->geometry(), QRect(264, 586, 697, 38));
        QCOMPARE(add->Caption(), QStringLiteral("&Add"));
        QCOMPARE(add->BevelSize(), 6);
        QCOMPARE(add->Color(), ThemeColor);
        QCOMPARE(add->FontStyle(), ColorButton::fnNormal);
        QCOMPARE(add->Style(), ColorButton::DefaultButtonStyle);
        QVERIFY(add->TabStop());
        QVERIFY(add->isEnabled());
        QCOMPARE(add->State(), ColorButton::bsUp);
        QCOMPARE(add->font().pixelSize(), 16);
        QVERIFY(add->font().bold());
    }

    // Alt+A adds the typed text from the Lists page and from the Help page, where the button is
    // hidden.
    void altAAddsFromAnyPage()
    {
        WindowFixture w;
        w->show();
        w->Rlist1->setChecked(true);
        w->editor->setText(QStringLiteral("milk"));
        QVERIFY(!w->Inserter->isVisible());
        AltKey(w->PageControl1, Qt::Key_A);
        QCOMPARE(w->List1->Count(), 1);
        QCOMPARE(w->Caption(), QStringLiteral("milk"));

        w->PageControl1->setCurrentWidget(w->TabSheet2);
        w->editor->setFocus();
        AltKey(w->editor, Qt::Key_A);
        QCOMPARE(w->List1->Count(), 2);
        QCOMPARE(w->editor->text(), QStringLiteral("milk"));
    }
};

QTEST_MAIN(TestCommandButtons)
#include "tst_commandbuttons.moc"
