/*
 * Converts between TColor and Qt's colours. Whatever needs single channels of a TColor first
 * passes it through ColorToRGB, which sends a system reference's low byte to GetSysColor and masks
 * other values. The palette is read on each call, so a changed palette shows at the next
 * conversion.
 */
#include "platform/colors.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

TColor GetSysColor(int index)
{
    const QPalette pal = QApplication::palette();
    QColor c;
    switch (index) {
    case 0x05: c = pal.color(QPalette::Base); break;
    case 0x08: c = pal.color(QPalette::Text); break;
    case 0x0F: c = pal.color(QPalette::Button); break;
    case 0x10: c = pal.color(QPalette::Dark); break;
    case 0x11: c = pal.color(QPalette::Disabled, QPalette::Text); break;
    case 0x12: c = pal.color(QPalette::ButtonText); break;
    case 0x14: c = pal.color(QPalette::Light); break;
    default: c = pal.color(QPalette::Window); break;
    }
    return RGBColor(c.red(), c.green(), c.blue());
}

TColor ColorToRGB(TColor c)
{
    return IsSystemColor(c) ? GetSysColor(int(c & 0xFF)) : (c & 0x00FFFFFF);
}

static TColor shifted(TColor c, int delta)
{
    const TColor rgb = ColorToRGB(c);
    // Clamping matters because RGBColor keeps just the low byte: 192 + 64 is 256, which would wrap
    // to 0 rather than stop at 255.
    auto channel = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return RGBColor(channel(GetRValue(rgb)), channel(GetGValue(rgb)), channel(GetBValue(rgb)));
}

TColor LightenColor(TColor c) { return shifted(c, 64); }
TColor DarkenColor(TColor c) { return shifted(c, -64); }

QColor toQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor fromQColor(const QColor &c) { return RGBColor(c.red(), c.green(), c.blue()); }
