#pragma once
// Puts what the RTF reader finds into a QTextDocument: runs of text in one character format,
// paragraphs with their alignment, table rows as tab-separated paragraphs. Runs of the same format
// are joined and formats are made once each, so large memos load quickly.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstdint>
#include <unordered_map>

namespace Rtf {

// The character formatting the reader tracks, with fonts and colours already looked up.
struct CharStyle {
    static constexpr std::int64_t kAuto = -1; // no colour of its own
    int family = -1;                          // Builder::FamilyId, -1 for the editor's default
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    std::int64_t foreground = kAuto, background = kAuto; // QRgb or kAuto

    bool operator==(const CharStyle &other) const;
};

class Builder {
public:
    explicit Builder(QTextDocument &document);
    ~Builder();

    int FamilyId(const QString &family);
    void AddText(QStringView text, const CharStyle &style);
    void AddCharacter(char16_t character, const CharStyle &style);
    void EndParagraph(Qt::Alignment alignment, const CharStyle &style);
    // A paragraph inside a table cell: the row stays one paragraph, its cell's paragraphs joined
    // by a space.
    void EndCellParagraph();
    void EndCell();
    void EndRow(Qt::Alignment alignment, const CharStyle &style);
    // Ends the last paragraph; a paragraph mark at the very end adds no empty paragraph.
    void Finish(Qt::Alignment alignment);

private:
    struct StyleHash {
        std::size_t operator()(const CharStyle &s) const;
    };
    const QTextCharFormat &formatOf(const CharStyle &style);
    void breakIfPending();
    void startText(const CharStyle &style);
    void flushRun();
    void align(Qt::Alignment alignment);
    void closeBlock(Qt::Alignment alignment, const CharStyle &style);

    QTextDocument &m_document;
    bool m_undoWasEnabled;
    QTextCursor m_cursor;
    QStringList m_families;
    QHash<QString, int> m_familyIds;
    std::unordered_map<CharStyle, QTextCharFormat, StyleHash> m_formats;
    QString m_run;
    const QTextCharFormat *m_runFormat = nullptr;
    bool m_blockEmpty = true;
    bool m_breakPending = false;
    int m_cellsPending = 0;
    bool m_cellParagraphEnded = false;
    Qt::Alignment m_alignment; // of the block the cursor is in
};

} // namespace Rtf
