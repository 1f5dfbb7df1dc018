#include "controls/colorbutton.h"

#include <QMouseEvent>
#include <QPainter>

TColorButton::TColorButton(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }
void TColorButton::SetCaption(const QString &caption) { m_caption = caption; update(); }
void TColorButton::SetColor(TColor color) { m_color = color; update(); }
void TColorButton::SetBevelSize(int size) { m_bevelSize = qMax(1, size); update(); }
void TColorButton::SetFontColor(TColor color) { m_fontColor = color; update(); }
void TColorButton::Loaded() {}
void TColorButton::Click() { emit clicked(); }

void TColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_color));
    p.setPen(toQColor(isEnabled() ? m_fontColor : clGrayText));
    QString text = m_caption;
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text);
}

void TColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}
