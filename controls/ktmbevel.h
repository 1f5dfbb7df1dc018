#pragma once
// Placeholder for the multi-bevel frame; keeps the interface the window uses.
#include "platform/colors.h"

#include <QWidget>

enum TBevelStyle { bstLowered, bstNone, bstRaised };

class TktMultiBevel : public QWidget {
    Q_OBJECT
public:
    explicit TktMultiBevel(QWidget *parent = nullptr);
    void SetBevelInner(TBevelStyle style);
    void SetBevelOuter(TBevelStyle style);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);
    void SetColor(TColor color);
    TColor Color() const { return m_color; }
    void SetColorHighlight(TColor color);
    void SetColorShadow(TColor color);
    void Loaded();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TColor m_color = clBtnFace;
    int m_band = 11;
};
