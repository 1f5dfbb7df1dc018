#include "controls/ktmbevel.h"

#include <QPainter>

TktMultiBevel::TktMultiBevel(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
void TktMultiBevel::SetBevelInner(TBevelStyle) {}
void TktMultiBevel::SetBevelOuter(TBevelStyle) {}
void TktMultiBevel::SetBevelWidth(int) {}
void TktMultiBevel::SetBorderWidth(int) {}
void TktMultiBevel::SetColor(TColor color) { m_color = color; update(); }
void TktMultiBevel::SetColorHighlight(TColor) {}
void TktMultiBevel::SetColorShadow(TColor) {}
void TktMultiBevel::Loaded() {}

void TktMultiBevel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(toQColor(m_color), m_band);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(rect().adjusted(m_band / 2, m_band / 2, -m_band / 2 - 1, -m_band / 2 - 1));
}
