#pragma once
// Whole-file reads and writes with the system's own reasons in their errors. A write goes through
// QSaveFile, to a temporary file beside the target that replaces it only when complete, so a crash
// or a full disk leaves the old file as it was.
#include <QByteArray>
#include <QString>

namespace FileSys {

// Throws EFOpenError ("Cannot open file ...") when the file cannot be opened or read.
QByteArray ReadAll(const QString &fileName);
// Throws EFCreateError when the file cannot be created, EWriteError ("Stream write error", naming
// the file) when the data cannot be written whole; the old file is then kept.
void WriteAll(const QString &fileName, const QByteArray &data);
bool Exists(const QString &fileName);

} // namespace FileSys
