// The memo's popup menu (clipboard, delete, highlight, select all, font, backup), and the typing
// format that every key press resets.
#include "app/mainfrm.h"

#include "platform/application.h"
#include "platform/colordialog.h"
#include "platform/fontdialog.h"
#include "platform/richedit.h"

#include <QAction>

namespace {

// Each menu handler puts a message in the caption and acts on memopad, mostly on its current
// selection. The font and colour handlers take their values from the shared dialogs fonter and
// colours, while keeper holds the backup copy of the memo. ConnectMemoMenu ties these handlers to
// their signals when ConnectMemoPadPage sets up the page.
const QString kTypingFace = QStringLiteral("Arial Black");
constexpr int kTypingSize = 12;

// Shared by Font1Click and fonterApply, so both format the selection alike. The setters act
// through the attributes object, with no step that hands it back to the memo.
void applyToSelection(TRichEdit &memo, const TDialogFont &font)
{
    TTextAttributes selection = memo.SelAttributes();
    selection.SetSize(font.size);
    selection.SetName(font.name);
    selection.SetStyle(font.style);
    selection.SetColor(font.color);
}

} // namespace

void TForm1::Cut1Click()
{
    SetCaption(QStringLiteral("Cut Selected Text to Clipboard"));
    memopad->CutToClipboard();
}

void TForm1::Copy1Click()
{
    SetCaption(QStringLiteral("Copy Selected Text to Clipboard"));
    memopad->CopyToClipboard();
}

void TForm1::Paste1Click()
{
    // Set before the paste, while the text about to be replaced is still selected.
    memopad->SetSelBackground(clWhite);
    memopad->PasteFromClipboard();
    SetCaption(QStringLiteral("Paste Text from Clipboard"));
}

void TForm1::Erase1Click()
{
    memopad->SetSelBackground(clWhite);
    memopad->ClearSelection();
    // With the selection gone, these attributes belong to the caret and so to the text typed next.
    // The style is not reset here.
    TTextAttributes typing = memopad->SelAttributes();
    typing.SetSize(kTypingSize);
    typing.SetColor(clBlack);
    typing.SetName(kTypingFace);
    memopad->ClearSelection();
    SetCaption(QStringLiteral("Delete Selected Text"));
}

// Cancelling the dialog still colours the selection, with the last confirmed colour.
void TForm1::Editor1Click()
{
    SetCaption(QStringLiteral("Highlight Selected Text with Background Colour"));
    colours->Execute();
    memopad->SetSelBackground(colours->Color());
}

void TForm1::Speak1Click()
{
    SetCaption(QStringLiteral("Select All Text in Memo"));
    memopad->SelectAll();
}

// As with the colour, a cancelled dialog still gives the selection the font the dialog holds.
void TForm1::Font1Click()
{
    SetCaption(QStringLiteral("Modify Font Attributes"));
    fonter->Execute();
    applyToSelection(*memopad, fonter->Font());
}

// Runs on the dialog's applied signal, so a font can be tried on the selection before Execute
// returns to Font1Click.
void TForm1::fonterApply() { applyToSelection(*memopad, fonter->Font()); }

void TForm1::SaveMemo1Click()
{
    SetCaption(QStringLiteral("Back up Modified Memo"));
    // keeper is the only backup, so a new one replaces the last. It reaches disk when SaveState
    // runs.
    keeper->CopyContentsFrom(*memopad);
}

void TForm1::RestoreMemo1Click()
{
    SetCaption(QStringLiteral("Restore Backed up Memo"));
    // keeper is only read, so the same backup can be restored again. After a restart it holds what
    // RestoreState loaded.
    memopad->CopyContentsFrom(*keeper);
}

// Whatever surrounds the caret, a typed character comes out in the fixed typing format.
void TForm1::memopadKeyDown(int &)
{
    TTextAttributes typing = memopad->SelAttributes();
    typing.SetColor(clBlack);
    typing.SetSize(kTypingSize);
    typing.SetName(kTypingFace);
    memopad->SetSelBackground(clWhite);
    // Bold goes on the memo's default attributes only; the typing attributes above keep their
    // style.
    TTextAttributes own = memopad->DefAttributes();
    own.SetStyle(TFontStyle::Bold);
    own.SetSize(kTypingSize);
    own.SetName(kTypingFace);
}

void TForm1::memopadMouseDown() { SetCaption(QStringLiteral("Pellowin")); }
// Moving the pointer over the memo is enough to give it the keyboard, without a click.
void TForm1::memopadMouseMove() { memopad->setFocus(); }

// Call it once, after the actions, fonter and memopad exist: a second call would connect every
// signal again, and one click on Font1 would then open the dialog twice.
void TForm1::ConnectMemoMenu()
{
    using Application::Guarded;
    connect(Cut1, &QAction::triggered, this, Guarded([this] { Cut1Click(); }));
    connect(Copy1, &QAction::triggered, this, Guarded([this] { Copy1Click(); }));
    connect(Paste1, &QAction::triggered, this, Guarded([this] { Paste1Click(); }));
    connect(Erase1, &QAction::triggered, this, Guarded([this] { Erase1Click(); }));
    connect(Editor1, &QAction::triggered, this, Guarded([this] { Editor1Click(); }));
    connect(Speak1, &QAction::triggered, this, Guarded([this] { Speak1Click(); }));
    connect(Font1, &QAction::triggered, this, Guarded([this] { Font1Click(); }));
    connect(SaveMemo1, &QAction::triggered, this, Guarded([this] { SaveMemo1Click(); }));
    connect(RestoreMemo1, &QAction::triggered, this, Guarded([this] { RestoreMemo1Click(); }));
    connect(fonter, &TFontDialog::applied, this, Guarded([this] { fonterApply(); }));
    connect(memopad, &TRichEdit::keyDown, this, Guarded([this](int &key) { memopadKeyDown(key); }));
    connect(memopad, &TRichEdit::mouseDown, this, Guarded([this] { memopadMouseDown(); }));
    connect(memopad, &TRichEdit::mouseMoved, this, Guarded([this] { memopadMouseMove(); }));
}
