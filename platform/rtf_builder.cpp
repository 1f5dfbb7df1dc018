#include "platform/rtf_builder.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Rtf {

bool CharStyle::operator==(const CharStyle &o) const
{
    return family == o.family && halfPoints == o.halfPoints && bold == o.bold && italic == o.italic
        && underline == o.underline && strike == o.strike && foreground == o.foreground
        && background == o.background;
}

std::size_t Builder::StyleHash::operator()(const CharStyle &s) const
{
    std::size_t h = std::size_t(s.family) * 1000003u ^ std::size_t(s.halfPoints) * 7919u;
    h ^= (s.bold ? 1u : 0u) | (s.italic ? 2u : 0u) | (s.underline ? 4u : 0u) | (s.strike ? 8u : 0u);
    h = h * 31u ^ std::size_t(s.foreground) ^ (std::size_t(s.background) << 7);
    return h;
}

Builder::Builder(QTextDocument &document) : m_document(document), m_undoWasEnabled(document.isUndoRedoEnabled())
{
    // Loading replaces the contents, as a rich-edit control's stream-in does: it is no edit to
    // undo, and recording every insertion would cost as much as the insertions themselves.
    m_document.setUndoRedoEnabled(false);
    m_document.clear();
    m_cursor = QTextCursor(&m_document);
    // One edit block: the layout runs once at the end rather than after every insertion.
    m_cursor.beginEditBlock();
}

Builder::~Builder()
{
    m_cursor.endEditBlock();
    m_document.setUndoRedoEnabled(m_undoWasEnabled);
}

int Builder::FamilyId(const QString &family)
{
    const auto found = m_familyIds.constFind(family);
    if (found != m_familyIds.cend())
        return *found;
    // QTextDocument compares formats that differ only in their face one by one, so a document
    // naming ever more faces would load in quadratic time; faces past this many read as the default.
    constexpr int kMaxFamilies = 1024;
    if (m_families.size() >= kMaxFamilies)
        return -1;
    m_families.append(family);
    m_familyIds.insert(family, int(m_families.size() - 1));
    return int(m_families.size() - 1);
}

const QTextCharFormat &Builder::formatOf(const CharStyle &style)
{
    auto found = m_formats.find(style);
    if (found != m_formats.end())
        return found->second;
    QTextCharFormat format;
    if (style.family >= 0)
        format.setFontFamilies({m_families.at(style.family)});
    format.setFontPointSize(style.halfPoints / 2.0);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strike);
    if (style.foreground != CharStyle::kAuto)
        format.setForeground(QColor(QRgb(style.foreground)));
    if (style.background != CharStyle::kAuto)
        format.setBackground(QColor(QRgb(style.background)));
    return m_formats.emplace(style, format).first->second;
}

// Paragraphs in the same character format go in as one run with separators: the document takes
// one long insertion much faster than one insertion per paragraph.
void Builder::breakIfPending()
{
    if (!m_breakPending)
        return;
    m_breakPending = false;
    m_blockEmpty = true;
    if (m_runFormat)
        m_run.append(QChar(QChar::ParagraphSeparator));
    else
        m_cursor.insertBlock();
}

void Builder::startText(const CharStyle &style)
{
    breakIfPending();
    const QTextCharFormat *format = &formatOf(style);
    if (format != m_runFormat) {
        flushRun();
        m_runFormat = format;
    }
    if (m_cellsPending == 0 && m_cellParagraphEnded)
        m_run.append(QLatin1Char(' '));
    m_cellParagraphEnded = false;
    for (; m_cellsPending > 0; --m_cellsPending)
        m_run.append(QLatin1Char('\t'));
    m_blockEmpty = false;
}

void Builder::AddText(QStringView text, const CharStyle &style)
{
    if (text.isEmpty())
        return;
    startText(style);
    m_run.append(text);
}

void Builder::AddCharacter(char16_t character, const CharStyle &style)
{
    startText(style);
    m_run.append(QChar(character));
}

void Builder::flushRun()
{
    if (!m_run.isEmpty())
        m_cursor.insertText(m_run, *m_runFormat);
    m_run.clear();
}

// New blocks take the alignment of the block they are inserted in, so the gathered run is
// put in before the alignment changes.
void Builder::align(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    flushRun();
    QTextBlockFormat format = m_cursor.blockFormat();
    format.setAlignment(alignment);
    m_cursor.setBlockFormat(format);
    m_alignment = alignment;
}

void Builder::closeBlock(Qt::Alignment alignment, const CharStyle &style)
{
    align(alignment);
    // An empty paragraph keeps the format its mark was written in, so typing there uses it.
    const QTextCharFormat *format = &formatOf(style);
    if (m_blockEmpty && format != m_runFormat) {
        flushRun();
        m_cursor.setBlockCharFormat(*format);
    }
}

void Builder::EndParagraph(Qt::Alignment alignment, const CharStyle &style)
{
    breakIfPending();
    m_cellsPending = 0;
    m_cellParagraphEnded = false;
    closeBlock(alignment, style);
    m_breakPending = true;
}

void Builder::EndCellParagraph()
{
    m_cellParagraphEnded = true;
}

void Builder::EndCell()
{
    ++m_cellsPending;
    m_cellParagraphEnded = false;
}

void Builder::EndRow(Qt::Alignment alignment, const CharStyle &style)
{
    // Cells are separated by tabs: the row's last cell adds none.
    m_cellsPending = std::max(0, m_cellsPending - 1);
    if (m_cellsPending > 0)
        startText(style);
    m_cellParagraphEnded = false;
    EndParagraph(alignment, style);
}

void Builder::Finish(Qt::Alignment alignment)
{
    if (!m_breakPending)
        align(alignment);
    flushRun();
}

} // namespace Rtf
