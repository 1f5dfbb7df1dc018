// Any caption, box width and format through the colour button's caption layout: the "&" prefixes
// and the line breaking never fail, and every marked character lies inside its text.
#include "platform/gdi.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
// A pointer, because font metrics can be made only once the application object exists.
QFontMetrics *metrics = nullptr;
}

// Runs once before the first input. The platform must be chosen before the application is built,
// and the application before the font; being static, both outlast every input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static QFontMetrics font(QFont(QStringLiteral("Arial"), 10));
    metrics = &font;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    // Gives even widths from -16 to 494, so boxes with no room at all are tried too.
    const int width = int(data[0]) * 2 - 16;
    // The low four bits each switch one flag: 5 gives word breaking without prefixes.
    const unsigned format = (data[1] & 1 ? Gdi::DT_WORDBREAK : 0) | (data[1] & 2 ? Gdi::DT_SINGLELINE : 0) |
                            (data[1] & 4 ? Gdi::DT_NOPREFIX : 0) | (data[1] & 8 ? Gdi::DT_CENTER : 0);
    const QString caption = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), int(size - 2));

    const Gdi::PrefixedText prefixed = Gdi::ProcessPrefix(caption);
    if (prefixed.Text.size() > caption.size() || prefixed.Marked < -1 || prefixed.Marked >= prefixed.Text.size())
        abort();
    qsizetype shown = 0;
    for (const Gdi::TextLine &line : Gdi::LayoutText(*metrics, caption, width, format)) {
        if (line.Marked < -1 || line.Marked >= line.Text.size())
            abort();
        shown += line.Text.size();
    }
    // Layout may drop characters but must not repeat them across lines.
    if (shown > caption.size())
        abort();
    return 0;
}
