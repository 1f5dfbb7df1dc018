/*
 * Turns lines, captions and focus rectangles into exact pixels under the half-open rules of gdi.h.
 * DrawText drives the text path: LayoutText strips the prefixes, cuts the caption into spans,
 * wraps them if asked and measures each line, and the same lines serve both measuring and
 * painting. Spans are index pairs into the processed text, so a mark found by ProcessPrefix can be
 * traced to its line afterwards. Nothing is kept between calls, and painter state that is changed
 * is restored.
 */
#include "platform/gdi.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace Gdi {

namespace {

// The part of the painter's device that can receive pixels, in the painter's coordinates; long
// lines and huge rectangles are walked only there.
QRect VisibleArea(const QPainter &painter)
{
    // The device's rectangle is carried back through the inverse transform; the extra pixel on
    // each side keeps rounding from cutting off an edge.
    const QPaintDevice *device = painter.device();
    const QRect deviceRect(0, 0, device->width(), device->height());
    return painter.transform().inverted().mapRect(deviceRect).adjusted(-1, -1, 1, 1);
}

// Rounds num / den to the nearest whole number, halves away from zero (den > 0).
qint64 RoundedQuotient(qint64 num, qint64 den)
{
    // Doubling both sides keeps the added half whole for an odd den. Division truncates towards
    // zero, so a negative num is negated first: 5 / 2 gives 12 / 4 = 3, and -5 / 2 gives -3.
    return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

// Pixels from..to (to excluded) along one axis, as the inclusive range [low, high].
struct Span {
    int low;
    int high;
};
// Leaving out `to` moves the bound on its side inwards: 2 to 5 gives [2, 4], 5 to 2 gives [3, 5].
Span ExclusiveSpan(int from, int to) { return from < to ? Span{from, to - 1} : Span{to + 1, from}; }

// Steps along the longer axis and rounds the position on the other, so the line has one pixel per
// step and no gaps. (0, 0) to (4, 2) gives (0, 0), (1, 1), (2, 1), (3, 2). The ends must differ,
// since steps is a divisor.
void SlantedLine(QPainter &painter, QPoint from, QPoint to)
{
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const qint64 steps = alongX ? std::llabs(dx) : std::llabs(dy);
    const qint64 majorStart = alongX ? from.x() : from.y();
    const int majorSign = (alongX ? dx : dy) > 0 ? 1 : -1;
    const QRect visible = VisibleArea(painter);
    const qint64 low = alongX ? visible.left() : visible.top();
    const qint64 high = alongX ? visible.right() : visible.bottom();
    // Limits the range of steps instead of moving the end points, so the visible pixels are the
    // ones the whole line would have. The last step is steps - 1 because `to` is excluded; a line
    // beyond the area along this axis leaves first > last and no points.
    const qint64 first = std::max<qint64>(0, majorSign > 0 ? low - majorStart : majorStart - high);
    const qint64 last = std::min<qint64>(steps - 1, majorSign > 0 ? high - majorStart : majorStart - low);
    QVector<QPoint> points;
    for (qint64 i = first; i <= last; ++i) {
        const qint64 x = from.x() + (alongX ? i * majorSign : RoundedQuotient(i * dx, steps));
        const qint64 y = from.y() + (alongX ? RoundedQuotient(i * dy, steps) : i * majorSign);
        points.append(QPoint(int(x), int(y)));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(painter.pen().color(), 1));
    painter.drawPoints(points.constData(), int(points.size()));
    painter.restore();
}

// A half-open index range [start, end) into the processed text, used for paragraphs and for the
// lines wrapped from them.
struct ParagraphSpan {
    int start;
    int end;
};

// The text's paragraphs between explicit line breaks; a break at the very end starts no new line.
QVector<ParagraphSpan> Paragraphs(const QString &text)
{
    QVector<ParagraphSpan> paragraphs;
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        // Two breaks in a row give an empty span, so a blank line keeps its height: "a\n\nb"
        // becomes [0, 1), [2, 2), [3, 4).
        paragraphs.append({start, end});
        const bool crlf = end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n');
        start = end + (crlf ? 2 : 1);
    }
    return paragraphs;
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

int SkipBlanks(const QString &text, int from, int end)
{
    while (from < end && IsBlank(text[from]))
        ++from;
    return from;
}

// Steps over a surrogate pair as one character, so wrapping and underlining do not split it.
int NextCharacter(const QString &text, int at)
{
    return at + (text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1);
}

// Greedy word wrapping of one paragraph: as many words as fit on each line, the blanks at a break
// dropped, and a word wider than the box broken after the last character that fits (at least one).
void WrapParagraph(const QFontMetrics &metrics, const QString &text, ParagraphSpan paragraph, int width,
                   QVector<ParagraphSpan> &lines)
{
    auto fits = [&](int from, int to) { return metrics.horizontalAdvance(text.mid(from, to - from)) <= width; };
    int start = paragraph.start;
    // The loop below would produce nothing for an empty paragraph, and its blank line would be
    // lost.
    if (start == paragraph.end)
        lines.append(paragraph);
    while (start < paragraph.end) {
        if (fits(start, paragraph.end)) {
            lines.append({start, paragraph.end});
            return;
        }
        int lineEnd = start;
        // Moves lineEnd to the end of each further word that fits, measured from the line's start.
        // With room for 7 characters of a fixed-width font, "one two three" ends its first line at
        // 7 and starts the next at 8. If lineEnd stays at start, not even the first word fits.
        for (int at = SkipBlanks(text, start, paragraph.end); at < paragraph.end;) {
            int wordEnd = at;
            while (wordEnd < paragraph.end && !IsBlank(text[wordEnd]))
                ++wordEnd;
            if (!fits(start, wordEnd))
                break;
            lineEnd = wordEnd;
            at = SkipBlanks(text, wordEnd, paragraph.end);
        }
        if (lineEnd == start) {
            // One character is taken without measuring, so start advances on each pass and the
            // outer loop ends even for a width of zero.
            lineEnd = NextCharacter(text, start);
            while (lineEnd < paragraph.end && fits(start, NextCharacter(text, lineEnd)))
                lineEnd = NextCharacter(text, lineEnd);
        }
        lines.append({start, lineEnd});
        start = SkipBlanks(text, lineEnd, paragraph.end);
    }
}

int LineLeft(const TRect &rect, int lineWidth, unsigned format)
{
    if (format & DT_CENTER)
        return rect.Left + (rect.Width() - lineWidth) / 2;
    if (format & DT_RIGHT)
        return rect.Right - lineWidth;
    return rect.Left;
}

// Measures the text up to and through the marked character, so the bar follows its place within
// the whole line. line.Marked must be a valid index, which DrawText checks first.
void UnderlineMarked(QPainter &painter, const QFontMetrics &metrics, const TextLine &line, QPoint baseline)
{
    const int from = baseline.x() + metrics.horizontalAdvance(line.Text.left(line.Marked));
    const int to = baseline.x() + metrics.horizontalAdvance(line.Text.left(NextCharacter(line.Text, line.Marked)));
    const QRect bar(from, baseline.y() + metrics.underlinePos(), to - from, std::max(1, int(metrics.lineWidth())));
    painter.fillRect(bar, painter.pen().color());
}

} // namespace

void Line(QPainter &painter, QPoint from, QPoint to)
{
    if (from == to)
        return;
    const QColor color = painter.pen().color();
    if (from.y() == to.y()) {
        const Span x = ExclusiveSpan(from.x(), to.x());
        painter.fillRect(QRect(QPoint(x.low, from.y()), QPoint(x.high, from.y())), color);
    } else if (from.x() == to.x()) {
        const Span y = ExclusiveSpan(from.y(), to.y());
        painter.fillRect(QRect(QPoint(from.x(), y.low), QPoint(from.x(), y.high)), color);
    } else {
        SlantedLine(painter, from, to);
    }
}

PrefixedText ProcessPrefix(const QString &caption)
{
    PrefixedText shown;
    shown.Text.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            shown.Text += caption[i];
            continue;
        }
        // Steps onto the character after the "&", which is then copied whatever it is, so the
        // second "&" of a pair is not read as a new prefix. "A&&B &Open" gives "A&B Open" with
        // Marked 4; a lone "&" at the end is dropped.
        if (++i == caption.size())
            break;
        if (caption[i] != QLatin1Char('&'))
            shown.Marked = int(shown.Text.size());
        shown.Text += caption[i];
    }
    return shown;
}

QVector<TextLine> LayoutText(const QFontMetrics &metrics, const QString &text, int width, unsigned format)
{
    const PrefixedText shown = (format & DT_NOPREFIX) ? PrefixedText{text, -1} : ProcessPrefix(text);
    QVector<ParagraphSpan> spans;
    if (format & DT_SINGLELINE) {
        if (!shown.Text.isEmpty())
            spans.append({0, int(shown.Text.size())});
    } else {
        for (const ParagraphSpan &paragraph : Paragraphs(shown.Text)) {
            if (format & DT_WORDBREAK)
                WrapParagraph(metrics, shown.Text, paragraph, width, spans);
            else
                spans.append(paragraph);
        }
    }
    QVector<TextLine> lines;
    lines.reserve(spans.size());
    for (const ParagraphSpan &span : spans) {
        TextLine line;
        line.Text = shown.Text.mid(span.start, span.end - span.start);
        // Turns the index in the whole text into one in this line: mark 6 in span [4, 9) becomes
        // 2. A mark on a blank dropped at a break lies in no span and is not drawn.
        line.Marked = shown.Marked >= span.start && shown.Marked < span.end ? shown.Marked - span.start : -1;
        line.Width = metrics.horizontalAdvance(line.Text);
        lines.append(line);
    }
    return lines;
}

int DrawText(QPainter &painter, const QString &text, TRect &rect, unsigned format)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QVector<TextLine> lines = LayoutText(metrics, text, rect.Width(), format);
    const int lineHeight = metrics.height();
    const int height = int(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine &line : lines)
            widest = std::max(widest, line.Width);
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + height;
        return height;
    }
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(rect.ToQRect(), Qt::IntersectClip);
    int top = rect.Top;
    for (const TextLine &line : lines) {
        const QPoint baseline(LineLeft(rect, line.Width, format), top + metrics.ascent());
        painter.drawText(baseline, line.Text);
        if (line.Marked >= 0)
            UnderlineMarked(painter, metrics, line, baseline);
        top += lineHeight;
    }
    painter.restore();
    return height;
}

void DrawFocusRect(QPainter &painter, const TRect &rect)
{
    if (rect.IsEmpty())
        return;
    const QRect visible = VisibleArea(painter).intersected(rect.ToQRect());
    QVector<QPoint> dots;
    auto dot = [&dots](int x, int y) {
        if (((x + y) & 1) == 0)
            dots.append(QPoint(x, y));
    };
    const int lastRow = rect.Bottom - 1;
    const int lastColumn = rect.Right - 1;
    for (int x = visible.left(); x <= visible.right(); ++x) {
        if (rect.Top >= visible.top())
            dot(x, rect.Top);
        // In a rectangle one pixel high the top and bottom rows are the same; a dot listed twice
        // would be inverted twice and vanish. The columns below are treated alike, and leave the
        // corners to this loop.
        if (lastRow != rect.Top && lastRow <= visible.bottom())
            dot(x, lastRow);
    }
    for (int y = std::max(visible.top(), rect.Top + 1); y <= std::min(visible.bottom(), lastRow - 1); ++y) {
        if (rect.Left >= visible.left())
            dot(rect.Left, y);
        if (lastColumn != rect.Left && lastColumn <= visible.right())
            dot(lastColumn, y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // White has all colour bits set, so XOR with it turns a pixel into its complement.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPoints(dots.constData(), int(dots.size()));
    painter.restore();
}

} // namespace Gdi
