#pragma once
// The lists' text form: one entry per line, CR LF after every entry, no byte-order mark, written
// in the locale's code page (UTF-8). Reading honours a byte-order mark, takes valid UTF-8 as UTF-8
// and anything else as Windows-1252, breaks lines at CR, LF or CR LF and ignores all after a NUL.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

// Bytes to text by the rules above (byte-order mark skipped).
QString DecodeText(const QByteArray &bytes);
// Text to entries: a final line break adds no empty entry; text after a NUL is ignored.
QStringList SplitLines(const QString &text);
QStringList DecodeLines(const QByteArray &bytes);
QByteArray EncodeLines(const QStringList &entries);

// Throws EFOpenError, EFCreateError or EWriteError with the file's full path.
QStringList LoadLines(const QString &fileName);
void SaveLines(const QString &fileName, const QStringList &entries);

} // namespace TextFile
