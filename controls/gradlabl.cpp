#include "controls/gradlabl.h"

#include <QPainter>

TGradLabel::TGradLabel(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
void TGradLabel::SetCaption(const QString &caption) { m_caption = caption; update(); }
void TGradLabel::SetFontColor(TColor color) { m_fontColor = color; update(); }
void TGradLabel::SetBorder(bool) {}
void TGradLabel::SetBorderColor(TColor) {}
void TGradLabel::SetShadow(bool) {}
void TGradLabel::SetShadowColor(TColor) {}
void TGradLabel::SetShadowDeep(int) {}
void TGradLabel::SetStarTColor(TColor) {}
void TGradLabel::SetEndColor(TColor) {}
void TGradLabel::SetTxType(TTextureType) {}
void TGradLabel::Loaded() {}

void TGradLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(toQColor(m_fontColor));
    p.drawText(1, 1 + fontMetrics().ascent(), m_caption);
}
