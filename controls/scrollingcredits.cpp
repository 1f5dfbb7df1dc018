/*
 * Scrolls a block of text lines by keeping one number, m_scrolled, and deriving the painted
 * position from it. The timer calls Step, which advances the number within period() and asks for a
 * repaint; TextTop turns it into a y, and paintText draws the lines that cross the rows to be
 * painted. Font, border and size changes go through relayout, which hands the text area's size to
 * m_lines and brings the position back into range.
 */
#include "controls/scrollingcredits.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TScrollingCredits::TScrollingCredits(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted here, so nothing behind the control needs repainting when it scrolls.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &TScrollingCredits::Step);
    m_lines.SetFont(font(), toQColor(m_creditsColor));
    m_lines.SetBackground(toQColor(m_background));
    relayout();
}

void TScrollingCredits::SetCredits(const QStringList &lines)
{
    // The position goes back to 0, which lies within any period, so new lines need no relayout.
    m_lines.SetLines(lines);
    m_scrolled = 0;
    update();
}

void TScrollingCredits::SetCreditsFont(const QFont &font, TColor color)
{
    m_creditsColor = color;
    m_lines.SetFont(font, toQColor(color));
    relayout();
}

void TScrollingCredits::SetBackgroundColor(TColor color)
{
    m_background = color;
    m_lines.SetBackground(toQColor(color));
    update();
}

void TScrollingCredits::SetBorderColor(TColor color)
{
    m_border = color;
    update();
}

void TScrollingCredits::SetShowBorder(bool on)
{
    m_showBorder = on;
    relayout();
}

void TScrollingCredits::SetAnimate(bool on)
{
    m_animate = on;
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

void TScrollingCredits::SetInterval(int milliseconds) { m_timer.setInterval(std::max(1, milliseconds)); }

void TScrollingCredits::Step()
{
    m_scrolled = (m_scrolled + 1) % period();
    update(TextArea());
}

QRect TScrollingCredits::TextArea() const
{
    const int border = m_showBorder ? 1 : 0;
    return rect().adjusted(border, border, -border, -border);
}

qint64 TScrollingCredits::TextTop() const
{
    const QRect area = TextArea();
    // In a bordered control 100 high the area starts at 1 and is 98 high, so position 0 gives 99,
    // the row just below the area.
    return area.top() + area.height() - m_scrolled;
}

// From entering at the bottom until the last line has left the top.
qint64 TScrollingCredits::period() const { return std::max<qint64>(1, TextArea().height() + m_lines.Height()); }

void TScrollingCredits::resizeEvent(QResizeEvent *) { relayout(); }

void TScrollingCredits::relayout()
{
    m_lines.SetViewSize(TextArea().size());
    // A smaller period wraps the old position instead of restarting the text: 139 in a period of
    // 100 becomes 39.
    m_scrolled %= period();
    update();
}

void TScrollingCredits::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_showBorder)
        paintBorder(painter);
    const QRect visible = TextArea() & event->rect();
    if (!visible.isEmpty())
        paintText(painter, visible);
}

void TScrollingCredits::paintBorder(QPainter &painter)
{
    painter.setPen(toQColor(m_border));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Only the lines crossing the visible rows are drawn; the rows above and below the text are filled.
void TScrollingCredits::paintText(QPainter &painter, const QRect &visible)
{
    painter.setClipRect(visible);
    const QRect area = TextArea();
    const qint64 top = TextTop();
    const qint64 bottom = top + m_lines.Height();
    const int lineHeight = m_lines.LineHeight();
    const QColor background = toQColor(m_background);
    if (top > visible.top())
        painter.fillRect(QRect(visible.left(), visible.top(), visible.width(), int(top - visible.top())), background);
    if (bottom <= visible.bottom())
        painter.fillRect(QRect(visible.left(), int(bottom), visible.width(), int(visible.bottom() + 1 - bottom)), background);
    // Integer division rounds towards zero, so without this return a text starting just below the
    // visible rows would still yield index 0 and have its first line drawn.
    if (bottom <= visible.top() || top > visible.bottom())
        return;
    const qint64 first = std::max<qint64>(0, (visible.top() - top) / lineHeight);
    const qint64 last = std::min<qint64>(m_lines.Count() - 1, (visible.bottom() - top) / lineHeight);
    for (qint64 index = first; index <= last; ++index)
        m_lines.Draw(painter, QPoint(area.left(), int(top + index * lineHeight)), index);
}
