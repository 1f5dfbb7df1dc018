/*
 * Checks a control that scrolls lines of text upwards, mostly by calling Step by hand and
 * comparing the pixels of rendered images, so that no timer or visible window is involved. A test
 * sets size, font and lines through setUp, moves the text with steps or scrollTo, and then looks
 * for ink, meaning pixels that are not white, in the cell where a line should stand. Cells are
 * computed from TextTop and LineHeight, so these two must agree with what is painted. One pass
 * takes as many steps as the text area and the text are high together, after which the text is
 * back at its start. The last tests use a real window to check repaint regions, scrolling while
 * hidden and the interval.
 */
#include "controls/scrollingcredits.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

namespace {

// The defaults describe the font setUp uses, so a test can name a styled variant by changing
// single arguments and keep everything else equal.
QFont testFont(int pixels = 16, bool bold = false, bool italic = false, bool underline = false)
{
    return DesignFont(QStringLiteral("DejaVu Sans"), pixels, bold, italic, underline);
}

void setUp(TScrollingCredits &credits, const QSize &size, const QStringList &lines, const QFont &font = testFont())
{
    credits.resize(size);
    credits.SetCreditsFont(font, clBlack);
    credits.SetCredits(lines);
}

void steps(TScrollingCredits &credits, qint64 count)
{
    // A count of zero or less does nothing, and there is no way to step backwards.
    for (qint64 i = 0; i < count; ++i)
        credits.Step();
}

// Scrolls until the text's top edge stands the given number of rows below the top of the text area.
void scrollTo(TScrollingCredits &credits, int rowsBelowTop)
{
    const QRect area = credits.TextArea();
    // A step moves the text up by one pixel, so the distance is the number of steps. In a 120 by
    // 80 control with a border the area starts at y = 1 and the text at y = 79, so 3 rows below
    // the top takes 79 - 4 = 75 steps. Text already above the wanted place stays where it is.
    steps(credits, credits.TextTop() - (area.top() + rowsBelowTop));
}

// Magenta first, so a pixel the control leaves unpainted shows.
QImage rendered(TScrollingCredits &credits)
{
    QImage image(credits.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    credits.render(&image);
    return image;
}

// The bounds of the pixels within the given rectangle that are not white; null when there are none.
QRect inkBounds(const QImage &image, const QRect &within)
{
    QRect ink;
    // Clipping allows a cell that reaches beyond the image; if nothing is left, the loops do not
    // run and the result is null. Since anything but white counts as ink, the background must be
    // white and the rectangle must leave out the border.
    const QRect area = within & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect cellOf(const TScrollingCredits &credits, int index)
{
    const QRect area = credits.TextArea();
    // Works for lines that are partly or wholly outside the text area as well. TextTop is wider
    // than int because long credits move it far above the control, but the cells asked for here
    // are near the visible area, so the cast loses nothing.
    return QRect(area.left(), int(credits.TextTop()) + index * credits.LineHeight(), area.width(), credits.LineHeight());
}

// The ink of one line, relative to the top-left corner of its cell.
QRect lineInk(const QImage &image, const TScrollingCredits &credits, int index)
{
    const QRect cell = cellOf(credits, index);
    // Taking the position relative to the cell makes lines comparable with each other and across
    // scroll positions. A null rectangle stays null when it is moved, so isNull still tells a line
    // without ink.
    return inkBounds(image, cell).translated(-cell.topLeft());
}

QStringList manyLines()
{
    QStringList lines;
    // Gives 80 lines, each numbered text followed by an empty one. The numbers make the texts
    // differ, so a line shown in the wrong place changes the image.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Line %1 of the credits, Wg").arg(i) << QString();
    return lines;
}

// Records the region of each paint event a widget receives. Returning false from the filter lets
// the event go on to the widget, which paints as usual.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget *watched) { watched->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

// Qt Test runs the private slots; one whose name ends in _data fills the table for the slot it is
// named after, which then runs once for each row.
class TestScrollingCredits : public QObject {
    Q_OBJECT
private slots:
    void paintsBoxAndBorder_data();
    void paintsBoxAndBorder();
    void startsJustBelowTheBottomEdge();
    void movesUpOnePixelPerStep();
    void startsAgainOnceTheLastLineHasLeft();
    void everyLineTakesTheSameHeight_data();
    void everyLineTakesTheSameHeight();
    void centresEveryLine_data();
    void centresEveryLine();
    void formattingCodesStyleTheWholeLine_data();
    void formattingCodesStyleTheWholeLine();
    void scrollsTextTallerThanAnyImage();
    void rendersEachLineOncePerPass();
    void toleratesTinySizes_data();
    void toleratesTinySizes();
    void repaintsOnlyItsTextArea();
    void keepsScrollingWhileHidden();
    void intervalBelowOneIsOne();
};

void TestScrollingCredits::paintsBoxAndBorder_data()
{
    QTest::addColumn<bool>("showBorder");
    QTest::addColumn<TColor>("border");
    QTest::addColumn<TColor>("background");
    QTest::newRow("as designed") << true << clBlack << clWhite;
    QTest::newRow("other colours") << true << clMaroon << clYellow;
    QTest::newRow("system colour") << true << clBtnShadow << clWindow;
    // The black border colour is still set here but must not appear: the edge pixels are expected
    // in the background colour.
    QTest::newRow("no border") << false << clBlack << clNavy;
}

void TestScrollingCredits::paintsBoxAndBorder()
{
    QFETCH(bool, showBorder);
    QFETCH(TColor, border);
    QFETCH(TColor, background);
    TScrollingCredits credits;
    // The line has not been scrolled into view, so the image may contain only border and
    // background, and each pixel can be checked against one of these two colours.
    setUp(credits, QSize(120, 80), {QStringLiteral("below the edge yet")});
    credits.SetShowBorder(showBorder);
    credits.SetBorderColor(border);
    credits.SetBackgroundColor(background);

    const QImage image = rendered(credits);
    const QRgb edge = toQColor(showBorder ? border : background).rgb();
    const QRgb inside = toQColor(background).rgb();
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 80; ++y) {
            const bool onEdge = x == 0 || y == 0 || x == 119 || y == 79;
            QCOMPARE(image.pixel(x, y), onEdge ? edge : inside);
        }
    // The border takes one pixel on each side: 120 by 80 leaves 118 by 78 starting at (1, 1).
    // Without it the text area is the whole control.
    QCOMPARE(credits.TextArea(), showBorder ? QRect(1, 1, 118, 78) : QRect(0, 0, 120, 80));
}

void TestScrollingCredits::startsJustBelowTheBottomEdge()
{
    TScrollingCredits credits;
    setUp(credits, QSize(200, 100), {QStringLiteral("HHH")});
    const QRect area = credits.TextArea();
    QCOMPARE(credits.TextTop(), area.bottom() + 1);
    QVERIFY(inkBounds(rendered(credits), area).isNull());

    const int lineHeight = credits.LineHeight();
    // After this many steps the first line's cell fills exactly the lowest rows of the area. Its
    // top is at bottom + 1 - lineHeight, so ink higher up would come from a wrongly placed line.
    steps(credits, lineHeight);
    QCOMPARE(credits.TextTop(), area.bottom() + 1 - lineHeight);
    const QRect ink = inkBounds(rendered(credits), area);
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.top() > area.bottom() - lineHeight, "after one line's height of steps only the first line shows");

    // Setting new lines sends the text back to its starting place, even in the middle of a pass.
    credits.SetCredits({QStringLiteral("new credits")});
    QCOMPARE(credits.TextTop(), area.bottom() + 1);
}

void TestScrollingCredits::movesUpOnePixelPerStep()
{
    TScrollingCredits credits;
    setUp(credits, QSize(300, 150), manyLines());
    const QRect area = credits.TextArea();
    const QRect allButLastRow = area.adjusted(0, 0, 0, -1);
    const QRect allButFirstRow = area.adjusted(0, 1, 0, 0);
    qint64 done = 0;
    for (const qint64 at : {1, 17, 150, 151, 444, 1000}) {
        steps(credits, at - done);
        const QImage before = rendered(credits);
        const qint64 top = credits.TextTop();
        credits.Step();
        // The additional Step counts as well. After the round for 150 the control has made 151
        // steps, so the round for 151 starts with none.
        done = at + 1;
        QCOMPARE(credits.TextTop(), top - 1);
        // Row y after the step must equal row y + 1 before it, so the first picture loses its top
        // row and the second its bottom row, where new text enters. This can hold only within a
        // pass, because starting again is not a move by one pixel; 80 lines keep 1000 steps well
        // inside the first one.
        QCOMPARE(rendered(credits).copy(allButLastRow), before.copy(allButFirstRow));
    }
}

void TestScrollingCredits::startsAgainOnceTheLastLineHasLeft()
{
    TScrollingCredits credits;
    setUp(credits, QSize(200, 100), {QStringLiteral("H"), QStringLiteral("H")});
    const QRect area = credits.TextArea();
    const int lineHeight = credits.LineHeight();
    const qint64 period = area.height() + 2 * lineHeight;
    const QImage atStart = rendered(credits);

    // The text now ends half a line height below the top of the area, so just the lower part of
    // the last H is visible. Its strokes are cut off by the edge, which puts the first ink in the
    // very top row.
    steps(credits, period - lineHeight / 2);
    QCOMPARE(inkBounds(rendered(credits), area).top(), area.top());
    // Brings the total to period - 1. One row of the last line's cell is still inside the area, so
    // the text must not have started again yet; the next Step completes the period.
    steps(credits, lineHeight / 2 - 1);
    QCOMPARE(credits.TextTop() + 2 * lineHeight, area.top() + 1);

    credits.Step();
    QCOMPARE(credits.TextTop(), area.bottom() + 1);
    QCOMPARE(rendered(credits), atStart);

    TScrollingCredits fresh;
    setUp(fresh, QSize(200, 100), {QStringLiteral("H"), QStringLiteral("H")});
    steps(fresh, 30);
    // A whole pass and 30 steps must look like 30 steps on a new control, so nothing of the
    // earlier passes may remain in the image.
    steps(credits, period + 30);
    QCOMPARE(rendered(credits), rendered(fresh));
}

void TestScrollingCredits::everyLineTakesTheSameHeight_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("16 pixels") << testFont(16);
    QTest::newRow("30 pixels bold") << testFont(30, true);
    QTest::newRow("11 pixels italic") << testFont(11, false, true);
}

// Plain "H" lines between empty and styled ones: each H stands at the same place in its cell.
void TestScrollingCredits::everyLineTakesTheSameHeight()
{
    QFETCH(QFont, font);
    // Empty, bold, italic, underlined and coloured lines stand between the plain ones, because any
    // of them could be given a different height and push the lines below it out of place.
    const QStringList lines{"H", "", "H", "&b&i&uHg", "H", "&c255,0,0;H", "H", "", "", "H"};
    TScrollingCredits credits;
    setUp(credits, QSize(300, 400), lines, font);
    // The height comes from the plain credits font, whatever style a line switches on.
    QCOMPARE(credits.LineHeight(), QFontMetrics(font).height());
    scrollTo(credits, 2);
    const QImage image = rendered(credits);

    const QRect first = lineInk(image, credits, 0);
    QVERIFY(!first.isNull());
    for (int index : {2, 4, 6, 9})
        QCOMPARE(lineInk(image, credits, index), first);
    for (int index : {1, 7, 8})
        QVERIFY(lineInk(image, credits, index).isNull());
    // The rectangle starts where the tenth cell ends: 2 rows of offset plus ten line heights. Ink
    // there would mean that the text is taller than its lines add up to.
    QVERIFY(inkBounds(image, credits.TextArea().adjusted(0, 2 + lines.size() * credits.LineHeight(), 0, 0)).isNull());
}

void TestScrollingCredits::centresEveryLine_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("showBorder");
    QTest::newRow("even width, border") << 300 << true;
    QTest::newRow("odd width, border") << 301 << true;
    QTest::newRow("no border") << 250 << false;
}

void TestScrollingCredits::centresEveryLine()
{
    QFETCH(int, width);
    QFETCH(bool, showBorder);
    const QStringList lines{"H", "HHHHHHHHHH", "&bHHH", "&c0,0,255;HH"};
    TScrollingCredits credits;
    setUp(credits, QSize(width, 200), lines);
    credits.SetShowBorder(showBorder);
    // Comes after SetShowBorder because the border changes the text area from which the distance
    // is worked out.
    scrollTo(credits, 3);
    const QImage image = rendered(credits);
    const QRect area = credits.TextArea();
    for (int index = 0; index < lines.size(); ++index) {
        const QRect ink = inkBounds(image, cellOf(credits, index));
        QVERIFY(!ink.isNull());
        const int left = ink.left() - area.left();
        const int right = area.right() - ink.right();
        // One pixel of difference is allowed because the free space may be odd. Ink 11 pixels wide
        // in an area of 298 leaves 287, which can only be split into 143 and 144.
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("line %1: %2 pixels left, %3 right").arg(index).arg(left).arg(right)));
    }
}

void TestScrollingCredits::formattingCodesStyleTheWholeLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<TColor>("color");
    QTest::newRow("underline") << "&uPellowin" << "Pellowin" << testFont(16, false, false, true) << clBlack;
    QTest::newRow("italic") << "&iPellowin" << "Pellowin" << testFont(16, false, true) << clBlack;
    QTest::newRow("bold") << "&bPellowin" << "Pellowin" << testFont(16, true) << clBlack;
    QTest::newRow("italic underline") << "&i&uBack in Pellowin" << "Back in Pellowin" << testFont(16, false, true, true) << clBlack;
    // The three numbers are red, green and blue, closed by a semicolon, as this row and the maroon
    // one show together. Codes can follow each other, and they do not appear in the shown text.
    QTest::newRow("colour") << "&c0,128,0;Green" << "Green" << testFont() << clGreen;
    QTest::newRow("colour and bold") << "&b&c128,0,0;Maroon" << "Maroon" << testFont(16, true) << clMaroon;
    // A doubled ampersand stands for a single one. The shown text goes through the second
    // control's own parser too, so an ampersand followed by a capital C must be left as typed. A
    // colour code that is not complete is likewise shown as text.
    QTest::newRow("literal ampersand") << "&&Co" << "&Co" << testFont() << clBlack;
    QTest::newRow("malformed colour") << "&c1,2X" << "&c1,2X" << testFont() << clBlack;
}

// A line with codes looks exactly like its shown text in a font and colour with that style.
void TestScrollingCredits::formattingCodesStyleTheWholeLine()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QFont, font);
    QFETCH(TColor, color);
    TScrollingCredits coded;
    setUp(coded, QSize(300, 60), {line});
    TScrollingCredits styled;
    setUp(styled, QSize(300, 60), {shown}, font);
    // Needed because setUp sets the colour to black.
    styled.SetCreditsFont(font, color);
    scrollTo(coded, 5);
    scrollTo(styled, 5);
    const QImage image = rendered(coded);
    // Guards the comparison below, since two controls that painted no text at all would also be
    // equal.
    QVERIFY(!inkBounds(image, coded.TextArea()).isNull());
    QCOMPARE(image, rendered(styled));
}

// Far more lines than an image could hold in one piece: the last ones show like the first.
void TestScrollingCredits::scrollsTextTallerThanAnyImage()
{
    const QStringList lines(5000, QStringLiteral("H"));
    TScrollingCredits credits;
    setUp(credits, QSize(100, 100), lines);
    scrollTo(credits, 3);
    const QRect firstInk = lineInk(rendered(credits), credits, 0);
    QVERIFY(!firstInk.isNull());
    const QRect area = credits.TextArea();
    // Moves the end of the text to three line heights below the top of the area, so the last three
    // lines fill the first three cells. The distance is the present bottom of the text, TextTop
    // plus 5000 line heights, less that target.
    steps(credits, credits.TextTop() + lines.size() * credits.LineHeight() - (area.top() + 3 * credits.LineHeight()));
    const QImage image = rendered(credits);
    for (int index = lines.size() - 3; index < lines.size(); ++index)
        QCOMPARE(lineInk(image, credits, index), firstInk);
}

// Scrolling is a blit of lines already rendered: a line is laid out again only when it comes back.
void TestScrollingCredits::rendersEachLineOncePerPass()
{
    TScrollingCredits credits;
    setUp(credits, QSize(300, 150), manyLines());
    const qint64 period = credits.TextArea().height() + manyLines().size() * credits.LineHeight();
    for (int pass = 1; pass <= 2; ++pass) {
        for (qint64 i = 0; i < period; ++i) {
            credits.Step();
            // Painting after each single step takes every line through all its visible positions,
            // which would raise the count many times over if lines were laid out anew for each
            // paint.
            rendered(credits);
        }
        // The count runs on across passes: 80 after the first and 160 after the second. Empty
        // lines are included.
        QCOMPARE(credits.LinesRendered(), pass * manyLines().size());
    }
}

void TestScrollingCredits::toleratesTinySizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("showBorder");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing") << QSize(0, 0) << true << QStringList{"H"};
    QTest::newRow("one pixel") << QSize(1, 1) << false << QStringList{"H", ""};
    // A 2 by 2 control consists of border alone, so its text area has no pixels, yet stepping and
    // painting must still work.
    QTest::newRow("border only") << QSize(2, 2) << true << QStringList{"H"};
    QTest::newRow("one row inside") << QSize(50, 3) << true << QStringList{"H", "&uH"};
    QTest::newRow("no lines") << QSize(50, 50) << true << QStringList{};
    QTest::newRow("empty lines only") << QSize(50, 50) << true << QStringList{"", "", ""};
}

void TestScrollingCredits::toleratesTinySizes()
{
    QFETCH(QSize, size);
    QFETCH(bool, showBorder);
    QFETCH(QStringList, lines);
    TScrollingCredits credits;
    setUp(credits, size, lines);
    credits.SetShowBorder(showBorder);
    const QRect area = credits.TextArea();
    // Enough steps to start again several times in small controls: with no lines in a 50 by 50 box
    // a pass is 48 steps long. After each step the text may be at most just below the area and
    // must not have gone past its top, so it cannot run away.
    for (int i = 0; i < 300; ++i) {
        credits.Step();
        QVERIFY(credits.TextTop() <= area.bottom() + 1);
        QVERIFY(credits.TextTop() + lines.size() * credits.LineHeight() >= area.top());
        // An image without pixels cannot be painted on, so the 0 by 0 row checks stepping alone.
        if (!size.isEmpty())
            rendered(credits);
    }
}

// A step repaints the text area of the control and nothing else: not its border, not the page
// behind it, not a neighbour.
void TestScrollingCredits::repaintsOnlyItsTextArea()
{
    QWidget page;
    page.resize(400, 300);
    auto *credits = new TScrollingCredits(&page);
    credits->setGeometry(50, 50, 200, 100);
    credits->SetCredits(manyLines());
    auto *neighbour = new QWidget(&page);
    neighbour->setGeometry(260, 50, 100, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Lets the paint events caused by showing the window finish before the spies are attached;
    // otherwise they would be counted as well.
    QApplication::processEvents();

    PaintSpy onPage(&page), onCredits(credits), onNeighbour(neighbour);
    credits->Step();
    QApplication::processEvents();
    QCOMPARE(onCredits.regions, QList<QRegion>{QRegion(credits->TextArea())});
    // Qt repaints the parent beneath a child that is not opaque, so no paint event here means that
    // the control covers its whole background itself.
    QCOMPARE(onPage.regions.size(), 0);
    QCOMPARE(onNeighbour.regions.size(), 0);
}

// Another page in front hides the control; the text must still move on meanwhile.
void TestScrollingCredits::keepsScrollingWhileHidden()
{
    QWidget page;
    auto *credits = new TScrollingCredits(&page);
    credits->SetInterval(50);
    credits->SetAnimate(true);
    page.show();
    QVERIFY(credits->Scrolling());
    page.hide();
    // Hiding the page must not stop the scrolling; only SetAnimate(false) ends it.
    QVERIFY(credits->Scrolling());
    credits->SetAnimate(false);
    QVERIFY(!credits->Scrolling());
}

void TestScrollingCredits::intervalBelowOneIsOne()
{
    TScrollingCredits credits;
    credits.SetInterval(50);
    QCOMPARE(credits.Interval(), 50);
    // Starting from 50 shows that a value below one is replaced by 1, not ignored.
    credits.SetInterval(0);
    QCOMPARE(credits.Interval(), 1);
    credits.SetInterval(-7);
    QCOMPARE(credits.Interval(), 1);
}

QTEST_MAIN(TestScrollingCredits)
#include "tst_scrollingcredits.moc"
