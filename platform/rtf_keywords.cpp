/*
 * Translates the name of an RTF control word into the code and, for words that stand for one
 * character, the character the reader acts on. The table is filled on the first lookup and stays
 * unchanged afterwards, so later calls are plain hash searches. Several names may share one code
 * where the memo makes no difference between them, and a name not in the table yields a default
 * WordInfo.
 */
#include "platform/rtf_keywords.h"

#include <unordered_map>

namespace Rtf {

namespace {

using Table = std::unordered_map<std::string_view, WordInfo>;

// Destinations that hold no text of the document: tables we do not use, pictures, document
// properties, page furniture, notes, and the instruction half of a field.
constexpr std::string_view kSkipped[] = {
    "info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
    "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "atndate", "atnref",
    "fldinst", "nonshppict", "shp", "shpinst", "object", "objdata", "objclass", "objname",
    "template", "revtbl", "filetbl", "listtable", "listoverridetable", "rsidtbl", "generator",
    "xe", "tc", "txe", "rxe", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
    "pn", "pnseclvl", "pntxta", "pntxtb", "bkmkstart", "bkmkend", "themedata",
    "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "mmathPr", "userprops",
    "docvar", "private", "fchars", "lchars", "datafield", "formfield", "ud",
};

Table build()
{
    Table t;
    // Keys are views, not copies, so a name must outlive the table; the string literals used here
    // do. Entering a name twice keeps the later entry.
    auto put = [&t](std::string_view name, Word word, char16_t character = 0) {
        t[name] = WordInfo{word, character};
    };
    put("rtf", Word::Rtf);
    put("ansi", Word::Ansi);
    put("mac", Word::Mac);
    put("pc", Word::Pc);
    put("pca", Word::Pca);
    put("ansicpg", Word::AnsiCodePage);
    put("deff", Word::DefaultFont);
    put("fonttbl", Word::FontTable);
    put("colortbl", Word::ColorTable);
    put("fldrslt", Word::FieldResult);
    // These names share one code, so another destination to leave out needs just an entry in
    // kSkipped.
    for (std::string_view name : kSkipped)
        put(name, Word::SkippedDestination);
    put("fcharset", Word::FontCharset);
    put("cpg", Word::FontCodePage);
    put("red", Word::Red);
    put("green", Word::Green);
    put("blue", Word::Blue);
    put("plain", Word::Plain);
    put("f", Word::Font);
    put("fs", Word::FontSize);
    put("b", Word::Bold);
    put("i", Word::Italic);
    // Every underline variant becomes the same plain underline, since the character style holds
    // underlining as a single flag.
    for (std::string_view name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                  "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                                  "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
        put(name, Word::Underline);
    put("ulnone", Word::UnderlineNone);
    put("strike", Word::Strike);
    put("striked", Word::Strike);
    put("cf", Word::Foreground);
    // Three different words set the background, and they share one code.
    put("cb", Word::Background);
    put("chcbpat", Word::Background);
    put("highlight", Word::Background);
    put("uc", Word::UnicodeSkip);
    // Names match as a whole, so "uc" and "u" cannot be confused and their order here is
    // irrelevant.
    put("u", Word::Unicode);
    put("pard", Word::ParagraphDefaults);
    // Section and page breaks share the paragraph mark's code, so they split the text without
    // leaving a break of their own.
    put("par", Word::Paragraph);
    put("sect", Word::Paragraph);
    put("page", Word::Paragraph);
    put("line", Word::Line);
    put("tab", Word::Tab);
    put("intbl", Word::InTable);
    put("cell", Word::Cell);
    // Nested cells and rows get the codes of outer ones, so a table within a table is not told
    // apart by its words.
    put("nestcell", Word::Cell);
    put("row", Word::Row);
    put("nestrow", Word::Row);
    put("ql", Word::AlignLeft);
    put("qc", Word::AlignCenter);
    put("qr", Word::AlignRight);
    put("qj", Word::AlignJustify);
    put("bin", Word::Binary);
    // From here on the entries carry a UTF-16 code unit: "emdash" gives Word::Character with
    // 0x2014. The entries above leave it at 0.
    put("emdash", Word::Character, 0x2014);
    put("endash", Word::Character, 0x2013);
    put("emspace", Word::Character, 0x2003);
    put("enspace", Word::Character, 0x2002);
    put("qmspace", Word::Character, 0x2005);
    put("bullet", Word::Character, 0x2022);
    put("lquote", Word::Character, 0x2018);
    put("rquote", Word::Character, 0x2019);
    put("ldblquote", Word::Character, 0x201C);
    put("rdblquote", Word::Character, 0x201D);
    put("zwj", Word::Character, 0x200D);
    put("zwnj", Word::Character, 0x200C);
    put("zwbo", Word::Character, 0x200B);
    return t;
}

} // namespace

// The name comes without its backslash and number, in exact case: "fs" is found, "fs24" and "FS"
// are not.
WordInfo LookUp(std::string_view name)
{
    // A local static is built once, even when several threads make the first call together.
    static const Table table = build();
    const auto found = table.find(name);
    return found == table.end() ? WordInfo{} : found->second;
}

} // namespace Rtf
