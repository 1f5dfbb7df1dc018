// The memo's popup menu, the typing format and the memo backup.
#include "support_memopadwindow.h"

#include "platform/richedit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <deque>

namespace {

// TColor keeps red in its lowest byte, unlike QRgb, where the same number would be blue. Hence the
// comparisons go through fromQColor().
constexpr TColor red = 0x000000FF;

// The format of the character at position, as the user sees it.
QTextCharFormat formatAt(const TRichEdit &memo, int position)
{
    QTextCursor cursor(memo.document());
    // A cursor reports the format of the character before it, so the character at position 0 is
    // read with the cursor at 1. The position must be that of an existing character.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void select(TRichEdit &memo, int start, int length)
{
    // The start has to be set first: setting it leaves only a caret, so a length set earlier would
    // be lost.
    memo.SetSelStart(start);
    memo.SetSelLength(length);
}

// Red, highlighted, 20-point Times text over the whole memo.
void paintItAllRed(TRichEdit &memo)
{
    // The attribute setters below work on the selection, so this comes first. The whole memo stays
    // selected afterwards, and callers set their own selection or caret before going on.
    memo.SelectAll();
    memo.SelAttributes().SetColor(red);
    memo.SelAttributes().SetSize(20);
    memo.SelAttributes().SetName(QStringLiteral("Times New Roman"));
    memo.SetSelBackground(clYellow);
}

// A failing QCOMPARE returns from this helper only. The failure is recorded, but the calling test
// runs on.
void verifyTypingFormat(const QTextCharFormat &format)
{
    QCOMPARE(fromQColor(format.foreground().color()), clBlack);
    QCOMPARE(format.fontPointSize(), 12.0);
    QCOMPARE(format.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial Black")});
    QCOMPARE(fromQColor(format.background().color()), clWhite);
}

} // namespace

using ColorAnswers = QList<std::optional<TColor>>;
// One entry per colour dialog, in the order they open: a value is a confirmed colour, an empty
// optional a cancelled dialog. QFETCH needs the type registered.
Q_DECLARE_METATYPE(ColorAnswers)
Q_DECLARE_METATYPE(QAction *TForm1::*)

class TestMemoPadMenu : public QObject {
    Q_OBJECT
private slots:
    void menuAsDesigned();
    void everyCommandWritesItsCaption_data();
    void everyCommandWritesItsCaption();
    void clipboardCommands();
    void deleteLeavesTypingFormat();
    void highlightUsesLastConfirmedColour_data();
    void highlightUsesLastConfirmedColour();
    void richFontAppliedEvenOnCancel();
    void fontApplyActsAtOnce();
    void typingAfterRedHighlightedText();
    void backupAndRestoreKeepFormats();
};

void TestMemoPadMenu::menuAsDesigned()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    QStringList captions;
    // actions() lists the items in menu order and would include separators, so the comparison also
    // fixes the order and the absence of separators.
    for (QAction *item : f.PopupMenu1->actions())
        captions << item->text();
    QCOMPARE(captions, (QStringList{"Cut", "Copy", "Paste", "Delete", "HighLight", "Select All", "Rich Font",
                                    "Save Memo", "Restore Memo"}));
    QCOMPARE(f.Erase1->toolTip(), QStringLiteral("Erase Highlight."));
    // A QMenu shows no tool tips for its actions unless this is switched on; without it the text
    // checked above would never appear.
    QVERIFY(f.PopupMenu1->toolTipsVisible());
    QCOMPARE(f.memopad->PopupMenu(), f.PopupMenu1);
}

void TestMemoPadMenu::everyCommandWritesItsCaption_data()
{
    // The column holds pointers to members because no window exists yet when the rows are built;
    // each row's test applies its pointer to its own window.
    QTest::addColumn<QAction *TForm1::*>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Cut") << &TForm1::Cut1 << "Cut Selected Text to Clipboard";
    QTest::newRow("Copy") << &TForm1::Copy1 << "Copy Selected Text to Clipboard";
    QTest::newRow("Paste") << &TForm1::Paste1 << "Paste Text from Clipboard";
    // Member names are no guide here: Erase1 deletes text, Editor1 highlights and Speak1 selects
    // everything. The row names follow the menu texts.
    QTest::newRow("Delete") << &TForm1::Erase1 << "Delete Selected Text";
    QTest::newRow("HighLight") << &TForm1::Editor1 << "Highlight Selected Text with Background Colour";
    QTest::newRow("Select All") << &TForm1::Speak1 << "Select All Text in Memo";
    QTest::newRow("Rich Font") << &TForm1::Font1 << "Modify Font Attributes";
    QTest::newRow("Save Memo") << &TForm1::SaveMemo1 << "Back up Modified Memo";
    QTest::newRow("Restore Memo") << &TForm1::RestoreMemo1 << "Restore Backed up Memo";
}

// A click into the memo shows the program's name, and the next command its own text; with an
// empty memo and clipboard no command fails.
void TestMemoPadMenu::everyCommandWritesItsCaption()
{
    QFETCH(QAction *TForm1::*, item);
    QFETCH(QString, caption);
    MemoPadWindow w;
    TForm1 &f = *w.window();
    // The clipboard is shared by the whole process, so text left by another test would otherwise
    // be pasted here.
    QGuiApplication::clipboard()->clear();
    // A different caption is set first, so the check after the click can pass only if the click
    // itself changed it.
    f.SetCaption(QStringLiteral("MemoPad"));
    QTest::mouseClick(f.memopad->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(f.Caption(), QStringLiteral("Pellowin"));
    (f.*item)->trigger();
    QCOMPARE(f.Caption(), caption);
    QVERIFY(w.errors.isEmpty());
}

void TestMemoPadMenu::clipboardCommands()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    QClipboard *clipboard = QGuiApplication::clipboard();
    f.memopad->SetLines({"hello world"});

    select(*f.memopad, 0, 5);
    f.Copy1->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("hello"));
    QCOMPARE(f.memopad->Lines(), QStringList{"hello world"});

    // Position 5 is the space, so six characters take " world" and leave "hello".
    select(*f.memopad, 5, 6);
    f.Cut1->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral(" world"));
    QCOMPARE(f.memopad->Lines(), QStringList{"hello"});

    // Paste replaces the selection.
    select(*f.memopad, 0, 1);
    // The selected "h" gives way to " world", and "ello" stays behind it.
    f.Paste1->trigger();
    QCOMPARE(f.memopad->Lines(), QStringList{" worldello"});

    // With nothing selected, Cut and Copy leave the clipboard alone.
    f.memopad->SetSelStart(3);
    f.Cut1->trigger();
    f.Copy1->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral(" world"));
    QCOMPARE(f.memopad->Lines(), QStringList{" worldello"});

    f.Speak1->trigger();
    // Select All also takes the mark that ends the last line, which SelText() returns as a
    // newline.
    QCOMPARE(f.memopad->SelText(), QStringLiteral(" worldello\n"));
}

void TestMemoPadMenu::deleteLeavesTypingFormat()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines({"keep this gone"});
    paintItAllRed(*f.memopad);
    // Positions 9 to 13 hold " gone", space included, so the deletion reaches the end of the line.
    select(*f.memopad, 9, 5);
    f.Erase1->trigger();
    QCOMPARE(f.memopad->Lines(), QStringList{"keep this"});
    QCOMPARE(f.memopad->SelLength(), 0);
    // The text that stays keeps its look; what is typed next does not take it on.
    QCOMPARE(fromQColor(formatAt(*f.memopad, 0).foreground().color()), red);
    // The caret now stands right behind red text, whose format a text cursor would normally pass
    // on. The cursor's format is checked because there is no typed character to look at yet.
    verifyTypingFormat(f.memopad->textCursor().charFormat());
}

void TestMemoPadMenu::highlightUsesLastConfirmedColour_data()
{
    QTest::addColumn<ColorAnswers>("answers");
    QTest::addColumn<TColor>("lastColour");
    QTest::newRow("first dialog cancelled: black") << ColorAnswers{std::nullopt} << clBlack;
    QTest::newRow("confirmed") << ColorAnswers{red} << red;
    QTest::newRow("cancelled after a confirmed colour") << ColorAnswers{red, std::nullopt} << red;
    QTest::newRow("the latest confirmation counts") << ColorAnswers{red, clYellow, std::nullopt} << clYellow;
}

void TestMemoPadMenu::highlightUsesLastConfirmedColour()
{
    QFETCH(ColorAnswers, answers);
    QFETCH(TColor, lastColour);
    MemoPadWindow w;
    TForm1 &f = *w.window();
    // The answers are used up from the front, one for each dialog. Taking from an empty deque is
    // undefined, so the loop below triggers the command exactly once per answer.
    std::deque<std::optional<TColor>> script(answers.begin(), answers.end());
    QList<TColor> shownWith;
    TColorDialog::SetRunner([&](TColor initial) {
        shownWith << initial;
        const std::optional<TColor> answer = script.front();
        script.pop_front();
        return answer;
    });
    // One x per answer and a y that is never selected: three answers give "xxxy".
    f.memopad->SetLines({QString(answers.size(), QLatin1Char('x')) + QStringLiteral("y")});
    for (int i = 0; i < answers.size(); ++i) {
        select(*f.memopad, i, 1);
        f.Editor1->trigger();
    }
    // The last x shows the outcome of the whole sequence. With red, yellow and then a cancel, the
    // third x must be yellow: the cancelled dialog still highlights, with the colour confirmed
    // before.
    QCOMPARE(fromQColor(formatAt(*f.memopad, answers.size() - 1).background().color()), lastColour);
    QCOMPARE(shownWith.first(), clBlack);
    // The y directly after the last highlighted character has no background set at all, so the
    // highlight did not spread past the selection.
    QVERIFY(!formatAt(*f.memopad, answers.size()).hasProperty(QTextFormat::BackgroundBrush));
}

void TestMemoPadMenu::richFontAppliedEvenOnCancel()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines({"abc"});

    // Never confirmed: the dialog's initial font.
    select(*f.memopad, 0, 1);
    f.Font1->trigger();
    QCOMPARE(f.memopad->SelAttributes().Name(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.memopad->SelAttributes().Size(), 8);
    QCOMPARE(f.memopad->SelAttributes().Style(), TFontStyles());
    // clWindowText names a system colour, not an RGB value, so it is resolved before the
    // comparison.
    QCOMPARE(f.memopad->SelAttributes().Color(), ColorToRGB(clWindowText));

    const TDialogFont chosen{QStringLiteral("Times New Roman"), 14, TFontStyle::Bold | TFontStyle::StrikeOut, red};
    // The runner stands in for the dialog: returning a font confirms it, returning an empty
    // optional cancels.
    TFontDialog::SetRunner([&](const TDialogFont &, const TFontDialog::Apply &) { return std::optional(chosen); });
    select(*f.memopad, 1, 1);
    f.Font1->trigger();
    // Cancelled next time: the font confirmed last.
    TFontDialog::SetRunner([](const TDialogFont &, const TFontDialog::Apply &) { return std::optional<TDialogFont>(); });
    select(*f.memopad, 2, 1);
    f.Font1->trigger();
    // Character 1 got the confirmed font and character 2 went through a cancelled dialog; both
    // must look the same.
    for (int at : {1, 2}) {
        const QTextCharFormat format = formatAt(*f.memopad, at);
        QCOMPARE(format.fontFamilies().toStringList(), QStringList{chosen.name});
        QCOMPARE(format.fontPointSize(), 14.0);
        // Any weight from bold upwards counts, so the check does not depend on the exact number
        // used for bold.
        QVERIFY(format.fontWeight() >= QFont::Bold);
        QVERIFY(format.fontStrikeOut());
        QVERIFY(!format.fontItalic());
        QCOMPARE(fromQColor(format.foreground().color()), red);
    }
}

// Apply sets the font on the selection while the dialog is open, and the dialog keeps it.
void TestMemoPadMenu::fontApplyActsAtOnce()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines({"abc"});
    select(*f.memopad, 0, 2);
    const TDialogFont applied{QStringLiteral("Arial"), 20, TFontStyle::Italic, clYellow};
    // The size is noted inside the runner and compared later. A check after the command could not
    // tell whether Apply acted at once or on closing, and QCOMPARE cannot be used in a lambda that
    // returns a value.
    int sizeWhileOpen = 0;
    TFontDialog::SetRunner([&](const TDialogFont &, const TFontDialog::Apply &apply) {
        apply(applied);
        sizeWhileOpen = int(formatAt(*f.memopad, 0).fontPointSize());
        // Cancelling after Apply must not undo it: the font stays on the text and in the dialog.
        return std::optional<TDialogFont>();
    });
    f.Font1->trigger();
    QCOMPARE(sizeWhileOpen, 20);
    QCOMPARE(f.fonter->Font(), applied);
    QCOMPARE(f.memopad->SelAttributes().Name(), QStringLiteral("Arial"));
    QVERIFY(formatAt(*f.memopad, 1).fontItalic());
    // Only "ab" was selected, so the "c" at position 2 must stay untouched.
    QVERIFY(!formatAt(*f.memopad, 2).fontItalic());
}

void TestMemoPadMenu::typingAfterRedHighlightedText()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    f.memopad->SetLines({"red text"});
    paintItAllRed(*f.memopad);
    f.memopad->setFocus();
    // The caret sits between "red" and the space, with red text on both sides, so typed characters
    // would take on that look if the format were not reset.
    f.memopad->SetSelStart(3);
    QTest::keyClicks(f.memopad, QStringLiteral("xy"));
    QCOMPARE(f.memopad->Lines(), QStringList{"redxy text"});
    for (int at : {3, 4})
        verifyTypingFormat(formatAt(*f.memopad, at));
    // Position 5 is the space that followed the caret, pushed on by "xy"; existing text keeps its
    // colour.
    QCOMPARE(fromQColor(formatAt(*f.memopad, 5).foreground().color()), red);
    // The memo's own font follows suit.
    QCOMPARE(f.memopad->font().family(), QStringLiteral("Arial Black"));
    QCOMPARE(f.memopad->font().pointSize(), 12);
    QVERIFY(f.memopad->font().bold());
}

void TestMemoPadMenu::backupAndRestoreKeepFormats()
{
    MemoPadWindow w;
    TForm1 &f = *w.window();
    // Before any backup, Restore brings what the backup holds from the start.
    f.memopad->SetLines({"lost"});
    f.RestoreMemo1->trigger();
    QCOMPARE(f.memopad->Lines(), QStringList{"keeper"});

    // The empty last line is there on purpose: it must survive both the backup and the restore.
    f.memopad->SetLines({"plain", "red", ""});
    // "plain" fills positions 0 to 4 and its paragraph mark 5, so "red" starts at 6.
    select(*f.memopad, 6, 3);
    f.memopad->SelAttributes().SetColor(red);
    f.memopad->SelAttributes().SetStyle(TFontStyle::Bold);
    f.memopad->SetSelBackground(clYellow);
    f.SaveMemo1->trigger();
    QCOMPARE(f.keeper->Lines(), (QStringList{"plain", "red", ""}));

    f.memopad->SelectAll();
    // Typing over a full selection replaces everything, so the text and formats checked below can
    // only come from the backup.
    QTest::keyClicks(f.memopad, QStringLiteral("edited"));
    f.RestoreMemo1->trigger();
    QCOMPARE(f.memopad->Lines(), (QStringList{"plain", "red", ""}));
    QVERIFY(!formatAt(*f.memopad, 0).hasProperty(QTextFormat::ForegroundBrush));
    // Position 7 is the "e", in the middle of the formatted word.
    const QTextCharFormat restored = formatAt(*f.memopad, 7);
    QCOMPARE(fromQColor(restored.foreground().color()), red);
    QVERIFY(restored.fontWeight() >= QFont::Bold);
    QCOMPARE(fromQColor(restored.background().color()), clYellow);
}

// The class has Q_OBJECT but is defined in a .cpp file, so its generated moc code is included
// below, after the full definition.
QTEST_MAIN(TestMemoPadMenu)
#include "tst_memopad_menu.moc"
