#pragma once
// A box of text lines that scrolls upwards without end: the text enters just below the bottom
// edge, moves up one pixel per interval and, once all of it has left the top, enters again.
// Each line may start with formatting codes (see creditsformat.h). The position advances with the
// timer even while the control is hidden; it is painted only while visible.
#include "controls/creditslines.h"
#include "platform/colors.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class TScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit TScrollingCredits(QWidget *parent = nullptr);

    // New credits start again from the bottom edge.
    void SetCredits(const QStringList &lines);
    QStringList Credits() const { return m_lines.Lines(); }
    void SetCreditsFont(const QFont &font, TColor color);
    QFont CreditsFont() const { return m_lines.Font(); }
    TColor CreditsColor() const { return m_creditsColor; }
    void SetBackgroundColor(TColor color);
    TColor BackgroundColor() const { return m_background; }
    void SetBorderColor(TColor color);
    TColor BorderColor() const { return m_border; }
    void SetShowBorder(bool on);
    bool ShowBorder() const { return m_showBorder; }
    void SetAnimate(bool on);
    bool Animate() const { return m_animate; }
    // Whether the timer is moving the text now.
    bool Scrolling() const { return m_timer.isActive(); }
    // Milliseconds per step; values below 1 are taken as 1.
    void SetInterval(int milliseconds);
    int Interval() const { return m_timer.interval(); }

    // One step of the scroll: what the timer does every interval.
    void Step();
    // The box inside the border, where the text shows.
    QRect TextArea() const;
    int LineHeight() const { return m_lines.LineHeight(); }
    // The y of the first line's top edge, in the control's coordinates.
    qint64 TextTop() const;
    qint64 LinesRendered() const { return m_lines.LinesRendered(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 period() const;
    void relayout();
    void paintBorder(QPainter &painter);
    void paintText(QPainter &painter, const QRect &visible);

    CreditsLines m_lines;
    TColor m_creditsColor = clBlack;
    TColor m_background = clWhite;
    TColor m_border = clBlack;
    bool m_showBorder = true;
    bool m_animate = false;
    QTimer m_timer;
    qint64 m_scrolled = 0;    // pixels moved up since the text last entered at the bottom
};
