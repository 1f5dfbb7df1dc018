// The MemoPad page: editing a list as rich text, sorting and saving it back, printing.
#include "app/mainfrm.h"

#include "controls/colorbutton.h"
#include "platform/application.h"
#include "platform/collation.h"
#include "platform/listbox.h"
#include "platform/richedit.h"
#include "platform/shell.h"

#include <QRadioButton>

namespace {

const QString kMemoFile = QStringLiteral("memopad.rtf");

// The chosen list: the one whose radio button on the MemoPad page is checked, 0 for none.
int chosenList(const TForm1 &form)
{
    const QRadioButton *const choices[] = {form.memList1, form.memList2, form.memList3, form.memList4};
    for (int k = 1; k <= 4; ++k)
        if (choices[k - 1]->isChecked())
            return k;
    return 0;
}

// The memo's lines go through sortlist, sorted or as they stand, back into the memo as plain
// text and into the chosen list. Every line stays whole, however long.
void copyMemoThroughSortList(TForm1 &form, bool sorted)
{
    form.sortlist->SetItems(form.memopad->Lines());
    QStringList lines = form.sortlist->Items();
    if (sorted) {
        Collation::Sort(lines);
        form.sortlist->SetItems(lines);
    }
    form.memopad->SetLines(lines);
    if (TListBox *list = form.ListNumber(chosenList(form)))
        list->SetItems(lines);
}

} // namespace

void TForm1::memList1Click() { memopad->SetLines(List1->Items()); }
void TForm1::memList2Click() { memopad->SetLines(list2->Items()); }
void TForm1::memList3Click() { memopad->SetLines(list3->Items()); }
void TForm1::memList4Click() { memopad->SetLines(list4->Items()); }

void TForm1::SorterClick() { copyMemoThroughSortList(*this, true); }
void TForm1::savemeClick() { copyMemoThroughSortList(*this, false); }

void TForm1::PrintmeClick()
{
    memopad->SaveToFile(kMemoFile);
    // The desktop's rich-text editor opens the file; whether one starts is not ours to report.
    Shell::OpenDocument(kMemoFile);
}

void TForm1::ConnectMemoPadPage()
{
    using Application::Guarded;
    // A list is loaded when its button becomes checked, not when the checked one is clicked again,
    // which would throw the memo's edits away.
    connect(memList1, &QRadioButton::toggled, this, Guarded([this](bool on) { if (on) memList1Click(); }));
    connect(memList2, &QRadioButton::toggled, this, Guarded([this](bool on) { if (on) memList2Click(); }));
    connect(memList3, &QRadioButton::toggled, this, Guarded([this](bool on) { if (on) memList3Click(); }));
    connect(memList4, &QRadioButton::toggled, this, Guarded([this](bool on) { if (on) memList4Click(); }));
    connect(Sorter, &TColorButton::clicked, this, Guarded([this] { SorterClick(); }));
    connect(saveme, &TColorButton::clicked, this, Guarded([this] { savemeClick(); }));
    connect(Printme, &TColorButton::clicked, this, Guarded([this] { PrintmeClick(); }));
    ConnectFindPanel();
    ConnectMemoMenu();
}
