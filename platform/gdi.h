#pragma once
// Drawing the way the self-drawn controls were designed for: the line rule (a segment paints its
// first point but not its last), DrawText's layout of a caption in a box, and the inverting dotted
// focus rectangle.
#include <QRect>
#include <QString>
#include <QVector>

class QFontMetrics;
class QPainter;

namespace Gdi {

// A rectangle with right and bottom exclusive, as the controls' geometry is stated.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
    bool operator==(const TRect &other) const
    {
        return Left == other.Left && Top == other.Top && Right == other.Right && Bottom == other.Bottom;
    }
    bool operator!=(const TRect &other) const { return !(*this == other); }
};

// Paints, in the painter's pen colour, the pixels of the segment from `from` to `to`, `to` excluded.
void Line(QPainter &painter, QPoint from, QPoint to);

// DrawText's format flags that the controls use, with their Windows values.
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

// A caption with its "&" prefixes processed: each single "&" is dropped and marks the character
// after it, "&&" stands for one "&". Marked is the index in Text of the last marked character,
// or -1.
struct PrefixedText {
    QString Text;
    int Marked = -1;
};
PrefixedText ProcessPrefix(const QString &caption);

// One line of laid-out text; Marked is the index of its underlined character, or -1.
struct TextLine {
    QString Text;
    int Marked = -1;
    int Width = 0;
};
// Breaks text into lines as DrawText does for `format`: one line with DT_SINGLELINE; otherwise a
// line per explicit line break (CR, LF or CR LF), and with DT_WORDBREAK also wherever the next word
// would cross `width` (a word wider than the box is broken between characters).
QVector<TextLine> LayoutText(const QFontMetrics &metrics, const QString &text, int width, unsigned format);

// Lays text out in rect in the painter's font and draws it in the pen colour, transparently and
// clipped to rect. With DT_CALCRECT nothing is drawn and rect's right and bottom become those of
// the laid-out text. Returns the text's height.
int DrawText(QPainter &painter, const QString &text, TRect &rect, unsigned format);

// Inverts every other pixel of rect's border (those whose x + y is even); drawing the same
// rectangle again restores what was there.
void DrawFocusRect(QPainter &painter, const TRect &rect);

} // namespace Gdi
