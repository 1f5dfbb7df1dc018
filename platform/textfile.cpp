#include "platform/textfile.h"

#include "platform/codepage.h"
#include "platform/filesys.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

namespace {

bool startsWith(const QByteArray &bytes, const char *mark, int length)
{
    return bytes.size() >= length && std::equal(mark, mark + length, bytes.constData());
}

} // namespace

QString DecodeText(const QByteArray &bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return QStringDecoder(QStringDecoder::Utf8)(QByteArrayView(bytes).sliced(3));
    if (startsWith(bytes, "\xFF\xFE", 2))
        return QStringDecoder(QStringDecoder::Utf16LE)(QByteArrayView(bytes).sliced(2));
    if (startsWith(bytes, "\xFE\xFF", 2))
        return QStringDecoder(QStringDecoder::Utf16BE)(QByteArrayView(bytes).sliced(2));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return CodePage::DecodeCp1252(bytes);
}

QStringList SplitLines(const QString &whole)
{
    QStringView text(whole);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text = text.left(nul);
    QStringList lines;
    const QChar *data = text.data();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(QString(data + start, i - start));
        if (c == u'\r' && i + 1 < size && data[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(QString(data + start, size - start));
    return lines;
}

QStringList DecodeLines(const QByteArray &bytes) { return SplitLines(DecodeText(bytes)); }

QByteArray EncodeLines(const QStringList &entries)
{
    qsizetype chars = 0;
    for (const QString &entry : entries)
        chars += entry.size() + 2;
    QString text;
    text.reserve(chars);
    for (const QString &entry : entries) {
        text += entry;
        text += QLatin1String("\r\n");
    }
    return QStringEncoder(QStringEncoder::Utf8)(text);
}

QStringList LoadLines(const QString &fileName) { return DecodeLines(FileSys::ReadAll(fileName)); }

void SaveLines(const QString &fileName, const QStringList &entries)
{
    FileSys::WriteAll(fileName, EncodeLines(entries));
}

} // namespace TextFile
