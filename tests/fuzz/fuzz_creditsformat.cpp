// Any help-text line through the formatting codes: parsing never fails, and the shown text is
// never longer than the line.
#include "controls/creditsformat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    if (ParseCreditLine(line).text.size() > line.size())
        abort();
    return 0;
}
