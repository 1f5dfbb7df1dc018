#include "controls/ktmbevel.h"

#include "platform/changed.h"

#include <QPainter>
#include <algorithm>
#include <initializer_list>

namespace {

// A rectangle by its four edges, the right and bottom ones outside it.
struct Edges {
    int left, top, right, bottom;
};

int Sign(int value) { return (value > 0) - (value < 0); }

// One-pixel segments from each point to the next, each painting its start and every pixel up to,
// but not including, its end; so the last point stays unpainted. Bevels have only horizontal and
// vertical segments.
void Polyline(QPainter &canvas, TColor color, std::initializer_list<QPoint> points)
{
    const QColor pen = toQColor(color);
    const QPoint *from = points.begin();
    for (const QPoint *to = from + 1; to != points.end(); from = to++) {
        const QPoint step(Sign(to->x() - from->x()), Sign(to->y() - from->y()));
        if (step.isNull())
            continue;
        // Built from its corners: QRect::normalized() would drop a row or column of a segment
        // drawn upward or leftward.
        const QPoint last = *to - step;
        canvas.fillRect(QRect(QPoint(std::min(from->x(), last.x()), std::min(from->y(), last.y())),
                              QPoint(std::max(from->x(), last.x()), std::max(from->y(), last.y()))),
                        pen);
    }
}

// Rings just inside edges, ring i outlining (left+i, top+i)..(right-1-i, bottom-1-i): its top row
// (but the right-hand end) and left column (but the bottom end) in top, its whole right column and
// bottom row in bottom.
void RingFrame(QPainter &canvas, const Edges &edges, TColor top, TColor bottom, int rings)
{
    const int r = edges.right - 1;
    const int b = edges.bottom - 1;
    for (int i = 0; i < rings; ++i) {
        const int left = edges.left + i, upper = edges.top + i;
        Polyline(canvas, top, {{left, b - i}, {left, upper}, {r - i, upper}});
        Polyline(canvas, bottom, {{r - i, upper}, {r - i, b - i}, {left - 1, b - i}});
    }
}

// Rings along a strip that ends at the control's right or bottom edge: the same outlines as a
// ring frame, but with the whole top row and left column in first, and the right column (but its
// top pixel) and bottom row (but its left pixel) in second.
void EdgeStripBevel(QPainter &canvas, const Edges &strip, TColor first, TColor second, int rings)
{
    const auto [l, t, r, b] = strip;
    for (int k = 0; k < rings; ++k) {
        Polyline(canvas, first, {{l + k, b - k}, {l + k, t + k}, {r - k, t + k}});
        Polyline(canvas, second, {{l + k, b - k}, {r - k, b - k}, {r - k, t + k - 1}});
    }
    const int n = std::max(rings, 0);
    Polyline(canvas, second, {{l + n, b - n}, {r - n, b - n}, {r - n, t + n - 1}});
}

// A straight line of the given thickness: from 2 up centred on the segment with rounded ends,
// thinner as a one-pixel line without its end point.
void BandLine(QPainter &canvas, const QPoint &from, const QPoint &to, TColor color, int thickness)
{
    if (thickness < 2) {
        Polyline(canvas, color, {from, to});
        return;
    }
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(toQColor(color), thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF pixelCentre(0.5, 0.5);
    canvas.drawLine(QLineF(from + pixelCentre, to + pixelCentre));
    canvas.restore();
}

} // namespace

TktMultiBevel::TktMultiBevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(50, 50);
}

void TktMultiBevel::SetBevelInner(TBevelStyle style)
{
    if (Changed(FBevelInner, style))
        Invalidate();
}

void TktMultiBevel::SetBevelOuter(TBevelStyle style)
{
    if (Changed(FBevelOuter, style))
        Invalidate();
}

void TktMultiBevel::SetBevelWidth(int width)
{
    if (Changed(FBevelWidth, width))
        Invalidate();
}

void TktMultiBevel::SetBorderWidth(int width)
{
    if (Changed(FBorderWidth, width))
        Invalidate();
}

void TktMultiBevel::SetColor(TColor color)
{
    FColor = color;
    if (FColorFixed)
        DeriveBevelColors();
    Invalidate();
}

void TktMultiBevel::SetColorFixed(bool fixed)
{
    if (!Changed(FColorFixed, fixed))
        return;
    SetColor(FColor);
    Invalidate();
}

void TktMultiBevel::SetColorHighlight(TColor color)
{
    // Fixed colours follow Color alone.
    if (!FColorFixed && Changed(FColorHighlight, color))
        Invalidate();
}

void TktMultiBevel::SetColorShadow(TColor color)
{
    // Fixed colours follow Color alone.
    if (!FColorFixed && Changed(FColorShadow, color))
        Invalidate();
}

void TktMultiBevel::SetShape(TBevelShape shape)
{
    if (Changed(FShape, shape))
        Invalidate();
}

void TktMultiBevel::SetTransparent(bool transparent)
{
    if (Changed(FTransparent, transparent))
        Invalidate();
}

void TktMultiBevel::DeriveBevelColors()
{
    // The button face keeps the desktop's own bevel colours, which follow its colour scheme; any
    // other colour gets shades fixed now.
    if (FColor == clBtnFace) {
        FColorHighlight = clBtnHighlight;
        FColorShadow = clBtnShadow;
    } else {
        FColorHighlight = LightenColor(FColor);
        FColorShadow = DarkenColor(FColor);
    }
}

TColor TktMultiBevel::TopColor(TBevelStyle style) const { return style == bstLowered ? FColorShadow : FColorHighlight; }

TColor TktMultiBevel::BottomColor(TBevelStyle style) const
{
    return style == bstLowered ? FColorHighlight : FColorShadow;
}

void TktMultiBevel::Paint(QPainter &canvas) const
{
    // Rings and bands wider than the control paint nothing more inside it; bounding them keeps the
    // arithmetic in range and the loops short whatever width was stored.
    const int reach = std::max(width(), height()) + 1;
    const int bevelWidth = std::clamp(FBevelWidth, -reach, reach);
    const int borderWidth = std::clamp(FBorderWidth, -reach, reach);
    if (FShape == bspRect)
        PaintRect(canvas, bevelWidth, borderWidth);
    else
        PaintLine(canvas, bevelWidth, borderWidth);
}

void TktMultiBevel::PaintRect(QPainter &canvas, int v, int d) const
{
    const int W = width(), H = height();
    const Edges client{0, 0, W, H};
    Edges band = client;
    Edges inner{d, d, std::max(W - d, 0), std::max(H - d, 0)};
    if (FBevelOuter != bstNone) {
        band = {v, v, std::max(W - v, 0), std::max(H - v, 0)};
        inner = {v + d, v + d, std::max(band.right - d, 0), std::max(band.bottom - d, 0)};
        RingFrame(canvas, client, TopColor(FBevelOuter), BottomColor(FBevelOuter), v);
    }
    if (!FTransparent)
        RingFrame(canvas, band, FColor, FColor, d);
    if (FBevelInner != bstNone)
        RingFrame(canvas, inner, TopColor(FBevelInner), BottomColor(FBevelInner), v);
}

void TktMultiBevel::PaintLine(QPainter &canvas, int v, int d) const
{
    const int W = width(), H = height();
    const int t = 2 * v + d;
    const int h = (d + 1) / 2;
    Edges strip{0, 0, W, H};
    QPoint from, to;
    switch (FShape) {
    case bspTopLine:
        strip = {0, 0, W, t};
        from = {v, v + h};
        to = {W - v, v + h};
        break;
    case bspBottomLine:
        strip = {0, H - t, W, H};
        from = {v, H - v - h};
        to = {W - v, H - v - h};
        break;
    case bspLeftLine:
        strip = {0, 0, t, H};
        from = {v + h, v};
        to = {v + h, H - v};
        break;
    case bspRightLine:
        strip = {W - t, 0, W, H};
        from = {W - v - h, v};
        to = {W - v - h, H - v};
        break;
    case bspRect:
        return;
    }
    if (!FTransparent)
        BandLine(canvas, from, to, FColor, d);
    if (FBevelOuter == bstNone)
        return;
    // The strips along the bottom and right edges end at the control's edge, where their own
    // bevel routine leaves different corner pixels.
    const bool alongFarEdge = FShape == bspBottomLine || FShape == bspRightLine;
    (alongFarEdge ? EdgeStripBevel : RingFrame)(canvas, strip, TopColor(FBevelOuter), BottomColor(FBevelOuter), v);
}

void TktMultiBevel::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
}
