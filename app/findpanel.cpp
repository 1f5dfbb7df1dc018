// The find panel over the memo: Find Next from the end of the selection, and the sorted history
// of searched texts.
#include "app/mainfrm.h"

#include "controls/colorbutton.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "platform/dragmove.h"
#include "platform/mousehook.h"
#include "platform/richedit.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

namespace {

// With nothing selected the search starts again at the top; the caret alone does not count.
int searchStart(const TRichEdit &memo)
{
    return memo.SelLength() > 0 ? memo.SelStart() + memo.SelLength() : 0;
}

void selectFound(TRichEdit &memo, int position, int length)
{
    memo.setFocus();
    memo.SetSelStart(position);
    memo.SetSelLength(length);
    QApplication::beep();
    memo.ScrollCaretIntoView();
}

// A text searched since its last edit enters the history once; one already there, compared
// letter case and all, leaves the search counted as unrecorded.
void recordInHistory(TForm1 &form, const QString &text)
{
    if (!form.simples)
        return;
    if (form.combo->IndexOf(text) >= 0)
        return;
    if (!text.isEmpty())
        form.combo->Add(text);
    form.simples = false;
}

} // namespace

void TForm1::FinderClick() { newp->show(); }
void TForm1::cancelClick() { newp->hide(); }

void TForm1::newpMouseDown(Qt::MouseButton, int x, int y) { DragMove(newp, QPoint(x, y)); }

void TForm1::edChange()
{
    if (ed->text().isEmpty())
        return;
    findme->setEnabled(true);
    simples = true;
}

void TForm1::FindDialog1Find()
{
    memopad->setFocus();
    FindDialog1FindText = ed->text();
    const int start = searchStart(*memopad);
    const int found = memopad->FindText(FindDialog1FindText, start, memopad->TextLength() - start);
    if (found >= 0)
        selectFound(*memopad, found, int(FindDialog1FindText.size()));
    recordInHistory(*this, FindDialog1FindText);
}

void TForm1::comboClick()
{
    if (combo->ItemIndex() >= 0)
        ed->setText(combo->itemText(combo->ItemIndex()));
}

void TForm1::comboKeyDown(int &key)
{
    if (key == Qt::Key_Delete)
        combo->Delete(combo->ItemIndex());
}

void TForm1::ConnectFindPanel()
{
    using Application::Guarded;
    connect(Finder, &TColorButton::clicked, this, Guarded([this] { FinderClick(); }));
    connect(cancel, &QToolButton::clicked, this, Guarded([this] { cancelClick(); }));
    connect(findme, &QToolButton::clicked, this, Guarded([this] { FindDialog1Find(); }));
    connect(ed, &QLineEdit::textChanged, this, Guarded([this] { edChange(); }));
    connect(combo, &QComboBox::activated, this, Guarded([this] { comboClick(); }));
    connect(combo, &TComboBox::keyDown, this, Guarded([this](int &key) { comboKeyDown(key); }));
    OnMouseDown(newp, Guarded([this](Qt::MouseButton button, const QPoint &at) { newpMouseDown(button, at.x(), at.y()); }));
}
