#pragma once
// Opening a document with the desktop's default program for its type, without waiting for it.
// Tests replace the opener so that nothing is started.
#include <QString>
#include <QUrl>
#include <functional>

namespace Shell {

// Asks the desktop to open url; returns whether the request was handed on (not whether a program
// started).
using Opener = std::function<bool(const QUrl &url)>;
// An empty opener restores the desktop's own (QDesktopServices).
void SetOpener(Opener opener);
// Opens the file, named relative to the working directory, in the desktop's program for it.
bool OpenDocument(const QString &fileName);

} // namespace Shell
