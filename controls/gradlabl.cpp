#include "controls/gradlabl.h"

#include "platform/changed.h"
#include "platform/muldiv.h"
#include "platform/raster.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// 26 points on the 96-dots-per-inch screen the label was designed on.
constexpr int DefaultFontPoints = 26;
constexpr int DesignDotsPerInch = 96;
constexpr int PointsPerInch = 72;

QFont DefaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(MulDiv(DefaultFontPoints, DesignDotsPerInch, PointsPerInch));
    font.setBold(true);
    // The label's font is its own from the start, not its parent's.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

int Channel(int start, int end, int step, int lastStep) { return start + MulDiv(step, end - start, lastStep); }

} // namespace

TGradLabel::TGradLabel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(120, 60);
    setFont(DefaultFont());
    CalcColor();
}

void TGradLabel::SetFontColor(TColor color)
{
    if (Changed(FFontColor, color))
        Invalidate();
}

void TGradLabel::SetCaption(const QString &caption)
{
    if (Changed(FCaption, caption))
        Invalidate();
}

void TGradLabel::SetBorder(bool on)
{
    if (Changed(FBorder, on))
        Invalidate();
}

void TGradLabel::SetBorderColor(TColor color)
{
    if (!Changed(FBorderColor, color))
        return;
    // The gradient look has no outline to show it.
    if (FTxType != TyGradient)
        Invalidate();
}

void TGradLabel::SetShadow(bool on)
{
    if (Changed(FShadow, on))
        Invalidate();
}

void TGradLabel::SetShadowColor(TColor color)
{
    if (!Changed(FShadowColor, color))
        return;
    if (FShadow)
        Invalidate();
}

void TGradLabel::SetTexture(const QImage *picture)
{
    FTexture = picture ? picture->copy() : QImage();
    Invalidate();
}

void TGradLabel::SetStarTColor(TColor color) { SetGradientEnd(FBeginColor, color); }

void TGradLabel::SetEndColor(TColor color) { SetGradientEnd(FEndColor, color); }

void TGradLabel::SetGradientEnd(TColor &end, TColor color)
{
    // Other looks keep the colour for when the gradient comes back.
    if (Changed(end, color) && FTxType == TyGradient) {
        CalcColor();
        Invalidate();
    }
}

void TGradLabel::SetTxType(TTextureType type)
{
    if (!Changed(FTxType, type))
        return;
    // Gradient colours written in another look take effect when the gradient comes back.
    if (FTxType == TyGradient)
        CalcColor();
    Invalidate();
}

void TGradLabel::SetShadowDeep(int deep)
{
    if (deep < 0 || deep > 9 || deep == FDeep)
        return;
    FDeep = deep;
    if (FShadow)
        Invalidate();
}

void TGradLabel::CalcColor()
{
    const TColor start = ColorToRGB(FBeginColor);
    const TColor end = ColorToRGB(FEndColor);
    const int lastBand = FNumberOfColors - 1;
    for (int band = 0; band < FNumberOfColors; ++band)
        FColors.at(std::size_t(band)) = RGBColor(Channel(GetRValue(start), GetRValue(end), band, lastBand),
                                                 Channel(GetGValue(start), GetGValue(end), band, lastBand),
                                                 Channel(GetBValue(start), GetBValue(end), band, lastBand));
}

void TGradLabel::GradientFill(TCanvas &canvas, int width, int height) const
{
    QImage bands = NewBitmap(width, height);
    TCanvas bandCanvas(bands);
    for (int band = 0; band < FNumberOfColors; ++band) {
        const int left = MulDiv(band, bands.width(), FNumberOfColors);
        const int right = MulDiv(band + 1, bands.width(), FNumberOfColors);
        bandCanvas.SetBrushColor(GradientColor(band));
        bandCanvas.FillRect(QRect(left, 0, right - left, bands.height()));
    }
    canvas.Draw(0, 0, bands);
}

QFont TGradLabel::CanvasFont() const
{
    QFont glyphs = font();
    // The fill's mask has one bit per pixel: glyphs drawn beneath the fill get the same hard edges,
    // or their smoothed rim would show around it.
    if (FTxType != TyOutline)
        glyphs.setStyleStrategy(QFont::NoAntialias);
    return glyphs;
}

void TGradLabel::Paint(TCanvas &canvas) const
{
    canvas.SetFont(CanvasFont());
    canvas.SetFontColor(FFontColor);
    if (FShadow)
        ShadowTextOut(canvas, 1, 1, FCaption, FShadowColor, FDeep, FDeep);
    switch (FTxType) {
    case TyBitmap:
        if (FBorder)
            OutlineTextOut(canvas, 1, 1, FCaption, FBorderColor);
        TextureTextOut(canvas, 1, 1, FCaption, FTexture);
        break;
    case TyGradient: {
        QImage gradient = NewBitmap(width(), height());
        TCanvas gradientCanvas(gradient);
        GradientFill(gradientCanvas, width(), height());
        TextureTextOut(canvas, 1, 1, FCaption, gradient);
        break;
    }
    case TyOutline:
        OutlineTextOut(canvas, 1, 1, FCaption, FBorderColor);
        break;
    }
}

void TGradLabel::paintEvent(QPaintEvent *event)
{
    // Only the fills read back what lies beneath them; shadow and outline are plain text drawn
    // over it, so for them a transparent surface saves rendering the page beneath the label.
    QImage surface = FTxType == TyOutline ? TransparentSurface(size()) : PixelsBeneath(this, event->rect());
    TCanvas canvas(surface);
    Paint(canvas);
    QPainter(this).drawImage(event->rect(), surface, event->rect());
}

void TGradLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Invalidate();
}

void ShadowTextOut(TCanvas &canvas, int x, int y, const QString &text, TColor shadowColor, int dx, int dy)
{
    const TColor textColor = canvas.FontColor();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFontColor(shadowColor);
    canvas.TextOut(x + dx, y + dy, text);
    canvas.SetFontColor(textColor);
    canvas.TextOut(x, y, text);
}

void OutlineTextOut(TCanvas &canvas, int x, int y, const QString &text, TColor outlineColor)
{
    const TColor textColor = canvas.FontColor();
    canvas.SetFontColor(outlineColor);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    // The diagonal neighbours alone give a rim about one pixel wide.
    for (const QPoint offset : {QPoint(1, 1), QPoint(-1, 1), QPoint(-1, -1), QPoint(1, -1)})
        canvas.TextOut(x + offset.x(), y + offset.y(), text);
    canvas.SetFontColor(textColor);
    canvas.TextOut(x, y, text);
}

void TextureTextOut(TCanvas &canvas, int x, int y, const QString &text, const QImage &picture)
{
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    if (w <= 0 || h <= 0)
        return;
    QImage mask = NewMonochromeBitmap(w, h);
    TCanvas maskCanvas(mask);
    maskCanvas.SetFont(canvas.Font());
    maskCanvas.SetFontColor(clBlack);
    maskCanvas.TextOut(0, 0, text);

    QImage work = NewBitmap(w, h);
    TCanvas workCanvas(work);
    const QRect cell(0, 0, w, h);
    workCanvas.CopyRect(cell, canvas, QRect(x, y, w, h));
    // Outside the glyphs the two XORs cancel; inside them the mask has cleared the pixel, so the
    // second XOR leaves the picture's own pixel.
    workCanvas.SetCopyMode(TCopyMode::SrcInvert);
    workCanvas.StretchDraw(cell, picture);
    workCanvas.SetCopyMode(TCopyMode::SrcAnd);
    workCanvas.Draw(0, 0, mask);
    workCanvas.SetCopyMode(TCopyMode::SrcInvert);
    workCanvas.StretchDraw(cell, picture);
    canvas.Draw(x, y, work);
}
