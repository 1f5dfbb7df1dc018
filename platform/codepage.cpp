/*
 * Turns bytes of a Windows code page into text, and single characters into Windows-1252 bytes.
 * Windows-1252 goes through a table held here; the others go from number to converter name and
 * from there to a Qt converter, which Decoder keeps in its map. When no usable converter results,
 * Decode reads the bytes as Windows-1252, so a caller that must tell the difference has to ask
 * IsKnown.
 */
#include "platform/codepage.h"


namespace CodePage {

namespace {

// Indexed by byte minus 0x80. EncodeCp1252 searches the same table, so an entry's position gives
// its byte: 0x0192 at index 3 is byte 0x83.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The converter names of the code pages RTF writers use; anything else reads as Windows-1252.
const char *converterName(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

} // namespace

QString DecodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed; without the cast, byte 0xE9 could widen to 0xFFE9 instead of
        // 0x00E9.
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

int EncodeCp1252(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return character;
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == character)
            return 0x80 + i;
    }
    return -1;
}

// Charset 0 is a definite answer: with fallback 1251 it still gives 1252, while charset 1 gives
// 1251.
int FromCharset(int charset, int fallback)
{
    switch (charset) {
    case 0: return Windows1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return fallback;
    }
}

bool IsKnown(int codePage)
{
    if (codePage == Windows1252)
        return true;
    const char *name = converterName(codePage);
    return name && QStringDecoder(name).isValid();
}

QString Decoder::Decode(int codePage, QByteArrayView bytes)
{
    if (codePage == Windows1252)
        return DecodeCp1252(bytes);
    auto found = m_converters.find(codePage);
    if (found == m_converters.end()) {
        const char *name = converterName(codePage);
        // An invalid converter is kept too, so a failed lookup is not repeated. Stateless means
        // nothing carries over between calls, so a multi-byte character must arrive whole in one
        // call.
        found = m_converters.emplace(codePage, QStringDecoder(name ? name : "", QStringDecoder::Flag::Stateless)).first;
    }
    if (!found->second.isValid())
        return DecodeCp1252(bytes);
    return found->second.decode(bytes);
}

} // namespace CodePage
