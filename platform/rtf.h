#pragma once
// The memo's rich-text form: RTF as a rich-edit control writes it, and RTF as other programs
// (WordPad, LibreOffice, pandoc, Word) write it, read tolerantly.
#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace Rtf {

// The whole document as RTF; the same document always gives the same bytes.
QByteArray Write(const QTextDocument &document);
// The cursor's selection as RTF.
QByteArray WriteSelection(const QTextCursor &selection);
// Replaces the document's contents with the RTF data. Returns false, leaving the document as it
// was, when the data is not RTF.
bool Read(const QByteArray &data, QTextDocument &document);

} // namespace Rtf
