// Any text through the strict integer reader: it either reads a number that prints back to a
// reading of the same value, or refuses; it never fails in any other way.
#include "platform/sysutils.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    int value = 0;
    const bool read = TryStrToInt(text, value);
    int again = 0;
    if (read && (!TryStrToInt(QString::number(value), again) || again != value))
        abort();
    try {
        if (StrToInt(text) != value || !read)
            abort();
    } catch (const EConvertError &) {
        if (read)
            abort();
    }
    return 0;
}
