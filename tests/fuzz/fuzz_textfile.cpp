// Any bytes read as a list file: decoding and line splitting must not fail, and writing the
// entries back and reading them again must give the same entries.
#include "platform/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList entries = TextFile::DecodeLines(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (TextFile::DecodeLines(TextFile::EncodeLines(entries)) != entries)
        abort();
    return 0;
}
