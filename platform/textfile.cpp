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

bool hasMark(const QByteArray &bytes)
{
    return startsWith(bytes, "\xEF\xBB\xBF", 3) || startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xFE\xFF", 2);
}

// The text up to its first NUL, which ends what a list holds.
QStringView beforeNul(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul >= 0 ? text.left(nul) : text;
}

// Appends the lines of text, cut at CR, LF or CR LF; a final break adds no empty entry.
void appendLines(QStringView text, QStringList &lines)
{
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
}

// Splits bytes without a mark as UTF-8, a piece at a time through one reused buffer, so that a
// large file is never held a second time as one decoded text. Pieces end after a LF, so that no
// character and no CR LF is cut in two. False when the bytes are not valid UTF-8 anywhere,
// after a NUL included, which leaves lines to be thrown away.
bool splitUtf8(QByteArrayView bytes, QStringList &lines)
{
    constexpr qsizetype kPiece = 1 << 20;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | kAfterMark);
    QString buffer;
    bool afterNul = false;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const qsizetype lf = pos + kPiece < bytes.size() ? bytes.indexOf('\n', pos + kPiece) : -1;
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        buffer.resize(end - pos);
        const QChar *decodedEnd = utf8.appendToBuffer(buffer.data(), bytes.sliced(pos, end - pos));
        if (utf8.hasError())
            return false;
        if (!afterNul) {
            const QStringView piece(buffer.constData(), decodedEnd - buffer.constData());
            const QStringView text = beforeNul(piece);
            afterNul = text.size() < piece.size();
            appendLines(text, lines);
        }
        pos = end;
    }
    return true;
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
    QStringList lines;
    appendLines(beforeNul(whole), lines);
    return lines;
}

QStringList DecodeLines(const QByteArray &bytes)
{
    QStringList lines;
    if (!hasMark(bytes) && splitUtf8(bytes, lines))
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
