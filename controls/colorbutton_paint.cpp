// How the colour button draws itself: face, bevel, focus rectangle, picture and caption, all of it
// at every paint, with no off-screen buffer.
#include "controls/colorbutton.h"

#include "controls/colorbutton_layout.h"
#include "platform/gdi.h"

#include <QPainter>
#include <algorithm>

using namespace ColorButton;

namespace {

// A caption pass draws at most this many characters.
constexpr int CaptionLimit = 255;

QString LimitedCaption(const QString &caption)
{
    QString limited = caption.left(CaptionLimit);
    // The limit counts UTF-16 units, so the cut can fall inside a surrogate pair; the orphaned
    // first half is dropped, leaving 254 units.
    if (!limited.isEmpty() && limited.back().isHighSurrogate())
        limited.chop(1);
    return limited;
}

} // namespace

ButtonGeometry TColorButton::Geometry() const { return {width(), height(), FBevelSize, FSpacing}; }

void TColorButton::paintEvent(QPaintEvent *)
{
    FPainting = true;
    // The state follows the widget's enabled flag only here. Painting while disabled overwrites
    // bsDown, so a button that was down comes back up once it is enabled again.
    if (!isEnabled())
        FState = bsDisabled;
    else if (FState == bsDisabled)
        FState = bsUp;
    // The resize comes before the painter is opened, because Paint takes the face, bevel and
    // content rectangles from the current size.
    ApplyAutoSize();
    QPainter canvas(this);
    Paint(canvas);
    FPainting = false;
}

void TColorButton::Paint(QPainter &canvas)
{
    // The font must be set before DrawCaption, which measures the text on this same painter. The
    // fill then covers the whole face, so it has to precede the other parts; the caption comes
    // last and lies over the picture.
    canvas.setFont(font());
    canvas.fillRect(rect(), toQColor(FColor));
    DrawBevel(canvas);
    if (FFocused && FStyle.Contains(bsShowFocus) && isEnabled())
        Gdi::DrawFocusRect(canvas, Geometry().FocusRect(FBevelStyle));
    DrawPicture(canvas);
    DrawCaption(canvas);
}

void TColorButton::ApplyAutoSize()
{
    if (FPicture.isNull() || !FStyle.Contains(bsAutoSize))
        return;
    // Only the bevel is added, not the spacing, and it counts even with bbNone: a 32 x 20 picture
    // with bevel 2 makes a 36 x 24 button.
    const qint64 frame = 2 * qint64(FBevelSize);
    auto side = [frame](int picture) { return int(std::min<qint64>(picture + frame, QWIDGETSIZE_MAX)); };
    resize(side(FPicture.width()), side(FPicture.height()));
}

void TColorButton::DrawBevel(QPainter &canvas) const
{
    if (FBevelStyle == bbNone)
        return;
    // Being down reverses whichever look the bevel has at rest: a raised button sinks, and a
    // lowered one, sunken while up, appears raised. A disabled button is drawn as if up.
    const bool sunken = (FState == bsDown) != (FBevelStyle == bbLowered);
    const QColor topLeft = toQColor(sunken ? FShadowColor : FHighlightColor);
    const QColor bottomRight = toQColor(sunken ? FHighlightColor : FShadowColor);
    const int w = width();
    const int h = height();
    // Rings this far in lie wholly outside the control.
    const int rings = std::min(FBevelSize, std::max(w, h));
    for (int k = 0; k < rings; ++k) {
        canvas.setPen(topLeft);
        Gdi::Line(canvas, {k, k}, {k, h - 1 - k});
        Gdi::Line(canvas, {k, k}, {w - 1 - k, k});
        canvas.setPen(bottomRight);
        Gdi::Line(canvas, {w - 1 - k, k}, {w - 1 - k, h - k});
        Gdi::Line(canvas, {k, h - 1 - k}, {w - k, h - 1 - k});
    }
}

void TColorButton::DrawPicture(QPainter &canvas) const
{
    if (FPicture.isNull())
        return;
    // Unless bsStretch is set the rectangle has the picture's own size; stretching fills the
    // content box without keeping the proportions.
    const Gdi::TRect place = Geometry().PictureRect(FPicture.size(), FStyle, FAlignment);
    canvas.drawImage(place.ToQRect(), FPicture);
}

void TColorButton::DrawCaption(QPainter &canvas) const
{
    const QString caption = LimitedCaption(FCaption);
    if (caption.isEmpty())
        return;
    // The order of the passes matters, since each one is drawn over those before it.
    for (const CaptionPass &pass : CaptionPasses())
        DrawCaptionPass(canvas, caption, pass);
}

// Each pass lays the caption out anew: measure its height in the content box, then draw it.
void TColorButton::DrawCaptionPass(QPainter &canvas, const QString &caption, const CaptionPass &pass) const
{
    const ButtonGeometry geometry = Geometry();
    const unsigned format = CaptionFormat(FStyle, FAlignment);
    // Only the height is taken from this measurement. The content box is as wide as the caption
    // rectangle, so wrapped text breaks at the same places when measured and when drawn.
    Gdi::TRect measured = geometry.ContentBox();
    const int textHeight = Gdi::DrawText(canvas, caption, measured, format | Gdi::DT_CALCRECT);
    Gdi::TRect text = geometry.CaptionRect(FAlignment, textHeight).Moved(pass.dx, pass.dy);
    canvas.setPen(toQColor(pass.color));
    Gdi::DrawText(canvas, caption, text, format);
}

// A disabled caption is engraved in the shades and never uses the font colour.
QVector<TColorButton::CaptionPass> TColorButton::CaptionPasses() const
{
    // The highlight copy goes down first, one pixel right and down, so that only its rim shows
    // from under the shadow-coloured text.
    if (!isEnabled())
        return {{+1, +1, FHighlightColor}, {0, 0, FShadowColor}};
    switch (FFontStyle) {
    case fnRaised:
        return {{-1, -1, FHighlightColor}, {+1, +1, FShadowColor}, {0, 0, FFontColor}};
    case fnLowered:
        return {{+1, +1, FHighlightColor}, {-1, -1, FShadowColor}, {0, 0, FFontColor}};
    case fnNormal:
        break;
    }
    return {{0, 0, FFontColor}};
}
