#pragma once
// The credits as they are drawn: each line parsed once into its style and text, every line one
// height (the cell height of the credits font), centred across the given width. Lines are
// rendered into an image only when drawn, and that image holds just enough lines for one view, so
// scrolling costs a blit per line in view and a long text costs no more memory than a short one.
#include "controls/creditsformat.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <vector>

class QPainter;
class QPoint;

class CreditsLines {
public:
    CreditsLines();

    void SetLines(const QStringList &lines);
    const QStringList &Lines() const { return m_source; }
    qint64 Count() const { return qint64(m_parsed.size()); }

    void SetFont(const QFont &font, const QColor &color);
    const QFont &Font() const { return m_font; }
    const QColor &Color() const { return m_color; }
    void SetBackground(const QColor &background);
    // The width every line is centred in and the height of the view the lines are drawn into.
    void SetViewSize(const QSize &size);

    int LineHeight() const { return m_lineHeight; }
    qint64 Height() const { return Count() * m_lineHeight; }

    // Draws line number index with its top-left corner at topLeft.
    void Draw(QPainter &painter, const QPoint &topLeft, qint64 index);
    // How many times a line has been laid out and rendered: once per pass through the view.
    qint64 LinesRendered() const { return m_linesRendered; }

private:
    QFont fontOf(const CreditLine &line) const;
    int slotOf(qint64 index) const;
    void makeRoom();
    void forgetRendered();
    void render(int slot, qint64 index);

    QStringList m_source;
    std::vector<CreditLine> m_parsed;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_background = Qt::white;
    QSize m_viewSize;
    int m_lineHeight = 1;

    QImage m_rendered;                  // one line-high slot under the other
    std::vector<qint64> m_slotHolds;    // which line each slot shows, -1 for none yet
    qint64 m_linesRendered = 0;
};
