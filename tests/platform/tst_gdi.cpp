// The drawing layer: the line rule, DrawText's layout and "&" handling, the inverting focus
// rectangle, and the colour shades.
#include "platform/colors.h"
#include "platform/gdi.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Gdi;

namespace {

// Without antialiasing a glyph has no faint edge pixels, which InkBounds would count as ink.
QFont CrispFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// White is the "no ink" colour that InkBounds tests against, so the two must stay in step.
QImage Blank(int w = 200, int h = 60)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Grows the rectangle by each pixel that is not pure white. An untouched image gives a null QRect,
// which the tests compare with QRect().
QRect InkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestGdi : public QObject {
    Q_OBJECT
private slots:
    // A segment paints its first point and not its last, in either direction.
    void linesLeaveOutTheirEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("painted");
        // Paints x = 2 to 6 and leaves out 7, hence a width of 5.
        QTest::newRow("rightward") << QPoint(2, 3) << QPoint(7, 3) << QRect(2, 3, 5, 1);
        // Now 7 is the start and is painted, while 2 is left out: x = 3 to 7.
        QTest::newRow("leftward") << QPoint(7, 3) << QPoint(2, 3) << QRect(3, 3, 5, 1);
        QTest::newRow("downward") << QPoint(4, 1) << QPoint(4, 6) << QRect(4, 1, 1, 5);
        QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(5, 5) << QRect(1, 1, 4, 4);
        QTest::newRow("a point paints nothing") << QPoint(4, 4) << QPoint(4, 4) << QRect();
    }
    void linesLeaveOutTheirEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, painted);
        QImage image = Blank(10, 10);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        Line(painter, from, to);
        // Painting must be finished before the image is read.
        painter.end();
        QCOMPARE(InkBounds(image), painted);
        QVERIFY(image.pixel(to) == qRgb(255, 255, 255) || from == to);
    }

    void prefixes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("marked");
        QTest::newRow("first letter") << "&Add" << "Add" << 0;
        QTest::newRow("inner letter") << "Sa&ve" << "Save" << 2;
        QTest::newRow("&& is one ampersand") << "A&&B" << "A&B" << -1;
        // The first two make one "&" at index 0; the third marks the "x" at index 1.
        QTest::newRow("&& then a prefix") << "&&&x" << "&x" << 1;
        // The mark first falls on "a" at index 0, then moves to "b" at index 1; both ampersands
        // go.
        QTest::newRow("the last single one marks") << "&a&b" << "ab" << 1;
        QTest::newRow("a trailing & is dropped") << "ab&" << "ab" << -1;
        QTest::newRow("none") << "Add" << "Add" << -1;
    }
    void prefixes()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, marked);
        const PrefixedText text = ProcessPrefix(caption);
        QCOMPARE(text.Text, shown);
        QCOMPARE(text.Marked, marked);
    }

    // Word wrapping within the box width, explicit breaks, and prefixes dropped or kept.
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        // The width is counted in characters of a fixed-width font, so the rows do not depend on
        // its real pixel sizes.
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<QStringList>("lines");
        // Typed as unsigned to match the column, since QTest checks each value's type against the
        // one declared.
        const unsigned wrap = DT_WORDBREAK, single = DT_SINGLELINE;
        QTest::newRow("fits on one line") << "&Load File" << 20 << wrap << QStringList{"Load File"};
        QTest::newRow("wraps at the blank") << "Load File" << 6 << wrap << QStringList{"Load", "File"};
        QTest::newRow("blanks at a break dropped") << "ab   cd" << 3 << wrap << QStringList{"ab", "cd"};
        // With room for three characters, eight letters split into three, three and two.
        QTest::newRow("long word broken") << "abcdefgh" << 3 << wrap << QStringList{"abc", "def", "gh"};
        // CR LF counts as one break; taken as two it would put an empty line between "a" and "b".
        QTest::newRow("CR LF, LF and CR break") << "a\r\nb\nc\rd" << 20 << wrap << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty line kept") << "a\n\nb" << 20 << wrap << QStringList{"a", "", "b"};
        QTest::newRow("single line does not wrap") << "Load File" << 6 << single << QStringList{"Load File"};
        QTest::newRow("no prefix keeps &") << "&Add" << 20 << (wrap | DT_NOPREFIX) << QStringList{"&Add"};
        // Empty text gives no line at all, not a single empty one.
        QTest::newRow("empty") << "" << 20 << single << QStringList{};
    }
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(unsigned, format);
        QFETCH(QStringList, lines);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        QStringList laidOut;
        for (const TextLine &line : LayoutText(metrics, text, metrics.horizontalAdvance(QString(widthInChars, 'x')), format))
            laidOut << line.Text;
        QCOMPARE(laidOut, lines);
    }

    // The measuring call returns the laid-out height and draws nothing.
    void measuring()
    {
        QImage image = Blank();
        QPainter painter(&image);
        painter.setFont(CrispFont());
        TRect box{0, 0, 200, 60};
        // DT_CALCRECT makes DrawText write the measured size into box: Bottom becomes the height
        // of two lines and Right shrinks to the text.
        const int height = DrawText(painter, QStringLiteral("one\ntwo"), box, DT_WORDBREAK | DT_CALCRECT);
        painter.end();
        QCOMPARE(height, 2 * QFontMetrics(CrispFont()).height());
        QCOMPARE(box.Bottom, height);
        QVERIFY(box.Right < 200);
        QCOMPARE(InkBounds(image), QRect());
    }

    // Centred and right-aligned lines, clipped to the box, with the marked letter underlined.
    void drawing_data()
    {
        QTest::addColumn<unsigned>("format");
        QTest::newRow("left") << DT_LEFT;
        QTest::newRow("centre") << DT_CENTER;
        QTest::newRow("right") << DT_RIGHT;
    }
    void drawing()
    {
        QFETCH(unsigned, format);
        const QFontMetrics metrics(CrispFont());
        // The box is 160 pixels wide and exactly one line high; its offset of 20 shows whether
        // alignment is reckoned from the box and not from the image.
        const TRect box{20, 10, 180, 10 + metrics.height()};
        auto draw = [&](const QString &text) {
            QImage image = Blank();
            QPainter painter(&image);
            painter.setFont(CrispFont());
            painter.setPen(Qt::black);
            // DrawText takes a rectangle it may change, so each drawing gets a fresh copy of box.
            TRect rect = box;
            DrawText(painter, text, rect, format | DT_SINGLELINE);
            return image;
        };
        const QImage plain = draw(QStringLiteral("Add"));
        const QImage marked = draw(QStringLiteral("&Add"));
        const QRect ink = InkBounds(plain);
        const int width = metrics.horizontalAdvance(QStringLiteral("Add"));
        // For a text 30 pixels wide this gives 20 on the left, 20 + 65 = 85 centred and 180 - 30 =
        // 150 on the right.
        const int expectedLeft = format == DT_CENTER ? 20 + (160 - width) / 2 : format == DT_RIGHT ? 180 - width : 20;
        // A glyph's ink need not begin exactly at its origin, so two pixels of difference are
        // allowed.
        QVERIFY(qAbs(ink.left() - expectedLeft) <= 2);
        // The underline sits below the "A" only.
        QImage difference = Blank();
        // Both captions show the same letters at the same place, so the pixels that differ are the
        // underline alone.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (plain.pixel(x, y) != marked.pixel(x, y))
                    difference.setPixel(x, y, qRgb(0, 0, 0));
        const QRect bar = InkBounds(difference);
        QVERIFY(!bar.isEmpty());
        QVERIFY(bar.right() < expectedLeft + metrics.horizontalAdvance('A') + 2);
        // Keeps the bar from starting at the top of the letters.
        QVERIFY(bar.top() > ink.top());

        // A line wider than its box is cut at the box's edges.
        const QImage cut = draw(QString(40, QLatin1Char('W')));
        const QRect wide = InkBounds(cut);
        // The box's right edge is exclusive: 179 is the last column that may hold ink.
        QVERIFY(wide.left() >= 20 && wide.right() < 180);
    }

    // A dotted outline on the border pixels whose coordinates add up to an even number; drawing
    // it again restores the picture.
    void focusRectangleInvertsAndDrawingTwiceRemovesIt()
    {
        QImage image = Blank(20, 12);
        // This pixel is the rectangle's corner and its coordinates add up to 6, so it gets
        // inverted. Being coloured, it tells inversion from painting a fixed colour: (10, 200, 30)
        // must become (245, 55, 225).
        image.setPixel(3, 3, qRgb(10, 200, 30));
        const QImage before = image;
        QPainter painter(&image);
        DrawFocusRect(painter, {3, 3, 15, 9});
        // Keeps the state after the first drawing, which the second one then undoes.
        const QImage once = image.copy();
        DrawFocusRect(painter, {3, 3, 15, 9});
        painter.end();
        QCOMPARE(image, before);
        int inverted = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x) {
                // Right and bottom are exclusive, so the rectangle {3, 3, 15, 9} has its border on
                // columns 3 and 14 and rows 3 and 8.
                const bool border = (x == 3 || x == 14 || y == 3 || y == 8) && x >= 3 && x <= 14 && y >= 3 && y <= 8;
                const bool dot = border && (x + y) % 2 == 0;
                // The mask flips the three colour bytes and leaves the top byte alone.
                QCOMPARE(once.pixel(x, y), dot ? (before.pixel(x, y) ^ 0x00FFFFFF) : before.pixel(x, y));
                inverted += dot;
            }
        // The border is 12 by 6 pixels, 32 in all, and every second one is a dot.
        QCOMPARE(inverted, 16);
    }

    void shades_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<TColor>("light");
        QTest::addColumn<TColor>("dark");
        QTest::newRow("theme") << ThemeColor << TColor(0x00E6FFFF) << TColor(0x0066A29B);
        QTest::newRow("silver") << clSilver << TColor(0x00FFFFFF) << TColor(0x00808080);
        // Each channel moves by 0x40 and stops at 0xFF or 0. Lighter: F0 stops at FF, 20 becomes
        // 60 and 3F becomes 7F. Darker: F0 becomes B0, while 20 and 3F stop at 0.
        QTest::newRow("caps at both ends") << TColor(0x00F0203F) << TColor(0x00FF607F) << TColor(0x00B00000);
    }
    void shades()
    {
        QFETCH(TColor, color);
        QFETCH(TColor, light);
        QFETCH(TColor, dark);
        QCOMPARE(LightenColor(color), light);
        QCOMPARE(DarkenColor(color), dark);
    }

    // System colours resolve through the application palette at the moment they are needed.
    void systemColoursFollowThePalette()
    {
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Button, QColor(100, 110, 120));
        QApplication::setPalette(palette);
        QCOMPARE(ColorToRGB(clBtnFace), RGBColor(100, 110, 120));
        // The shade starts from the resolved colour, not from the system colour's own code: each
        // channel rises by 64, so 100 becomes 164.
        QCOMPARE(LightenColor(clBtnFace), RGBColor(164, 174, 184));
        QApplication::setPalette(saved);
    }
};

// A full QApplication is needed for the fonts and for the palette that the system colours read.
QTEST_MAIN(TestGdi)
#include "tst_gdi.moc"
