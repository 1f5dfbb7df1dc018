// The Lists page: composing and adding entries, deleting and clearing.
#include "app/mainfrm.h"

#include "controls/colorbutton.h"
#include "platform/application.h"
#include "platform/datetime.h"
#include "platform/listbox.h"
#include "platform/widgets.h"

#include <QLineEdit>
#include <QRadioButton>

// Returns the text followed by the chosen stamp. The first of Dateandtime, Adddate and Addtime
// found checked decides it, and the date stands before the time when both are added.
QString TForm1::ComposeEntry(const QString &text) const
{
    // Both parts come from one reading of the clock, so an entry made around midnight cannot pair
    // one day's date with the next day's time. Each part brings its own leading space.
    const QDateTime now = DateTime::Now();
    const QString timePart = QLatin1Char(' ') + DateTime::FormatLongTime(now.time());
    const QString datePart = QLatin1Char(' ') + DateTime::FormatDate(DateTime::ShortDateFormat(), now.date());
    if (Dateandtime->isChecked())
        return text + datePart + timePart;
    if (Adddate->isChecked())
        return text + datePart;
    if (Addtime->isChecked())
        return text + timePart;
    // "Add None", and also no stamp choice at all: the text alone, never an empty entry.
    return text;
}

void TForm1::InserterClick()
{
    const QString text = editor->text();
    if (text.isEmpty())
        return;
    const QString entry = ComposeEntry(text);
    QRadioButton *const targets[] = {Rlist1, Rlist2, Rlist3, Rlist4};
    // k counts from 1 for ListNumber while the array counts from 0: with Rlist3 checked, k = 3
    // tests targets[2] and fills list3. With no target checked, nothing is added.
    for (int k = 1; k <= 4; ++k) {
        if (!targets[k - 1]->isChecked())
            continue;
        TListBox *list = ListNumber(k);
        list->Add(entry);
        // Brings the new last entry into view: with 12 entries the top index asked for is 11.
        list->SetTopIndex(list->Count() - 1);
        SetCaption(entry);
    }
}

void TForm1::DeleteSelectedEntry(TListBox *list, int &key)
{
    // A negative index names no entry, so it must be ruled out before Delete gets it.
    if (key != Qt::Key_Delete || list->ItemIndex() < 0)
        return;
    list->Delete(list->ItemIndex());
}

void TForm1::List1KeyDown(int &key) { DeleteSelectedEntry(List1, key); }
void TForm1::list2KeyDown(int &key) { DeleteSelectedEntry(list2, key); }
void TForm1::list3KeyDown(int &key) { DeleteSelectedEntry(list3, key); }
void TForm1::list4KeyDown(int &key) { DeleteSelectedEntry(list4, key); }

void TForm1::ClearList(TListBox *list, QRadioButton *clearSwitch)
{
    list->Clear();
    // In Qt, setChecked(false) leaves the checked button of an auto-exclusive group checked, hence
    // the helper; the switch then behaves like a push button.
    Uncheck(clearSwitch);
}

void TForm1::RadioButton1Click() { ClearList(List1, RadioButton1); }
void TForm1::RadioButton2Click() { ClearList(list2, RadioButton2); }
void TForm1::RadioButton3Click() { ClearList(list3, RadioButton3); }
void TForm1::RadioButton4Click() { ClearList(list4, RadioButton4); }

void TForm1::ConnectListsPage()
{
    using Application::Guarded;
    connect(Inserter, &TColorButton::clicked, this, Guarded([this] { InserterClick(); }));
    connect(List1, &TListBox::keyDown, this, Guarded([this](int &key) { List1KeyDown(key); }));
    connect(list2, &TListBox::keyDown, this, Guarded([this](int &key) { list2KeyDown(key); }));
    connect(list3, &TListBox::keyDown, this, Guarded([this](int &key) { list3KeyDown(key); }));
    connect(list4, &TListBox::keyDown, this, Guarded([this](int &key) { list4KeyDown(key); }));
    // The switches listen to clicked, which a change made by the program does not emit, so the
    // unchecking in ClearList does not clear the list again.
    connect(RadioButton1, &QRadioButton::clicked, this, Guarded([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, Guarded([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, Guarded([this] { RadioButton3Click(); }));
    connect(RadioButton4, &QRadioButton::clicked, this, Guarded([this] { RadioButton4Click(); }));
    connect(List1, &TListBox::userSelectionChanged, this, Guarded([this] { List1Click(); }));
    connect(list2, &TListBox::userSelectionChanged, this, Guarded([this] { list2Click(); }));
    connect(list3, &TListBox::userSelectionChanged, this, Guarded([this] { list3Click(); }));
    connect(list4, &TListBox::userSelectionChanged, this, Guarded([this] { list4Click(); }));
}
