/*
 * Edits a rich-text document by character position and hands out small attribute objects that read
 * and change its formatting. Reads take one property from a character format; writes fill a format
 * with just the changed properties and merge it in, either at the text cursor or in the widget's
 * font and palette. Calls that replace the contents put a fresh cursor at position 0, so no old
 * selection survives. Saving and loading go through the RTF codec, with plain text as the fallback
 * on load, and key and mouse events are announced as signals before QTextEdit acts on them.
 */
#include "platform/richedit.h"

#include "platform/filesys.h"
#include "platform/rtf.h"
#include "platform/sysutils.h"
#include "platform/textfile.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QStringMatcher>
#include <QTextDocumentFragment>

namespace {

// A font designed by its pixel height has no point size of its own; the window is designed at
// 96 pixels per inch.
int pointsOf(const QFont &font)
{
    // Qt reports -1 here for a font sized in pixels, which leads to the conversion below.
    if (font.pointSizeF() > 0)
        return qRound(font.pointSizeF());
    // 16 pixels give 16 * 72 / 96 = 12 points; 13 pixels give 9.75, rounded to 10.
    return qRound(font.pixelSize() * 72.0 / 96.0);
}

TFontStyles stylesOf(const QFont &font)
{
    TFontStyles style;
    style.setFlag(TFontStyle::Bold, font.bold());
    style.setFlag(TFontStyle::Italic, font.italic());
    style.setFlag(TFontStyle::Underline, font.underline());
    style.setFlag(TFontStyle::StrikeOut, font.strikeOut());
    return style;
}

} // namespace

// The result is a copy, so changing it has no effect on the edit; changes go through merge. The
// default scope has no stored format and is put together from the widget's font and text colour.
QTextCharFormat TTextAttributes::format() const
{
    if (m_scope == Scope::Selection)
        return m_edit->textCursor().charFormat();
    QTextCharFormat own;
    own.setFont(m_edit->font());
    own.setForeground(m_edit->palette().color(QPalette::Text));
    return own;
}

// Properties missing from change stay as they are, which lets each setter pass a format holding
// only its own attribute.
void TTextAttributes::merge(const QTextCharFormat &change)
{
    if (m_scope == Scope::Selection) {
        m_edit->mergeCurrentCharFormat(change);
        return;
    }
    // In the default scope the colour lives in the palette and everything else in the font.
    if (change.hasProperty(QTextFormat::ForegroundBrush)) {
        QPalette pal = m_edit->palette();
        pal.setColor(QPalette::Text, change.foreground().color());
        m_edit->setPalette(pal);
    }
    QFont font = m_edit->font();
    if (change.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(change.fontPointSize());
    if (change.hasProperty(QTextFormat::FontFamilies))
        font.setFamilies(change.fontFamilies().toStringList());
    if (change.hasProperty(QTextFormat::FontWeight))
        font.setBold(change.fontWeight() >= QFont::Bold);
    if (change.hasProperty(QTextFormat::FontItalic))
        font.setItalic(change.fontItalic());
    // An underline can be recorded under either property, so both are tested.
    if (change.hasProperty(QTextFormat::FontUnderline) || change.hasProperty(QTextFormat::TextUnderlineStyle))
        font.setUnderline(change.fontUnderline());
    if (change.hasProperty(QTextFormat::FontStrikeOut))
        font.setStrikeOut(change.fontStrikeOut());
    m_edit->setFont(font);
}

TColor TTextAttributes::Color() const
{
    const QTextCharFormat f = format();
    // Text without a foreground of its own is painted in the palette's text colour; its empty
    // brush would not give that colour.
    if (f.foreground().style() == Qt::NoBrush)
        return fromQColor(m_edit->palette().color(QPalette::Text));
    return fromQColor(f.foreground().color());
}

void TTextAttributes::SetColor(TColor color)
{
    QTextCharFormat change;
    change.setForeground(toQColor(color));
    merge(change);
}

// A format may hold only some font attributes; resolving against the document's default font fills
// in the rest, here the size.
int TTextAttributes::Size() const { return pointsOf(format().font().resolve(m_edit->document()->defaultFont())); }

void TTextAttributes::SetSize(int points)
{
    QTextCharFormat change;
    change.setFontPointSize(points);
    merge(change);
}

QString TTextAttributes::Name() const { return format().font().resolve(m_edit->document()->defaultFont()).family(); }

void TTextAttributes::SetName(const QString &face)
{
    QTextCharFormat change;
    change.setFontFamilies(QStringList{face});
    merge(change);
}

TFontStyles TTextAttributes::Style() const { return stylesOf(format().font().resolve(m_edit->document()->defaultFont())); }

// All four attributes are written, set or not, so the new style replaces the old one: passing only
// Italic for bold text also removes the bold.
void TTextAttributes::SetStyle(TFontStyles style)
{
    QTextCharFormat change;
    change.setFontWeight(style.testFlag(TFontStyle::Bold) ? QFont::Bold : QFont::Normal);
    change.setFontItalic(style.testFlag(TFontStyle::Italic));
    change.setFontUnderline(style.testFlag(TFontStyle::Underline));
    change.setFontStrikeOut(style.testFlag(TFontStyle::StrikeOut));
    merge(change);
}

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    // The memo's mouse-move event fires on every movement, button or not.
    viewport()->setMouseTracking(true);
}

QStringList TRichEdit::Lines() const
{
    QStringList lines;
    const QTextDocument *doc = document();
    lines.reserve(doc->blockCount());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // Text "a\nb\n" has three blocks, the last one empty, and gives "a", "b". Only one empty block
    // is dropped, so "a\n\n" still gives "a" and an empty line, and an empty document gives an
    // empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TRichEdit::SetLines(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    // The closing mark makes Lines return what was set: a list of one empty string becomes "\n",
    // distinct from the empty text of an empty list.
    if (!lines.isEmpty())
        text += QLatin1Char('\n');
    // The document's own plain-text load inserts in its default format and keeps no undo steps.
    document()->setPlainText(text);
    setTextCursor(QTextCursor(document()));
}

void TRichEdit::Clear()
{
    document()->clear();
    setTextCursor(QTextCursor(document()));
}

// Qt counts the last block's own separator too, so an empty document has a count of 1 and a length
// of 0.
int TRichEdit::TextLength() const { return document()->characterCount() - 1; }

int TRichEdit::SelStart() const { return textCursor().selectionStart(); }

void TRichEdit::SetSelStart(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, TextLength()));
    setTextCursor(cursor);
}

int TRichEdit::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

// Call this after SetSelStart, which drops any selection. With the start at 4 and a text length of
// 10, a length of 20 selects 4 to 10; a negative length selects nothing. The caret ends up behind
// the selected text.
void TRichEdit::SetSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + length, TextLength()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Going through a fragment gives line feeds for paragraph marks, where the cursor's selectedText
// would give Unicode paragraph separators.
QString TRichEdit::SelText() const { return textCursor().selection().toPlainText(); }

void TRichEdit::SelectAll() { selectAll(); }

void TRichEdit::ClearSelection()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    // As in a rich-edit control, what is typed in place of deleted text takes the look of its
    // first character rather than that of the text before it.
    QTextCursor first(document());
    // A cursor reports the format of the character before it: for a selection from 3 to 7,
    // position 4 reads the character at 3. This has to happen before the text is removed.
    first.setPosition(cursor.selectionStart() + 1);
    const QTextCharFormat deletedLook = first.charFormat();
    cursor.removeSelectedText();
    // With the selection gone, this sets the format for coming input instead of reformatting
    // existing text.
    cursor.setCharFormat(deletedLook);
    setTextCursor(cursor);
}

void TRichEdit::SetSelBackground(TColor color)
{
    QTextCharFormat change;
    change.setBackground(toQColor(color));
    mergeCurrentCharFormat(change);
}

TColor TRichEdit::SelBackground() const
{
    const QBrush background = textCursor().charFormat().background();
    return background.style() == Qt::NoBrush ? clWhite : fromQColor(background.color());
}

// One pass over the whole text is several times faster than the document's own block-by-block
// search; the plain text has one character for each position, a paragraph mark becoming a line
// feed, so no search text from a one-line box matches across paragraphs.
int TRichEdit::FindText(const QString &text, int start, int length) const
{
    if (text.isEmpty() || start < 0 || length <= 0)
        return -1;
    const QStringMatcher matcher(text, Qt::CaseInsensitive);
    const qsizetype found = matcher.indexIn(document()->toPlainText(), start);
    // The first match also ends first, so if it runs past the range no later one can fit. With
    // start 10 and length 5, a three-letter match at 12 ends at 15 and counts, one at 13 does not.
    // The sum is made in qsizetype so that a very large length cannot overflow an int.
    if (found < 0 || found + text.size() > qsizetype(start) + length)
        return -1;
    return int(found);
}

void TRichEdit::ScrollCaretIntoView() { ensureCursorVisible(); }

void TRichEdit::CutToClipboard() { cut(); }
void TRichEdit::CopyToClipboard() { copy(); }
void TRichEdit::PasteFromClipboard() { paste(); }

// Whatever goes wrong inside the codec (even running out of memory on a huge memo) reaches the
// user as the control's own stream failure, never as a crash.
QByteArray TRichEdit::SaveToStream() const
{
    QByteArray rtf;
    try {
        rtf = Rtf::Write(*document());
    } catch (const std::exception &) {
        throw EStreamError(QStringLiteral("Failed to Save Stream"));
    }
    // Even an empty document is written with an RTF header and closing brace, so an empty result
    // means failure.
    if (rtf.isEmpty())
        throw EStreamError(QStringLiteral("Failed to Save Stream"));
    return rtf;
}

void TRichEdit::LoadFromStream(const QByteArray &data)
{
    try {
        // A false return leaves the document untouched, so the same bytes can then be decoded as
        // text. SetLines resets the cursor itself; the RTF branch has to do it here.
        if (Rtf::Read(data, *document()))
            setTextCursor(QTextCursor(document()));
        else
            SetLines(TextFile::SplitLines(TextFile::DecodeText(data)));
    } catch (const std::exception &) {
        throw EStreamError(QStringLiteral("Failed to Load Stream"));
    }
}

// Straight from document to document: the backup is exact, whatever the RTF form can express.
void TRichEdit::CopyContentsFrom(const TRichEdit &other)
{
    // The insertion adds to what is there, so the old contents go first. The other control must be
    // a different one, since clearing this one would empty the source.
    Clear();
    QTextCursor(document()).insertFragment(QTextDocumentFragment(other.document()));
    setTextCursor(QTextCursor(document()));
}

void TRichEdit::LoadFromFile(const QString &fileName) { LoadFromStream(FileSys::ReadAll(fileName)); }

// The RTF is complete before WriteAll is called, so a failed encoding throws before the file is
// touched.
void TRichEdit::SaveToFile(const QString &fileName) const { FileSys::WriteAll(fileName, SaveToStream()); }

// The signal passes the local key by reference, so a directly connected slot can veto it by
// setting 0. QTextEdit gets the original event, so changing key to another nonzero value does not
// change what is typed.
void TRichEdit::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    emit keyDown(key, event->modifiers());
    if (key != 0)
        QTextEdit::keyPressEvent(event);
}

// Listeners run before the base class moves the caret, so they still see the old selection. The
// position is in viewport coordinates.
void TRichEdit::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void TRichEdit::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->position().toPoint());
    QTextEdit::mouseMoveEvent(event);
}

void TRichEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popupMenu) {
        QTextEdit::contextMenuEvent(event);
        return;
    }
    // popup returns at once, without waiting for a choice. The menu is not deleted by this class.
    m_popupMenu->popup(event->globalPos());
}
