/*
 * Works out rectangles from a button's size, bevel and spacing, keeping no state and drawing
 * nothing. The sums are done in 64 bits and leave through Rect, which clamps the edges. The paint
 * code measures the caption in the content box first, then hands the height to CaptionRect;
 * CaptionFormat supplies the flags for both steps.
 */
#include "controls/colorbutton_layout.h"

#include <algorithm>

namespace ColorButton {

namespace {

// Bevel and spacing may be as large as an int holds; sums of them are taken in 64 bits and kept
// within a range far outside any control, where every larger value draws the same.
constexpr qint64 FarOutside = qint64(1) << 26;
int Clamped(qint64 value) { return int(std::clamp(value, -FarOutside, FarOutside)); }

Gdi::TRect Rect(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return {Clamped(left), Clamped(top), Clamped(right), Clamped(bottom)};
}

Gdi::TRect Sized(qint64 left, qint64 top, qint64 width, qint64 height)
{
    return Rect(left, top, left + width, top + height);
}

} // namespace

int ButtonGeometry::Inset() const { return Clamped(qint64(Bevel) + Spacing); }

Gdi::TRect ButtonGeometry::Interior(TButtonBevel bevel) const
{
    const qint64 b = bevel == bbNone ? 0 : Bevel;
    return Rect(b, b, qint64(Width) - b, qint64(Height) - b);
}

Gdi::TRect ButtonGeometry::FocusRect(TButtonBevel bevel) const
{
    // With bevel 2 and spacing 3 the left edge is 2 + 3 - 1 = 4, against 5 for the content box.
    // With bbNone it moves out to 2, but the content box still counts the bevel and stays at 5.
    const Gdi::TRect r = Interior(bevel);
    const qint64 s = Spacing;
    return Rect(r.Left + s - 1, r.Top + s - 1, r.Right - s + 1, r.Bottom - s + 1);
}

Gdi::TRect ButtonGeometry::ContentBox() const
{
    const qint64 c = Inset();
    return Rect(c, c, Width - c, Height - c);
}

Gdi::TRect ButtonGeometry::CaptionRect(TAlignment alignment, int textHeight) const
{
    const qint64 c = Inset();
    qint64 top = c;
    // Height 40, bevel 2 and text height 16 give a middle top of (40 - 2 - 16) / 2 = 11.
    if (AlignmentRow(alignment) == 1)
        top = (qint64(Height) - Bevel - textHeight) / 2;
    else if (AlignmentRow(alignment) == 2)
        top = (Height - c) - textHeight;
    return Rect(c, top, Width - c, top + textHeight);
}

Gdi::TRect ButtonGeometry::PictureRect(QSize picture, TButtonStyle style, TAlignment alignment) const
{
    const qint64 c = Inset();
    const qint64 pw = picture.width();
    const qint64 ph = picture.height();
    const qint64 centreLeft = (Width - pw) / 2;
    const qint64 middleTop = (Height - ph) / 2;
    // Stretching is tested before centring, so it wins when both are set; either one makes the
    // alignment irrelevant.
    if (style.Contains(bsStretch))
        return Sized(c, c, Width - 2 * c, Height - 2 * c);
    if (style.Contains(bsCenter))
        return Sized(centreLeft, middleTop, pw, ph);
    // A top caption sends the picture to the bottom: height 60, inset 5 and picture height 20 give
    // a top of 60 - 5 - 20 = 35.
    switch (alignment) {
    case alTopLeft:
    case alTopCenter:
    case alTopRight:
        return Sized(centreLeft, Height - c - ph, pw, ph);
    case alMiddleLeft:
        return Sized(Width - c - pw, middleTop, pw, ph);
    case alMiddleRight:
        return Sized(c, middleTop, pw, ph);
    case alBottomLeft:
    case alBottomCenter:
    case alBottomRight:
        return Sized(centreLeft, c, pw, ph);
    case alMiddleCenter:
        break;
    }
    return Sized(centreLeft, middleTop, pw, ph);
}

unsigned CaptionFormat(TButtonStyle style, TAlignment alignment)
{
    unsigned format = style.Contains(bsMultiLine) ? Gdi::DT_WORDBREAK : Gdi::DT_SINGLELINE;
    // Without this flag DrawText takes "&" as a prefix mark instead of drawing it.
    if (!style.Contains(bsSpeedKey))
        format |= Gdi::DT_NOPREFIX;
    if (AlignmentColumn(alignment) == 1)
        format |= Gdi::DT_CENTER;
    else if (AlignmentColumn(alignment) == 2)
        format |= Gdi::DT_RIGHT;
    return format;
}

} // namespace ColorButton
