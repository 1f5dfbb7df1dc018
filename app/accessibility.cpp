#include "app/accessibility.h"

#include "app/mainfrm.h"
#include "controls/creditsformat.h"
#include "controls/gradlabl.h"
#include "controls/scrollingcredits.h"
#include "platform/combobox.h"
#include "platform/listbox.h"
#include "platform/richedit.h"
#include "platform/widgets.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextEdit>
#include <QTabWidget>
#include <utility>

namespace {

void name(QWidget *control, const QString &accessibleName)
{
    // Controls of pages not built (yet) are null.
    if (control)
        control->setAccessibleName(accessibleName);
}

// The scrolling help text cannot be read by a screen reader as it moves; its description holds
// the whole text, without the formatting codes and the blank spacer lines.
QString helpTextAsRead(const TScrollingCredits *credits)
{
    QStringList lines;
    for (const QString &line : credits->Credits()) {
        const QString text = ParseCreditLine(line).text.trimmed();
        if (!text.isEmpty())
            lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

void describeHelpPage(TForm1 *form)
{
    if (form->title)
        name(form->title, form->title->Caption().trimmed());
    if (form->helper) {
        name(form->helper, QStringLiteral("Help"));
        form->helper->setAccessibleDescription(helpTextAsRead(form->helper));
    }
}

void describeListsPage(TForm1 *form)
{
    for (int k = 1; k <= 4; ++k)
        name(form->ListNumber(k), QStringLiteral("List %1").arg(k));
    // The carrier sits outside the window; Tab would otherwise lose the focus in it.
    if (form->hold) {
        name(form->hold, QStringLiteral("Clipboard"));
        form->hold->setFocusPolicy(Qt::NoFocus);
    }
}

void describeMemoPadPage(TForm1 *form)
{
    name(form->memopad, QStringLiteral("MemoPad"));
    name(form->keeper, QStringLiteral("Memo backup"));
    name(form->sortlist, QStringLiteral("Sorted lines"));
    name(form->newp, QStringLiteral("Find"));
    name(form->ed, QStringLiteral("Find what"));
    name(form->combo, QStringLiteral("Search history"));
    // The combo box's own edit field and drop-down list are controls of their own to a reader.
    if (form->combo) {
        name(form->combo->view(), QStringLiteral("Search history"));
        name(form->combo->lineEdit(), QStringLiteral("Search history"));
    }
}

void describeLoadFilePage(TForm1 *form)
{
    name(form->vol, QStringLiteral("Volume"));
    name(form->rater, QStringLiteral("Rate"));
    name(form->configer, QStringLiteral("Voice settings"));
}

// A control that has neither a caption of its own nor a name given above is named by its hint,
// its lines joined into one (the hint of the edit box: "Type in Text Here").
void nameUnnamedByHint(QWidget *root)
{
    for (QWidget *control : root->findChildren<QWidget *>()) {
        if (control->toolTip().isEmpty() || !control->accessibleName().isEmpty())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible && accessible->text(QAccessible::Name).isEmpty())
            control->setAccessibleName(control->toolTip().simplified());
    }
}

// The memos take Tab as a move to the next control, as the window's framework had its memos do;
// a Tab typed into them would otherwise trap the keyboard there.
void letTabLeaveTextEdits(QWidget *root)
{
    for (QTextEdit *edit : root->findChildren<QTextEdit *>())
        edit->setTabChangesFocus(true);
    for (QPlainTextEdit *edit : root->findChildren<QPlainTextEdit *>())
        edit->setTabChangesFocus(true);
}

} // namespace

void MakeAccessible(TForm1 *form)
{
    name(form->PageControl1, QStringLiteral("Pages"));
    for (int i = 0; i < form->PageControl1->count(); ++i)
        name(form->PageControl1->widget(i), form->PageControl1->tabText(i));
    describeHelpPage(form);
    describeListsPage(form);
    describeMemoPadPage(form);
    describeLoadFilePage(form);
    nameUnnamedByHint(form);
    letTabLeaveTextEdits(form);
}
