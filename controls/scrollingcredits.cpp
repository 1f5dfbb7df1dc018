#include "controls/scrollingcredits.h"

#include <QPainter>

TScrollingCredits::TScrollingCredits(QWidget *parent) : QWidget(parent) {}
void TScrollingCredits::SetCredits(const QStringList &lines) { m_lines = lines; update(); }
void TScrollingCredits::SetCreditsFont(const QFont &font, TColor) { setFont(font); }
void TScrollingCredits::SetBackgroundColor(TColor color) { m_background = color; update(); }
void TScrollingCredits::SetBorderColor(TColor color) { m_border = color; update(); }
void TScrollingCredits::SetShowBorder(bool) {}
void TScrollingCredits::SetAnimate(bool) {}
void TScrollingCredits::SetInterval(int) {}

void TScrollingCredits::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_background));
    p.setPen(toQColor(m_border));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
