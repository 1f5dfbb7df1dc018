// Reads RTF as WordPad, rich-edit controls, LibreOffice, pandoc and Word write it. The reader is one
// pass over the bytes with a stack of group states; every limit below turns hostile input into a
// defined outcome in linear time instead of a crash or a hang.
#include "platform/codepage.h"
#include "platform/rtf.h"
#include "platform/rtf_builder.h"
#include "platform/rtf_keywords.h"

#include <QTextDocument>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace Rtf {

namespace {

// Groups nested deeper than this are read as if their braces were not there.
constexpr std::size_t kMaxDepth = 1000;
// Longer control words are no RTF word and are ignored; longer parameters keep their first digits.
constexpr int kMaxWordLength = 32;
// Ten digits reach at most 9999999999, which fits a long long, so control() can add them up first
// and clamp to the int range afterwards.
constexpr int kMaxParameterDigits = 10;
// Entries past these counts are ignored; text in those fonts and colours reads as the default.
constexpr std::size_t kMaxFonts = 4096;
constexpr std::size_t kMaxColors = 4096;
constexpr int kMaxFontName = 256;
// Fallback characters after \u; more than this is taken as this many.
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMinHalfPoints = 2, kMaxHalfPoints = 3276;

// Decides where text bytes go: Body feeds the document, FontTable collects a font's name, and the
// other two drop them. A colour table is built from its control words and semicolons alone.
enum class Destination : std::uint8_t { Body, Skip, FontTable, ColorTable };

// Everything an opening brace saves and its closing brace restores. A setting kept in Reader
// instead, such as the default font or document code page, outlives the group that set it.
struct GroupState {
    Destination destination = Destination::Body;
    CharStyle style;
    int font = -1; // the RTF font number last selected
    int codePage = CodePage::Windows1252;
    int unicodeSkip = 1;
    Qt::Alignment alignment;
    bool inTable = false;
};

// What a font number resolves to: the builder's id for the family name, and the code page for text
// in that font.
struct FontEntry {
    int family;
    int codePage;
};

// Bytes that end a run of plain text in the main loop.
constexpr std::array<bool, 256> specialBytes()
{
    std::array<bool, 256> special{};
    for (int c = 0; c < 0x20; ++c)
        special[c] = true;
    // The semicolon is here because it ends entries in the font and colour tables. In body text
    // semicolon() hands it back as an ordinary byte.
    special['{'] = special['}'] = special['\\'] = special[';'] = true;
    return special;
}
constexpr std::array<bool, 256> kSpecial = specialBytes();

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// \uN is a signed 16-bit number: \u-10179 is U+D83D.
char16_t unicodeUnit(int value)
{
    return char16_t(value & 0xFFFF);
}

// Run() steers bytes to plainText(), the group methods or control(), which act on m_state. Body
// bytes gather in m_pending and reach the builder through flushText(), so whatever sends the
// builder something else must flush first to keep the text in order.
class Reader {
public:
    // Only pointers into the data are kept, so the byte array must outlive the reader.
    Reader(const QByteArray &data, QTextDocument &document)
        : m_p(data.constData()), m_end(data.constData() + data.size()), m_builder(document)
    {
        m_stack.reserve(64);
    }

    void Run()
    {
        while (m_p < m_end) {
            const char c = *m_p;
            // The cast keeps bytes from 0x80 up from becoming negative indices where char is
            // signed.
            if (!kSpecial[static_cast<unsigned char>(c)]) {
                plainText();
                continue;
            }
            ++m_p;
            switch (c) {
            case '{': openGroup(); break;
            case '}':
                if (!closeGroup())
                    m_p = m_end; // the document's last brace: anything after it is no part of it
                break;
            case '\\': control(); break;
            case ';': semicolon(); break;
            case '\t': textBytes("\t"); break;
            default: break; // line breaks and other control bytes carry no text in RTF
            }
        }
        // Input cut off before its last brace ends here too, and the text gathered so far still
        // reaches the document.
        flushText();
        m_builder.Finish(m_state.alignment);
    }

private:
    // ---- text ----
    void plainText()
    {
        if (m_skip > 0) { // a \u fallback character
            --m_skip;
            ++m_p;
            return;
        }
        const char *start = m_p;
        while (m_p < m_end && !kSpecial[static_cast<unsigned char>(*m_p)])
            ++m_p;
        textBytes(QByteArrayView(start, m_p - start));
    }

    void textBytes(QByteArrayView bytes)
    {
        switch (m_state.destination) {
        // setDocumentCodePage() can change the code page without flushing, so a run gathered under
        // the old one is ended here before new bytes join it.
        case Destination::Body:
            if (m_pendingCodePage != m_state.codePage)
                flushText();
            if (m_pending.isEmpty()) {
                m_pendingCodePage = m_state.codePage;
                m_pendingStyle = m_state.style;
            }
            m_pending.append(bytes);
            break;
        case Destination::FontTable:
            // The size is tested before the append, so the gathered bytes can pass the limit once,
            // to 255 + 256 = 511 at most.
            if (m_fontBytes.size() + m_fontName.size() < kMaxFontName)
                m_fontBytes.append(bytes.first(std::min<qsizetype>(bytes.size(), kMaxFontName)));
            break;
        default: break;
        }
    }

    // Text bytes are gathered until the formatting changes, so each run is decoded at once; every
    // change of state ends the gathered run first.
    void flushText()
    {
        if (m_pending.isEmpty())
            return;
        m_builder.AddText(m_decoder.Decode(m_pendingCodePage, m_pending), m_pendingStyle);
        m_pending.clear();
    }

    // Takes a character that is already UTF-16 past the decoder. The flush puts the bytes read
    // before it into the document first.
    void character(char16_t c)
    {
        if (m_state.destination != Destination::Body)
            return;
        flushText();
        m_builder.AddCharacter(c, m_state.style);
    }

    void semicolon()
    {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (m_state.destination) {
        case Destination::FontTable: commitFont(); break;
        case Destination::ColorTable: commitColor(); break;
        default: textBytes(";"); break;
        }
    }

    // ---- groups ----
    void openGroup()
    {
        flushText();
        m_skip = 0;
        m_ignorable = false;
        // Past the limit no state is saved, only counted, so formatting set in such a group stays
        // in force after its brace. The count lets closeGroup() match these braces without popping
        // a state that belongs to an outer group.
        if (m_stack.size() >= kMaxDepth)
            ++m_flattened;
        else
            m_stack.push_back(m_state);
    }

    // Returns false when the outermost group has closed, or when there was none to close, which
    // makes Run() stop.
    bool closeGroup()
    {
        flushText();
        m_skip = 0;
        m_ignorable = false;
        if (m_flattened > 0) {
            --m_flattened;
            return true;
        }
        if (m_stack.empty())
            return false;
        const Destination leaving = m_state.destination;
        // Catches a last entry with no semicolon, as in {\f0 Arial}. After a semicolon has stored
        // the entry this finds an empty name and does nothing.
        if (leaving == Destination::FontTable)
            commitFont();
        m_state = m_stack.back();
        m_stack.pop_back();
        // The restored state was saved before the table was read, so its font could not be
        // resolved then. Looking it up again gives text that precedes any \f the default font and
        // its code page. Groups for single fonts inside the table return to FontTable and don't
        // get here.
        if (leaving == Destination::FontTable && m_state.destination != Destination::FontTable)
            selectFont(m_state, m_state.font < 0 ? m_defaultFont : m_state.font);
        return !m_stack.empty();
    }

    // ---- control words and symbols ----
    void control()
    {
        if (m_p >= m_end)
            return;
        if (!isLetter(*m_p)) {
            symbol(*m_p++);
            return;
        }
        const char *name = m_p;
        while (m_p < m_end && isLetter(*m_p))
            ++m_p;
        const std::ptrdiff_t length = m_p - name;
        bool hasParameter = false;
        long long value = 0;
        bool negative = false;
        if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
            negative = true;
            ++m_p;
        }
        // Digits past the tenth are still consumed, or they would show up as text.
        for (int digits = 0; m_p < m_end && isDigit(*m_p); ++m_p, ++digits) {
            hasParameter = true;
            if (digits < kMaxParameterDigits)
                value = value * 10 + (*m_p - '0');
        }
        // One space ends a control word and is part of it; a second one is text.
        if (m_p < m_end && *m_p == ' ')
            ++m_p;
        // Brings the value into int range before the cast below: 9999999999 becomes 2147483647.
        value = std::clamp(negative ? -value : value, -2147483647LL - 1, 2147483647LL);
        const WordInfo info = length <= kMaxWordLength
            ? LookUp(std::string_view(name, std::size_t(length)))
            : WordInfo{};
        word(info, hasParameter, int(value));
    }

    void symbol(char c)
    {
        if (c == '\'') {
            hexByte();
            return;
        }
        // \* is not counted as a fallback character. It only marks the next control word, and
        // word() decides whether the group is read.
        if (c == '*') {
            m_ignorable = true;
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (c) {
        case '\\': textBytes("\\"); break;
        case '{': textBytes("{"); break;
        case '}': textBytes("}"); break;
        case '~': character(0x00A0); break;
        case '_': character(0x2011); break;
        // A backslash before a line break means \par. With \r\n the \r ends the paragraph and
        // Run() then drops the \n, so only one paragraph ends.
        case '\r':
        case '\n': paragraph(); break;
        default: break; // \- optional hyphen, \| \: index marks
        }
    }

    void hexByte()
    {
        // The digits are consumed before the skip test, so a skipped \'e9 does not leave "e9"
        // behind as text. Read normally it gives 14 * 16 + 9 = 233; with no hex digit nothing is
        // added.
        int byte = 0, digits = 0;
        for (; digits < 2 && m_p < m_end && hexValue(*m_p) >= 0; ++digits, ++m_p)
            byte = byte * 16 + hexValue(*m_p);
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (digits > 0) {
            const char b = char(byte);
            textBytes(QByteArrayView(&b, 1));
        }
    }

    // The order of the tests matters: fallback skipping comes first, then \*, then binary data,
    // and only then the destination that gives the word its meaning.
    void word(const WordInfo &info, bool hasParameter, int value)
    {
        // A whole control word counts as one fallback character. The data after a binary word must
        // be jumped even so, or its bytes would be read as RTF.
        if (m_skip > 0) {
            --m_skip;
            if (info.word == Word::Binary)
                skipBinary(value);
            return;
        }
        if (m_ignorable) {
            m_ignorable = false;
            if (info.word != Word::FontTable && info.word != Word::ColorTable
                && info.word != Word::FieldResult) {
                flushText();
                // Only this group's state changes, so its closing brace brings the earlier
                // destination back.
                m_state.destination = Destination::Skip;
                return;
            }
        }
        // Handled before the Skip test because the data inside a skipped group may contain braces,
        // which would upset the group stack.
        if (info.word == Word::Binary) {
            skipBinary(value);
            return;
        }
        if (m_state.destination == Destination::Skip)
            return;
        if (destinationWord(info.word))
            return;
        switch (m_state.destination) {
        case Destination::FontTable: fontTableWord(info.word, hasParameter, value); break;
        case Destination::ColorTable: colorTableWord(info.word, value); break;
        default: bodyWord(info, hasParameter, value); break;
        }
    }

    // Returns true if the word chose a destination and is thereby dealt with. The choice lasts
    // until the group closes.
    bool destinationWord(Word word)
    {
        Destination next;
        switch (word) {
        case Word::FontTable: next = Destination::FontTable; break;
        case Word::ColorTable: next = Destination::ColorTable; break;
        case Word::FieldResult: next = Destination::Body; break;
        case Word::SkippedDestination: next = Destination::Skip; break;
        default: return false;
        }
        flushText();
        m_state.destination = next;
        return true;
    }

    void skipBinary(int count)
    {
        // A negative count moves nothing and one past the end stops at the end, so m_p never
        // leaves the data.
        m_p += std::clamp<std::ptrdiff_t>(count, 0, m_end - m_p);
    }

    // ---- font table ----
    void fontTableWord(Word word, bool hasParameter, int value)
    {
        switch (word) {
        case Word::Font:
            // A new \f also ends the entry before it, which covers tables that leave out the
            // semicolon. It must run before the number and code page are replaced, since it stores
            // both.
            commitFont();
            m_fontNumber = hasParameter ? value : 0;
            m_fontCodePage = -1;
            break;
        case Word::FontCharset: m_fontCodePage = CodePage::FromCharset(value, m_documentCodePage); break;
        case Word::FontCodePage:
            if (CodePage::IsKnown(value))
                m_fontCodePage = value;
            break;
        case Word::Unicode:
            // Bytes gathered so far come before this character in the name, so they are decoded
            // first.
            decodeFontName();
            if (m_fontName.size() < kMaxFontName)
                m_fontName.append(QChar(unicodeUnit(value)));
            m_skip = m_state.unicodeSkip;
            break;
        default: break;
        }
    }

    // Bytes of a name are decoded together, so a double-byte character split over two \'hh holds.
    void decodeFontName()
    {
        m_fontName += m_decoder.Decode(fontCodePage(), m_fontBytes);
        m_fontBytes.clear();
    }

    void commitFont()
    {
        decodeFontName();
        const QString name = m_fontName.trimmed();
        m_fontName.clear();
        if (m_fontNumber < 0 || name.isEmpty())
            return;
        // A number already in the table is replaced even when the table is full; only new numbers
        // are turned away, so the map stays within kMaxFonts.
        if (m_fonts.size() < kMaxFonts || m_fonts.count(m_fontNumber))
            m_fonts[m_fontNumber] = FontEntry{m_builder.FamilyId(name), fontCodePage()};
        m_fontNumber = -1;
    }

    int fontCodePage() const
    {
        return m_fontCodePage < 0 ? m_documentCodePage : m_fontCodePage;
    }

    // An unknown number gives family -1 and the document's code page. The number itself is kept,
    // so closeGroup() can resolve it once the font table has been read.
    void selectFont(GroupState &state, int number)
    {
        state.font = number;
        const auto found = m_fonts.find(number);
        state.style.family = found == m_fonts.end() ? -1 : found->second.family;
        state.codePage = found == m_fonts.end() ? m_documentCodePage : found->second.codePage;
    }

    // ---- colour table ----
    void colorTableWord(Word word, int value)
    {
        const int component = std::clamp(value, 0, 255);
        switch (word) {
        case Word::Red: m_red = component; break;
        case Word::Green: m_green = component; break;
        case Word::Blue: m_blue = component; break;
        default: return;
        }
        m_colorGiven = true;
    }

    // An entry with no component is the automatic colour: in "{\colortbl ;\red255\green0\blue0;}"
    // the first semicolon stores kAuto at index 0 and the second stores red at index 1.
    void commitColor()
    {
        if (m_colors.size() < kMaxColors)
            m_colors.push_back(m_colorGiven ? std::int64_t(qRgb(m_red, m_green, m_blue)) : CharStyle::kAuto);
        m_red = m_green = m_blue = 0;
        m_colorGiven = false;
    }

    std::int64_t color(int index) const
    {
        return index >= 0 && std::size_t(index) < m_colors.size() ? m_colors[std::size_t(index)] : CharStyle::kAuto;
    }

    // ---- the document's text and formatting ----
    void bodyWord(const WordInfo &info, bool hasParameter, int value)
    {
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParameter || value != 0;
        CharStyle &style = m_state.style;
        switch (info.word) {
        // The words in this first switch return, so they skip the flush further down. Those that
        // add text or end something flush for themselves; alignment and the table flag are not
        // part of a run's style.
        case Word::Ansi: setDocumentCodePage(CodePage::Windows1252); return;
        case Word::Mac: setDocumentCodePage(10000); return;
        case Word::Pc: setDocumentCodePage(437); return;
        case Word::Pca: setDocumentCodePage(850); return;
        case Word::AnsiCodePage: setDocumentCodePage(value); return;
        case Word::DefaultFont: m_defaultFont = value; return;
        case Word::Unicode:
            if (!hasParameter)
                return;
            character(unicodeUnit(value));
            m_skip = m_state.unicodeSkip;
            return;
        case Word::UnicodeSkip: m_state.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip); return;
        case Word::Paragraph: paragraph(); return;
        case Word::Line: character(QChar::LineSeparator); return;
        case Word::Tab: character(u'\t'); return;
        case Word::Character: character(info.character); return;
        case Word::Cell: flushText(); m_builder.EndCell(); return;
        case Word::Row: flushText(); m_builder.EndRow(m_state.alignment, m_state.style); return;
        case Word::ParagraphDefaults:
            m_state.alignment = {};
            m_state.inTable = false;
            return;
        case Word::InTable: m_state.inTable = true; return;
        case Word::AlignLeft: m_state.alignment = {}; return;
        case Word::AlignCenter: m_state.alignment = Qt::AlignHCenter; return;
        case Word::AlignRight: m_state.alignment = Qt::AlignRight; return;
        case Word::AlignJustify: m_state.alignment = Qt::AlignJustify; return;
        default: break;
        }
        // Character formatting from here on.
        flushText();
        switch (info.word) {
        case Word::Plain:
            style = CharStyle();
            // The reset above cleared the family as well, so the default font has to be selected
            // again.
            selectFont(m_state, m_defaultFont);
            break;
        case Word::Font: selectFont(m_state, hasParameter ? value : m_defaultFont); break;
        case Word::FontSize:
            style.halfPoints = hasParameter ? std::clamp(value, kMinHalfPoints, kMaxHalfPoints) : 24;
            break;
        case Word::Bold: style.bold = on; break;
        case Word::Italic: style.italic = on; break;
        case Word::Underline: style.underline = on; break;
        case Word::UnderlineNone: style.underline = false; break;
        case Word::Strike: style.strike = on; break;
        case Word::Foreground: style.foreground = color(value); break;
        case Word::Background: style.background = color(value); break;
        default: break;
        }
    }

    void setDocumentCodePage(int codePage)
    {
        m_documentCodePage = CodePage::IsKnown(codePage) ? codePage : CodePage::Windows1252;
        // A selected font brings its own code page, which the document's must not override.
        if (m_state.font < 0)
            m_state.codePage = m_documentCodePage;
    }

    void paragraph()
    {
        // symbol() calls this without looking at the destination, so a line break escaped inside a
        // table or skipped group is turned away here.
        if (m_state.destination != Destination::Body)
            return;
        flushText();
        if (m_state.inTable)
            m_builder.EndCellParagraph();
        else
            m_builder.EndParagraph(m_state.alignment, m_state.style);
    }

    const char *m_p;
    const char *m_end;
    Builder m_builder;
    CodePage::Decoder m_decoder;
    std::vector<GroupState> m_stack;
    GroupState m_state;
    std::size_t m_flattened = 0;
    bool m_ignorable = false; // after \*: the group is skipped unless its word is one we read
    int m_skip = 0;           // fallback characters of a \u still to skip
    int m_documentCodePage = CodePage::Windows1252;
    int m_defaultFont = 0;

    QByteArray m_pending; // text bytes read and not yet decoded, in this code page and style
    int m_pendingCodePage = CodePage::Windows1252;
    CharStyle m_pendingStyle;

    std::unordered_map<int, FontEntry> m_fonts;
    QByteArray m_fontBytes;
    QString m_fontName;
    // -1 while no entry is open; a name that ends then is dropped.
    int m_fontNumber = -1;
    // -1 until the entry names a code page; fontCodePage() then falls back to the document's.
    int m_fontCodePage = -1;

    std::vector<std::int64_t> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;
};

} // namespace

// Returns false and leaves the document alone unless the data starts as RTF. After that there is
// no failure: damaged or cut-off input gives whatever text could be read.
bool Read(const QByteArray &data, QTextDocument &document)
{
    if (!data.startsWith("{\\rtf"))
        return false;
    Reader(data, document).Run();
    return true;
}

} // namespace Rtf
