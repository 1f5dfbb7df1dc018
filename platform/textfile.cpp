#include "platform/textfile.h"

#include "platform/filesys.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace TextFile {

namespace {

// Windows-1252's 0x80..0x9F; the five bytes it leaves undefined map to the same code point, as
// the original platform decodes them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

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

bool hasByteOrderMark(const QByteArray &bytes)
{
    return startsWith(bytes, "\xEF\xBB\xBF", 3) || startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xFE\xFF", 2);
}

// The first c in [begin, end), or end, by the vectorised searches of the C library and Qt.
const char *find(const char *begin, const char *end, char c)
{
    const void *found = std::memchr(begin, c, size_t(end - begin));
    return found ? static_cast<const char *>(found) : end;
}

const char16_t *find(const char16_t *begin, const char16_t *end, char16_t c)
{
    const qsizetype found = QStringView(begin, end).indexOf(QChar(c));
    return found < 0 ? end : begin + found;
}

// The index of the first CR or LF at or after from, or size: a line ends at its first LF, or
// earlier at a CR.
template <class Char>
qsizetype nextBreak(const Char *data, qsizetype from, qsizetype size)
{
    const Char *lineFeed = find(data + from, data + size, Char('\n'));
    return find(data + from, lineFeed, Char('\r')) - data;
}

template <class Char>
qsizetype countLineFeeds(const Char *data, qsizetype size)
{
    qsizetype count = 0;
    for (const Char *p = data, *end = data + size; (p = find(p, end, Char('\n'))) != end; ++p)
        ++count;
    return count;
}

// Cuts text at every CR, LF or CR LF; a final line break adds no empty line. A list of a million
// entries is reserved in one piece instead of growing by copies.
template <class Char, class MakeLine>
QStringList splitLines(const Char *data, qsizetype size, MakeLine makeLine)
{
    QStringList lines;
    lines.reserve(countLineFeeds(data, size) + 1);
    qsizetype start = 0;
    while (start < size) {
        const qsizetype end = nextBreak(data, start, size);
        lines.append(makeLine(start, end - start));
        const bool crLf = end + 1 < size && data[end] == Char('\r') && data[end + 1] == Char('\n');
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

// Lines of a file without a byte-order mark, decoded as UTF-8 one line at a time, so that a long
// file is never held as one decoded text beside its entries; a U+FEFF that starts a line is the
// entry's own. False when the bytes are not all valid UTF-8 (what follows a NUL counts too), and
// the file is then Windows-1252.
bool splitUtf8Lines(QByteArrayView bytes, QStringList &lines)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | kAfterMark);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        (void)QString(utf8(bytes.sliced(nul)));
        bytes = bytes.first(nul);
    }
    lines = splitLines(bytes.data(), bytes.size(), [&](qsizetype start, qsizetype length) {
        return QString(utf8(bytes.sliced(start, length)));
    });
    return !utf8.hasError();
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
    return decodeCp1252(bytes);
}

QStringList SplitLines(const QString &whole)
{
    QStringView text(whole);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text = text.left(nul);
    return splitLines(text.utf16(), text.size(), [&](qsizetype start, qsizetype length) {
        return text.sliced(start, length).toString();
    });
}

QStringList DecodeLines(const QByteArray &bytes)
{
    QStringList lines;
    if (!hasByteOrderMark(bytes) && splitUtf8Lines(bytes, lines))
        return lines;
    return SplitLines(DecodeText(bytes));
}

QByteArray EncodeLines(const QStringList &entries)
{
    // A first entry that starts with U+FEFF would read back as a byte-order mark and lose it,
    // so only then the file gets a mark of its own.
    const bool markNeeded = !entries.isEmpty() && entries.first().startsWith(QChar(0xFEFF));
    QStringEncoder utf8(QStringEncoder::Utf8, markNeeded ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    // Entry by entry straight into the bytes, never the whole list as one text first.
    const QStringView lineBreak(u"\r\n");
    qsizetype chars = 1; // room for the mark
    for (const QString &entry : entries)
        chars += entry.size() + lineBreak.size();
    QByteArray bytes(utf8.requiredSpace(chars), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QString &entry : entries)
        out = utf8.appendToBuffer(utf8.appendToBuffer(out, entry), lineBreak);
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QStringList LoadLines(const QString &fileName) { return DecodeLines(FileSys::ReadAll(fileName)); }

void SaveLines(const QString &fileName, const QStringList &entries)
{
    FileSys::WriteAll(fileName, EncodeLines(entries));
}

} // namespace TextFile
