#pragma once
// The RTF control words the reader acts on, and what each one does.
#include <cstdint>
#include <string_view>

namespace Rtf {

enum class Word : std::uint8_t {
    Unknown,
    // Document
    Rtf, Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont,
    // Destinations with a meaning of their own
    FontTable, ColorTable, FieldResult, SkippedDestination,
    // Font and colour tables
    FontCharset, FontCodePage, Red, Green, Blue,
    // Character formatting
    Plain, Font, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Foreground, Background,
    UnicodeSkip, Unicode,
    // Paragraphs and special characters
    ParagraphDefaults, Paragraph, Line, Tab, InTable, Cell, Row, AlignLeft, AlignCenter, AlignRight,
    AlignJustify, Character, Binary,
};

struct WordInfo {
    Word word = Word::Unknown;
    // The character a special-character word stands for (Word::Character).
    char16_t character = 0;
};

WordInfo LookUp(std::string_view name);

} // namespace Rtf
