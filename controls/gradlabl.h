#pragma once
// A windowless label that paints its caption as one line of text, its character cell one pixel in
// from the top-left corner: glyphs filled with a picture, with a horizontal gradient, or in the
// font colour ringed by a one-pixel rim, optionally over a drop shadow. It never paints a
// background, takes no focus and lets mouse input through to what lies beneath.
#include "platform/colors.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class TCanvas;

enum TTextureType : std::uint8_t { TyBitmap, TyGradient, TyOutline };

class TGradLabel : public QWidget {
    Q_OBJECT
public:
    explicit TGradLabel(QWidget *parent = nullptr);

    // The font itself is Qt's (setFont, which repaints on a change); QFont carries no colour.
    void SetFontColor(TColor color);
    TColor FontColor() const { return FFontColor; }
    void SetCaption(const QString &caption);
    QString Caption() const { return FCaption; }
    void SetBorder(bool on);
    bool Border() const { return FBorder; }
    void SetBorderColor(TColor color);
    TColor BorderColor() const { return FBorderColor; }
    void SetShadow(bool on);
    bool Shadow() const { return FShadow; }
    void SetShadowColor(TColor color);
    TColor ShadowColor() const { return FShadowColor; }
    // A copy of picture becomes the label's own; no picture empties it.
    void SetTexture(const QImage *picture);
    // The label's own picture; changing it shows at the next paint.
    QImage &Texture() { return FTexture; }
    void SetStarTColor(TColor color);
    TColor StarTColor() const { return FBeginColor; }
    void SetEndColor(TColor color);
    TColor EndColor() const { return FEndColor; }
    void SetTxType(TTextureType type);
    TTextureType TxType() const { return FTxType; }
    // Shadow offset in pixels, 0 to 9; other values are ignored.
    void SetShadowDeep(int deep);
    int ShadowDeep() const { return FDeep; }
    // Every stored property takes effect as it is written; nothing is left to finish.
    void Loaded() {}

    // Works out the gradient's colour table from StarTColor and EndColor.
    void CalcColor();
    TColor GradientColor(int band) const { return FColors.at(std::size_t(band)); }
    int NumberOfColors() const { return FNumberOfColors; }
    // Paints the gradient bands over (0, 0, width, height) of canvas.
    void GradientFill(TCanvas &canvas, int width, int height) const;
    // Draws the label onto canvas, which holds what lies beneath it.
    void Paint(TCanvas &canvas) const;

protected:
    // Asks for a repaint of the control's area; the drawing follows in paintEvent.
    virtual void Invalidate() { update(); }
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont CanvasFont() const;
    void SetGradientEnd(TColor &end, TColor color);

    std::array<TColor, 256> FColors{};
    QImage FTexture;
    TColor FBeginColor = clMaroon;
    TColor FEndColor = clGreen;
    TTextureType FTxType = TyGradient;
    bool FShadow = false;
    TColor FShadowColor = clBtnShadow;
    TColor FBorderColor = clNavy;
    int FNumberOfColors = 255;
    bool FBorder = false;
    int FDeep = 1;
    QString FCaption;
    TColor FFontColor = clWindowText;
};

// Text with its cell's top-left corner at (x, y) over a copy of itself in shadowColor offset by
// (dx, dy), both in the canvas's font.
void ShadowTextOut(TCanvas &canvas, int x, int y, const QString &text, TColor shadowColor, int dx, int dy);
// Text at (x, y) in the canvas's font colour ringed by a rim of outlineColor about a pixel wide.
void OutlineTextOut(TCanvas &canvas, int x, int y, const QString &text, TColor outlineColor);
// Gives the glyph pixels of text drawn at (x, y) the pixels of picture stretched over the text's
// cell, and leaves every other pixel as it was.
void TextureTextOut(TCanvas &canvas, int x, int y, const QString &text, const QImage &picture);
