// Writes RTF as a rich-edit control streams it out: font and colour tables, then the paragraphs
// with each run's changes of formatting, every character Windows-1252 cannot hold as \uN?.
// Formats are looked up once per format of the document, so long memos write in one quick pass.
#include "platform/codepage.h"
#include "platform/rtf.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <optional>
#include <vector>

namespace Rtf {

namespace {

// A rich-edit control counts 96 pixels to the inch, so a 16-pixel font is 12 points.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// A run's formatting as the numbers written to the file. The -1 values match no resolved style, so
// the first run writes its font and size; the rest start out as RTF's defaults and are written
// only when they differ.
struct RunStyle {
    int font = -1;
    int halfPoints = -1;
    bool bold = false, italic = false, underline = false, strike = false;
    int foreground = 0, background = 0; // colour table indices, 0 for none

    bool operator==(const RunStyle &o) const
    {
        return font == o.font && halfPoints == o.halfPoints && bold == o.bold && italic == o.italic
            && underline == o.underline && strike == o.strike && foreground == o.foreground
            && background == o.background;
    }
};

void appendNumber(QByteArray &out, const char *word, int value)
{
    out.append(word);
    out.append(QByteArray::number(value));
}

void appendFlag(QByteArray &out, const char *word, bool on)
{
    out.append(word);
    if (!on)
        out.append('0');
}

// Text as RTF: the three special characters escaped, Windows-1252 as \'hh, the rest as \uN?.
void appendText(QByteArray &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out.append('\\');
            out.append(char(c));
        } else if (c == '\t') {
            // The space ends the control word and is not text; without it a letter after the tab
            // would be read as part of the word.
            out.append("\\tab ");
        } else if (c == QChar::LineSeparator) {
            out.append("\\line ");
        } else if (c >= 0x20 && c < 0x80) {
            // Plain ASCII goes out as it is, the three special characters and the tab having been
            // taken out above.
            out.append(char(c));
        } else if (const int byte = CodePage::EncodeCp1252(c); byte >= 0x80) {
            out.append("\\'");
            // The high half of the byte comes first: é is 0xE9, so this writes \'e9.
            out.append(hex[byte >> 4]);
            out.append(hex[byte & 15]);
        } else {
            // The parameter is a signed 16-bit number, so 0xD83D goes out as 55357 - 65536 =
            // -10179. A character outside the 16-bit range takes two such words, one for each
            // surrogate.
            appendNumber(out, "\\u", c > 0x7FFF ? int(c) - 0x10000 : int(c));
            out.append('?');
        }
    }
}

// A semicolon ends a font's name in the table, so one inside the name is written as a byte.
void appendFontName(QByteArray &out, const QString &name)
{
    // "A;B" splits into two parts and is written as A\'3bB.
    const QStringList parts = name.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out.append("\\'3b");
        appendText(out, parts.at(i));
    }
}

int halfPointsOf(const QFont &font)
{
    // A font sized in pixels has no positive point size, so its pixels are converted: 16 * 0.75 =
    // 12 points, which is 24 half points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerPixel;
    return std::max(1, int(std::lround(points * 2)));
}

// The body is written first and the header last, because the font and colour tables fill up only
// as runs are resolved. Neither the body nor the tables are cleared, so a Writer serves one
// Range() call.
class Writer {
public:
    explicit Writer(const QTextDocument &document)
        : m_document(document), m_formats(document.allFormats()), m_styles(m_formats.size())
    {
        // Registers the default font first so that it gets index 0, the one \deff0 in the header
        // refers to.
        fontIndex(document.defaultFont().family());
    }

    // Writes the positions from start up to, but not including, end. The blocks must be done
    // before header() is called, or the tables would lack their entries.
    QByteArray Range(int start, int end)
    {
        m_body.reserve(qsizetype(end - start) + 64);
        for (QTextBlock block = m_document.findBlock(start); block.isValid() && block.position() < end;
             block = block.next())
            writeBlock(block, start, end);
        return header() + m_body + "}\r\n";
    }

private:
    void writeBlock(const QTextBlock &block, int start, int end)
    {
        writeAlignment(block);
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the range: one at 10 with length 5 and a range of 12 to 14
            // gives from 12 and to 14, so two characters are taken at offset 2.
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            writeStyle(styleOf(fragment.charFormatIndex()), true);
            appendText(m_body, QStringView(fragment.text()).mid(from - fragment.position(), to - from));
            empty = false;
        }
        // A block's length includes its paragraph mark. "abc" at position 0 has length 4 and its
        // mark at 3, so \par is written only if the range ends after 3.
        const bool markSelected = block.position() + block.length() - 1 < end;
        if (!markSelected)
            return;
        // An empty paragraph's mark carries the format typing there will use.
        if (empty)
            writeStyle(styleOf(block.charFormatIndex()), false);
        m_body.append("\\par\r\n");
        // The line break after \par already ends the word, so the next text needs no space before
        // it.
        m_pendingSpace = false;
    }

    void writeAlignment(const QTextBlock &block)
    {
        const Qt::Alignment horizontal = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        const char *word = "";
        if (horizontal & Qt::AlignHCenter)
            word = "\\qc";
        else if (horizontal & Qt::AlignJustify)
            word = "\\qj";
        else if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
            word = "\\qr";
        // The starting value of m_alignment equals none of these words, so the first block gets
        // its \pard whatever its alignment.
        if (m_alignment == word)
            return;
        // \pard puts the alignment back to left, so a left-aligned block needs no further word.
        m_body.append("\\pard");
        m_body.append(word);
        m_alignment = word;
        m_pendingSpace = true;
    }

    // Only what changed since the last run is written, as a rich-edit control does.
    void writeStyle(const RunStyle &style, bool textFollows)
    {
        QByteArray &out = m_body;
        // This refers to m_current itself, so all comparisons must come before the assignment
        // below.
        const RunStyle &was = m_current;
        const qsizetype before = out.size();
        if (style.font != was.font)
            appendNumber(out, "\\f", style.font);
        if (style.halfPoints != was.halfPoints)
            appendNumber(out, "\\fs", style.halfPoints);
        if (style.bold != was.bold)
            appendFlag(out, "\\b", style.bold);
        if (style.italic != was.italic)
            appendFlag(out, "\\i", style.italic);
        if (style.underline != was.underline)
            out.append(style.underline ? "\\ul" : "\\ulnone");
        if (style.strike != was.strike)
            appendFlag(out, "\\strike", style.strike);
        if (style.foreground != was.foreground)
            appendNumber(out, "\\cf", style.foreground);
        if (style.background != was.background)
            appendNumber(out, "\\highlight", style.background);
        m_current = style;
        // Text right after a control word needs a space, or "\b" and "x" would run together as
        // "\bx". The need is remembered rather than met at once, because an alignment word may be
        // followed by style words and only the last one before text needs the space.
        m_pendingSpace = m_pendingSpace || out.size() != before;
        if (textFollows && m_pendingSpace) {
            out.append(' ');
            m_pendingSpace = false;
        }
    }

    // Resolves each format once and keeps the result; an index outside the list shares one default
    // style. The returned reference stays valid because the cache is sized in the constructor and
    // not resized.
    const RunStyle &styleOf(int formatIndex)
    {
        if (formatIndex < 0 || formatIndex >= int(m_styles.size()))
            formatIndex = -1;
        std::optional<RunStyle> &cached = formatIndex < 0 ? m_defaultStyle : m_styles[std::size_t(formatIndex)];
        if (!cached)
            cached = resolve(formatIndex < 0 ? QTextCharFormat() : m_formats.at(formatIndex).toCharFormat());
        return *cached;
    }

    RunStyle resolve(const QTextCharFormat &format)
    {
        // Whatever the format leaves unset is taken from the document's default font.
        const QFont font = format.font().resolve(m_document.defaultFont());
        RunStyle style;
        style.font = fontIndex(font.family());
        style.halfPoints = halfPointsOf(font);
        style.bold = font.bold();
        style.italic = font.italic();
        style.underline = font.underline();
        style.strike = font.strikeOut();
        style.foreground = colorIndex(format.foreground());
        style.background = colorIndex(format.background());
        return style;
    }

    // A family's place in m_fonts is its \f number in both the body and the header's table, so
    // entries must not be reordered or removed.
    int fontIndex(const QString &family)
    {
        const auto found = m_fontIndices.constFind(family);
        if (found != m_fontIndices.cend())
            return *found;
        m_fonts.append(family);
        m_fontIndices.insert(family, int(m_fonts.size() - 1));
        return int(m_fonts.size() - 1);
    }

    int colorIndex(const QBrush &brush)
    {
        if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0)
            return 0;
        // Dropping alpha lets the same colour at different opacities share one table entry.
        const QRgb rgb = brush.color().rgb() & RGB_MASK;
        const auto found = m_colorIndices.constFind(rgb);
        if (found != m_colorIndices.cend())
            return *found;
        m_colors.push_back(rgb);
        // The size after the push is the index, so the first colour is 1 and 0 stays free for no
        // colour.
        m_colorIndices.insert(rgb, int(m_colors.size()));
        return int(m_colors.size());
    }

    QByteArray header() const
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            appendNumber(out, "{\\f", i);
            out.append("\\fnil\\fcharset0 ");
            appendFontName(out, m_fonts.at(i));
            out.append(";}");
        }
        out.append("}\r\n");
        if (!m_colors.empty()) {
            // The lone semicolon is entry 0, the automatic colour, which puts the first colour at
            // index 1 as colorIndex() counts.
            out.append("{\\colortbl ;");
            for (const QRgb rgb : m_colors) {
                appendNumber(out, "\\red", qRed(rgb));
                appendNumber(out, "\\green", qGreen(rgb));
                appendNumber(out, "\\blue", qBlue(rgb));
                out.append(';');
            }
            out.append("}\r\n");
        }
        // LibreOffice reads runs of spaces as written only when the writer is named and is not Word.
        out.append("{\\*\\generator Pellowin;}\\viewkind4\\uc1 \r\n");
        return out;
    }

    const QTextDocument &m_document;
    // Must stay declared before m_styles, whose size is taken from it during construction.
    const QList<QTextFormat> m_formats;
    std::vector<std::optional<RunStyle>> m_styles;
    std::optional<RunStyle> m_defaultStyle;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndices;
    std::vector<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndices; // colour table index, from 1
    QByteArray m_body;
    RunStyle m_current;
    QByteArray m_alignment = "none yet";
    bool m_pendingSpace = false;
};

} // namespace

QByteArray Write(const QTextDocument &document)
{
    // The character count includes the last paragraph's mark, so that paragraph gets its \par too.
    return Writer(document).Range(0, document.characterCount());
}

QByteArray WriteSelection(const QTextCursor &selection)
{
    // A cursor without a document gives the RTF of an empty document rather than no bytes.
    if (!selection.document())
        return Write(QTextDocument());
    return Writer(*selection.document()).Range(selection.selectionStart(), selection.selectionEnd());
}

} // namespace Rtf
