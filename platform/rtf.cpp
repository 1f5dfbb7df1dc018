// Stand-in until the codec lands: plain text only.
#include "platform/rtf.h"

#include <QTextCursor>
#include <QTextDocument>

namespace Rtf {

QByteArray Write(const QTextDocument &document)
{
    return "{\\rtf1\\ansi " + document.toPlainText().toUtf8().replace("\n", "\\par\n") + "\\par\n}";
}

QByteArray WriteSelection(const QTextCursor &selection)
{
    return "{\\rtf1\\ansi " + selection.selectedText().toUtf8() + "}";
}

bool Read(const QByteArray &data, QTextDocument &document)
{
    if (!data.startsWith("{\\rtf"))
        return false;
    document.setPlainText(QString::fromUtf8(data));
    return true;
}

} // namespace Rtf
