#pragma once
// Windows code pages, as documents from the original platform name them: Windows-1252 built in
// (it is the one every rich-text file and old list falls back to), the others through Qt's
// converters where the system has them.
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>

namespace CodePage {

constexpr int Windows1252 = 1252;

// Windows-1252 bytes to text; the five bytes it leaves undefined map to the same code point, as
// the original platform decodes them.
QString DecodeCp1252(QByteArrayView bytes);
// The Windows-1252 byte of a character, or -1 when the code page cannot hold it.
int EncodeCp1252(char16_t character);

// The code page an RTF \fcharset names; `fallback` for the "default" charset and unknown ones.
int FromCharset(int charset, int fallback);
// Whether text in this code page can be decoded here (1252 always can).
bool IsKnown(int codePage);

// Decodes bytes of one code page, keeping the converter between calls; unknown code pages read
// as Windows-1252.
class Decoder {
public:
    QString Decode(int codePage, QByteArrayView bytes);

private:
    std::map<int, QStringDecoder> m_converters;
};

} // namespace CodePage
