/*
 * Draws credits lines from a cache of rendered slots. SetLines parses the text up front, while
 * Draw renders a line only when its slot does not already hold it, then copies the slot to the
 * painter. Changing the lines, font, background or view size marks the slots as empty, and the
 * next Draw calls fill them again.
 */
#include "controls/creditslines.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

CreditsLines::CreditsLines() { SetFont(m_font, m_color); }

void CreditsLines::SetLines(const QStringList &lines)
{
    m_source = lines;
    m_parsed.clear();
    m_parsed.reserve(size_t(lines.size()));
    for (const QString &line : lines)
        m_parsed.push_back(ParseCreditLine(line));
    forgetRendered();
}

void CreditsLines::SetFont(const QFont &font, const QColor &color)
{
    m_font = font;
    m_color = color;
    // At least 1, because makeRoom divides by the line height.
    m_lineHeight = std::max(1, QFontMetrics(font).height());
    forgetRendered();
}

void CreditsLines::SetBackground(const QColor &background)
{
    m_background = background;
    forgetRendered();
}

void CreditsLines::SetViewSize(const QSize &size)
{
    m_viewSize = size;
    forgetRendered();
}

void CreditsLines::Draw(QPainter &painter, const QPoint &topLeft, qint64 index)
{
    if (index < 0 || index >= Count() || m_viewSize.isEmpty())
        return;
    // This must come before slotOf, which divides by the number of slots, and that is zero until
    // the first call here.
    makeRoom();
    const int slot = slotOf(index);
    if (m_slotHolds[size_t(slot)] != index)
        render(slot, index);
    painter.drawImage(topLeft, m_rendered, QRect(0, slot * m_lineHeight, m_viewSize.width(), m_lineHeight));
}

QFont CreditsLines::fontOf(const CreditLine &line) const
{
    // Codes can only add to the base font: a bold credits font stays bold on lines without "&b".
    QFont font = m_font;
    font.setBold(m_font.bold() || line.bold);
    font.setItalic(m_font.italic() || line.italic);
    font.setUnderline(m_font.underline() || line.underline);
    return font;
}

// Any run of lines that fits in the view, plus the ones cut at its top and bottom edge, falls in
// distinct slots.
int CreditsLines::slotOf(qint64 index) const { return int(index % qint64(m_slotHolds.size())); }

void CreditsLines::makeRoom()
{
    const int slotCount = m_viewSize.height() / m_lineHeight + 2;
    const QSize wanted(m_viewSize.width(), slotCount * m_lineHeight);
    if (m_rendered.size() == wanted)
        return;
    m_rendered = QImage(wanted, QImage::Format_RGB32);
    m_slotHolds.assign(size_t(slotCount), -1);
}

// No line matches -1, since Draw turns negative indexes away.
void CreditsLines::forgetRendered() { std::fill(m_slotHolds.begin(), m_slotHolds.end(), -1); }

void CreditsLines::render(int slot, qint64 index)
{
    const CreditLine &line = m_parsed[size_t(index)];
    const QRect cell(0, slot * m_lineHeight, m_viewSize.width(), m_lineHeight);
    QPainter painter(&m_rendered);
    // The slot may still show another line, so it is cleared even when the new text is empty.
    painter.fillRect(cell, m_background);
    if (!line.text.isEmpty()) {
        painter.setFont(fontOf(line));
        painter.setPen(line.color ? toQColor(*line.color) : m_color);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line.text);
    }
    m_slotHolds[size_t(slot)] = index;
    ++m_linesRendered;
}
