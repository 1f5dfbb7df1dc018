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

// Once the file's own mark is skipped, a further U+FEFF belongs to the first entry.
constexpr QStringDecoder::Flags kAfterMark = QStringDecoder::Flag::ConvertInitialBom;

// A UTF-16 file may hold unpaired surrogates, which no UTF-8 file can; they become U+FFFD on
// reading, so the entries shown are exactly the entries a save writes back.
QString withoutLoneSurrogates(QString text)
{
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (QChar::isHighSurrogate(data[i]) && i + 1 < size && QChar::isLowSurrogate(data[i + 1]))
            ++i;
        else if (QChar::isSurrogate(data[i]))
            data[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString decodeUtf16(QStringDecoder::Encoding encoding, const QByteArray &bytes)
{
    return withoutLoneSurrogates(QStringDecoder(encoding, kAfterMark)(QByteArrayView(bytes).sliced(2)));
}

} // namespace

QString DecodeText(const QByteArray &bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return QStringDecoder(QStringDecoder::Utf8, kAfterMark)(QByteArrayView(bytes).sliced(3));
    if (startsWith(bytes, "\xFF\xFE", 2))
        return decodeUtf16(QStringDecoder::Utf16LE, bytes);
    if (startsWith(bytes, "\xFE\xFF", 2))
        return decodeUtf16(QStringDecoder::Utf16BE, bytes);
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
    // A first entry that starts with U+FEFF would read back as a byte-order mark and lose it,
    // so only then the file gets a mark of its own.
    const bool markNeeded = text.startsWith(QChar(0xFEFF));
    return QStringEncoder(QStringEncoder::Utf8, markNeeded ? QStringEncoder::Flag::WriteBom
                                                           : QStringEncoder::Flag::Default)(text);
}

QStringList LoadLines(const QString &fileName) { return DecodeLines(FileSys::ReadAll(fileName)); }

void SaveLines(const QString &fileName, const QStringList &entries)
{
    FileSys::WriteAll(fileName, EncodeLines(entries));
}

} // namespace TextFile
