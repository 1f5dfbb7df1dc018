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
    // Undoes what Write above does, so that the memo survives a restart until the codec lands.
    QByteArray text = data.mid(data.indexOf(' ') + 1);
    text.chop(text.endsWith("\\par\n}") ? 6 : text.endsWith('}') ? 1 : 0);
    document.setPlainText(QString::fromUtf8(text.replace("\\par\n", "\n")));
    return true;
}

} // namespace Rtf
