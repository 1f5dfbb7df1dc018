#pragma once
// Pixel surfaces the self-drawn controls compose their pictures on: a canvas over an image with
// the state their drawing code relies on (a font with a colour, a solid or clear brush, a copy mode
// that combines a drawn picture's pixels with those already there), and the pixels that lie beneath
// a windowless control, which a canvas needs when it reads back what it draws over.
#include "platform/colors.h"

#include <QFont>
#include <QImage>
#include <QRect>

class QWidget;

enum class TCopyMode {
    SrcCopy,   // the picture's pixels replace the surface's
    SrcInvert, // surface XOR picture
    SrcAnd,    // surface AND picture
};

enum class TBrushStyle { Solid, Clear };

// A full-colour picture, white, as a new bitmap starts out.
QImage NewBitmap(int width, int height);
// A picture of one bit per pixel, white; drawn onto a full-colour surface its black pixels have
// every bit 0 and its white pixels every bit 1.
QImage NewMonochromeBitmap(int width, int height);

class TCanvas {
public:
    // Draws onto surface, which must outlive the canvas.
    explicit TCanvas(QImage &surface);

    QImage &Surface() { return m_surface; }
    const QImage &Surface() const { return m_surface; }

    void SetFont(const QFont &font) { m_font = font; }
    const QFont &Font() const { return m_font; }
    void SetFontColor(TColor color) { m_fontColor = color; }
    TColor FontColor() const { return m_fontColor; }
    void SetBrushColor(TColor color) { m_brushColor = color; }
    void SetBrushStyle(TBrushStyle style) { m_brushStyle = style; }
    TBrushStyle BrushStyle() const { return m_brushStyle; }
    void SetCopyMode(TCopyMode mode) { m_copyMode = mode; }
    TCopyMode CopyMode() const { return m_copyMode; }

    // The width of text, and the height of the font's character cell.
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    // One line of text with the top-left corner of its character cell at (x, y); a solid brush
    // fills the cell with the brush colour first, a clear one leaves all but the glyphs alone.
    void TextOut(int x, int y, const QString &text);
    // Fills rect (left and top inside, right and bottom outside) with the brush colour.
    void FillRect(const QRect &rect);
    // Copies source's pixels in sourceRect onto rect of this canvas, by the copy mode.
    void CopyRect(const QRect &rect, const TCanvas &source, const QRect &sourceRect);
    // Draws picture with its top-left corner at (x, y), by the copy mode.
    void Draw(int x, int y, const QImage &picture);
    // Draws picture scaled as a whole to rect, each pixel taking the nearest source pixel, by the
    // copy mode. An empty picture draws nothing.
    void StretchDraw(const QRect &rect, const QImage &picture);

private:
    void DrawPixels(const QPoint &at, const QImage &picture, const QRect &part);

    QImage &m_surface;
    QFont m_font;
    TColor m_fontColor = clWindowText;
    TColor m_brushColor = clWhite;
    TBrushStyle m_brushStyle = TBrushStyle::Solid;
    TCopyMode m_copyMode = TCopyMode::SrcCopy;
};

// What lies beneath a windowless control within area (in its own coordinates): its parent's own
// painting and the siblings stacked behind it, as one opaque image of the control's size. Only
// area is filled in; a control without a parent gets its palette's window colour.
QImage PixelsBeneath(const QWidget *control, const QRect &area);
// A surface of the given size that is see-through wherever nothing is drawn on it.
QImage TransparentSurface(QSize size);
