#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace {

struct Substitution {
    const char *designed;
    QStringList installed;
};

// "Arial Black" has no free metric clone: Inter Black (fonts-inter) is the closest heavy
// grotesque; DejaVu Sans is the desktop's own sans when Inter is missing. The Liberation faces
// (fonts-liberation2) share the widths of Arial and Times New Roman; "MS Sans Serif" was the
// system's plain dialog sans, which Liberation Sans stands in for best.
const Substitution substitutions[] = {
    {"Arial Black", {QStringLiteral("Inter Black"), QStringLiteral("DejaVu Sans")}},
    {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    {"MS Sans Serif", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
};

} // namespace

namespace Fonts {

void SubstituteDesignedFaces()
{
    static const bool registered = [] {
        for (const Substitution &s : substitutions)
            QFont::insertSubstitutions(QLatin1String(s.designed), s.installed);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace Fonts
