#pragma once
// Colours as the program stores them: $00BBGGRR for a plain colour, or a system colour reference
// ($FF0000nn) that is resolved through the application palette wherever RGB is needed.
#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clWhite = 0x00FFFFFF;

constexpr TColor clScrollBar = 0xFF000000;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBtnShadow = 0xFF000010;
constexpr TColor clGrayText = 0xFF000011;
constexpr TColor clBtnText = 0xFF000012;
constexpr TColor clBtnHighlight = 0xFF000014;

// The colour that gives the whole window its look.
constexpr TColor ThemeColor = 0x00A6E2DB;

constexpr TColor RGBColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int GetRValue(TColor c) { return int(c & 0xFF); }
constexpr int GetGValue(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(TColor c) { return int((c >> 16) & 0xFF); }
constexpr bool IsSystemColor(TColor c) { return (c >> 24) == 0xFF; }

// The current RGB value of a system colour index (the application palette's role for it).
TColor GetSysColor(int index);
// Resolves a system colour reference; any other value keeps its low three bytes.
TColor ColorToRGB(TColor c);
TColor LightenColor(TColor c);
TColor DarkenColor(TColor c);

QColor toQColor(TColor c);
TColor fromQColor(const QColor &c);
