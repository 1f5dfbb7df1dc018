// The window as assistive tools and keyboard users meet it: the accessibility tree holds no
// interactive control without a name, and Tab alone reaches every control on every page.
#include "support_window.h"

#include "controls/colorbutton.h"
#include "platform/listbox.h"
#include "platform/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

namespace {

// The role list catches controls that take no focus themselves, such as a page tab; anything
// focusable counts whatever its role.
bool interactive(const QAccessibleInterface *node)
{
    static const QSet<QAccessible::Role> roles = {
        QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::List, QAccessible::Slider, QAccessible::SpinBox,
        QAccessible::PageTab, QAccessible::MenuItem};
    return node->state().focusable || roles.contains(node->role());
}

// Gives a failure message enough to find a nameless control: class, role number and screen
// rectangle. Nodes without a QObject behind them show "?" as their class.
QString describe(const QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QRect r = node->rect();
    return QStringLiteral("%1 (role %2) at %3,%4 %5x%6")
        .arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("?"))
        .arg(int(node->role())).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Walks the tree depth first and skips children that come back null. A name made only of blanks
// counts as missing. The visited count lets the caller tell a clean tree from one that was barely
// walked.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int &visited)
{
    ++visited;
    if (interactive(node) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            collectUnnamed(child, unnamed, visited);
}

// Translates the control's corner into page coordinates and asks whether any part of it overlaps
// the page. One shared pixel is enough, while a control placed wholly left of the page, say at x
// -500 with width 100, fails. The page has to be an ancestor of the control for mapTo to work.
bool onPage(QWidget *control, QWidget *page)
{
    return QRect(QPoint(), page->size()).intersects(QRect(control->mapTo(page, QPoint()), control->size()));
}

// The controls of a page a keyboard user must be able to reach.
QList<QWidget *> tabStops(QWidget *page)
{
    QList<QWidget *> stops;
    // TabFocus is a single bit of the focus policy, so strong and wheel focus pass too. Widgets
    // with a focus proxy are left out because the proxy gets the focus in their place and they
    // would always look missed.
    for (QWidget *w : page->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled() && !w->focusProxy() && onPage(w, page))
            stops << w;
    return stops;
}

// Exclusive radio buttons take turns on one Tab stop; the arrow keys move between them.
bool reachedThroughItsGroup(QWidget *control, const QSet<QWidget *> &reached)
{
    // Auto-exclusive buttons with the same parent form one group, so only direct children of that
    // parent are searched. If Tab landed on one of four such buttons, the other three count as
    // reached.
    auto *radio = qobject_cast<QRadioButton *>(control);
    if (!radio || !radio->autoExclusive())
        return false;
    for (QRadioButton *sibling : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (reached.contains(sibling))
            return true;
    return false;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyInteractiveControlHasAName()
    {
        WindowFixture window;
        // Hidden controls count too: the find panel shows on demand.
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.window());
        QVERIFY(root);
        QStringList unnamed;
        int visited = 0;
        collectUnnamed(root, unnamed, visited);
        // Without this floor a tree that ended at the window itself would pass with nothing
        // checked.
        QVERIFY2(visited > 40, qPrintable(QString::number(visited)));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String("\n"))));
    }

    // The names are compared exactly, so the trailing blank of "Add Date " belongs to the expected
    // value.
    void namesComeFromCaptionHintOrListNumber_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("list 1") << "List1" << "List 1";
        QTest::newRow("list 4") << "list4" << "List 4";
        QTest::newRow("edit box, by its hint") << "editor" << "Type in Text Here";
        QTest::newRow("radio button, by its caption") << "Adddate" << "Add Date ";
        QTest::newRow("command button, without its accelerator mark") << "Inserter" << "Add";
    }
    void namesComeFromCaptionHintOrListNumber()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowFixture window;
        const QHash<QString, QWidget *> controls = {
            {"List1", static_cast<QWidget *>(window->List1)}, {"list4", window->list4}, {"editor", window->editor},
            {"Adddate", window->Adddate}, {"Inserter", window->Inserter}};
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(controls.value(control));
        // A control name missing from the table above gives a null widget and stops here.
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // ... and never puts the focus where the user cannot see it (the off-screen clipboard carrier).
    void tabReachesEveryControlOnEveryPage()
    {
        WindowFixture window;
        window->show();
        // Only an active window has a focus widget, and the loop below follows that widget.
        QVERIFY(QTest::qWaitForWindowActive(window.window()));
        QTabWidget *pages = window->PageControl1;
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QWidget *page = pages->widget(i);
            // The find panel counts as it is when open.
            if (page == window->TabSheet3)
                window->FinderClick();
            const QList<QWidget *> stops = tabStops(page);
            if (page == window->TabSheet3)
                QVERIFY(stops.contains(window->ed) && stops.contains(window->cancel));
            QSet<QWidget *> reached;
            // One round of Tab visits a widget at most once, so twice the number of widgets covers
            // a full round from wherever the focus starts.
            for (int press = 0; press < 2 * window.window()->findChildren<QWidget *>().size(); ++press) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.window(), Qt::Key_Tab);
                QWidget *focus = QApplication::focusWidget();
                // The tab bar is asked about first because it lies outside the page, where onPage
                // cannot judge it.
                QVERIFY2(focus && (focus == pages->tabBar() || onPage(focus, page)),
                         focus ? focus->metaObject()->className() : "no focus");
                reached << focus;
            }
            QStringList missed;
            for (QWidget *stop : stops)
                if (!reached.contains(stop) && !reachedThroughItsGroup(stop, reached))
                    missed << QStringLiteral("%1 %2").arg(QLatin1String(stop->metaObject()->className()), QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name));
            QVERIFY2(missed.isEmpty(), qPrintable(pages->tabText(i) + QLatin1String(": ") + missed.join(QLatin1String(", "))));
        }
    }

};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
