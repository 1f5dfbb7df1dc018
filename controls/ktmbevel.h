#pragma once
// A windowless frame of nested bevels along the control's edges: an outer bevel, a flat band in
// Color and an inner bevel; or, by Shape, one bevelled strip along a single edge. It never paints
// its interior, takes no focus and lets mouse input through, so what lies beneath stays visible
// and usable.
#include "platform/colors.h"

#include <QWidget>
#include <cstdint>

class QPainter;

enum TBevelStyle : std::uint8_t { bstLowered, bstNone, bstRaised };
enum TBevelShape : std::uint8_t { bspBottomLine, bspLeftLine, bspRect, bspRightLine, bspTopLine };

class TktMultiBevel : public QWidget {
    Q_OBJECT
public:
    explicit TktMultiBevel(QWidget *parent = nullptr);

    void SetBevelInner(TBevelStyle style);
    TBevelStyle BevelInner() const { return FBevelInner; }
    void SetBevelOuter(TBevelStyle style);
    TBevelStyle BevelOuter() const { return FBevelOuter; }
    // Thickness of each bevel; meant to be 1 or more, but any value is kept.
    void SetBevelWidth(int width);
    int BevelWidth() const { return FBevelWidth; }
    // Thickness of the band; meant to be 0 or more, but any value is kept.
    void SetBorderWidth(int width);
    int BorderWidth() const { return FBorderWidth; }
    void SetColor(TColor color);
    TColor Color() const { return FColor; }
    // While fixed, the two bevel colours follow Color and cannot be written.
    void SetColorFixed(bool fixed);
    bool ColorFixed() const { return FColorFixed; }
    void SetColorHighlight(TColor color);
    TColor ColorHighlight() const { return FColorHighlight; }
    void SetColorShadow(TColor color);
    TColor ColorShadow() const { return FColorShadow; }
    void SetShape(TBevelShape shape);
    TBevelShape Shape() const { return FShape; }
    // True: the band is left unpainted.
    void SetTransparent(bool transparent);
    bool Transparent() const { return FTransparent; }
    // Every stored property takes effect as it is written; nothing is left to finish.
    void Loaded() {}

    // Draws the frame onto canvas, in the control's coordinates.
    void Paint(QPainter &canvas) const;

protected:
    // Asks for a repaint of the control's area; the drawing follows in paintEvent.
    virtual void Invalidate() { update(); }
    void paintEvent(QPaintEvent *event) override;

private:
    void DeriveBevelColors();
    void PaintRect(QPainter &canvas, int bevelWidth, int borderWidth) const;
    void PaintLine(QPainter &canvas, int bevelWidth, int borderWidth) const;
    TColor TopColor(TBevelStyle style) const;
    TColor BottomColor(TBevelStyle style) const;

    TBevelStyle FBevelInner = bstNone;
    TBevelStyle FBevelOuter = bstLowered;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TColor FColor = clBtnFace;
    bool FColorFixed = true;
    TColor FColorHighlight = clBtnHighlight;
    TColor FColorShadow = clBtnShadow;
    TBevelShape FShape = bspRect;
    bool FTransparent = false;
};
