/*
 * Draws text, fills and picture copies onto an image, and makes the images such drawing starts
 * from. The copying methods of TCanvas all end in DrawPixels, where the copy mode is applied.
 * PixelsBeneath stands apart: it renders what lies behind a control from its parent and the
 * siblings stacked below it.
 */
#include "platform/raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace {

// With SrcAnd a white source pixel keeps the destination and a black one blackens it; with
// SrcInvert a black one keeps it.
QPainter::CompositionMode compositionOf(TCopyMode mode)
{
    switch (mode) {
    case TCopyMode::SrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case TCopyMode::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case TCopyMode::SrcCopy: break;
    }
    return QPainter::CompositionMode_Source;
}

} // namespace

QImage NewBitmap(int width, int height)
{
    // A size of zero gives a null image, which the drawing methods of TCanvas skip.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage NewMonochromeBitmap(int width, int height)
{
    QImage picture(width, height, QImage::Format_MonoLSB);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // In a one-bit image this fills with the colour index, and 1 is white in the table above.
    picture.fill(1);
    return picture;
}

TCanvas::TCanvas(QImage &surface) : m_surface(surface) {}

int TCanvas::TextWidth(const QString &text) const { return QFontMetrics(m_font).horizontalAdvance(text); }

int TCanvas::TextHeight(const QString &) const { return QFontMetrics(m_font).height(); }

void TCanvas::TextOut(int x, int y, const QString &text)
{
    if (m_surface.isNull() || text.isEmpty())
        return;
    if (m_brushStyle == TBrushStyle::Solid)
        FillRect(QRect(x, y, TextWidth(text), TextHeight(text)));
    QPainter painter(&m_surface);
    painter.setFont(m_font);
    painter.setPen(toQColor(m_fontColor));
    painter.drawText(x, y + QFontMetrics(m_font).ascent(), text);
}

void TCanvas::FillRect(const QRect &rect)
{
    if (m_surface.isNull())
        return;
    QPainter painter(&m_surface);
    painter.fillRect(rect, toQColor(m_brushColor));
}

void TCanvas::CopyRect(const QRect &rect, const TCanvas &source, const QRect &sourceRect)
{
    if (rect.size() == sourceRect.size())
        DrawPixels(rect.topLeft(), source.m_surface, sourceRect);
    else
        StretchDraw(rect, source.m_surface.copy(sourceRect));
}

void TCanvas::Draw(int x, int y, const QImage &picture) { DrawPixels(QPoint(x, y), picture, picture.rect()); }

void TCanvas::StretchDraw(const QRect &rect, const QImage &picture)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    // The fast transformation repeats or drops pixels without blending, so no new colours appear.
    const QImage scaled = picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    DrawPixels(rect.topLeft(), scaled, scaled.rect());
}

void TCanvas::DrawPixels(const QPoint &at, const QImage &picture, const QRect &part)
{
    if (m_surface.isNull() || picture.isNull())
        return;
    QPainter painter(&m_surface);
    painter.setCompositionMode(compositionOf(m_copyMode));
    painter.drawImage(at, picture, part);
}

// The result has the control's size and coordinates; outside `area` it keeps the plain window
// colour.
QImage PixelsBeneath(const QWidget *control, const QRect &area)
{
    QImage pixels(control->size(), QImage::Format_RGB32);
    QWidget *parent = control->parentWidget();
    if (!parent) {
        pixels.fill(control->palette().color(QPalette::Window));
        return pixels;
    }
    pixels.fill(parent->palette().color(QPalette::Window));
    // A control at (10, 5) turns area (0, 0, 20, 20) into (10, 5, 20, 20) on the parent;
    // subtracting pos() leads back.
    const QRect onParent = area.translated(control->pos()) & parent->rect();
    // DrawChildren is left out, as it would also draw the control itself and the siblings in front
    // of it.
    parent->render(&pixels, onParent.topLeft() - control->pos(), QRegion(onParent), QWidget::DrawWindowBackground);
    // Children are stacked from back to front in the order of the parent's list.
    for (QObject *child : parent->children()) {
        if (child == control)
            break;
        auto *sibling = qobject_cast<QWidget *>(child);
        if (!sibling || sibling->isWindow() || !sibling->isVisible())
            continue;
        const QRect overlap = onParent & sibling->geometry();
        if (overlap.isEmpty())
            continue;
        // The region is in the sibling's own coordinates, the target offset in the control's.
        sibling->render(&pixels, overlap.topLeft() - control->pos(), QRegion(overlap.translated(-sibling->pos())),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return pixels;
}

QImage TransparentSurface(QSize size)
{
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    return pixels;
}
