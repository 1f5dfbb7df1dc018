/*
 * Passes a document's absolute path as a file URL to one replaceable opener, which falls back to
 * the desktop's when emptied.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace Shell {

static Opener &opener()
{
    static Opener current = QDesktopServices::openUrl;
    return current;
}

void SetOpener(Opener o) { opener() = o ? std::move(o) : Opener(QDesktopServices::openUrl); }

bool OpenDocument(const QString &fileName)
{
    return opener()(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

} // namespace Shell
