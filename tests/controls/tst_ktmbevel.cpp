// The multi-bevel frame: its rings, band and line shapes pixel by pixel, its colour rules and
// repaint rules, and the two frames of the main window.
#include "support_pixels.h"

#include "app/mainfrm.h"
#include "controls/ktmbevel.h"
#include "platform/application.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Counts calls to Invalidate rather than paint events, so a test can tell whether a writer asked
// for a repaint without showing a window or running the event loop. The call is passed on to the
// base class, which keeps the frame's behaviour unchanged. Calls made while the base class is
// being constructed never reach this override, so a new object starts at 0.
class CountingBevel : public TktMultiBevel {
public:
    int repaints = 0;

protected:
    void Invalidate() override
    {
        ++repaints;
        TktMultiBevel::Invalidate();
    }
};

// Calls Paint directly on an image the size of the frame. The image starts out as UntouchedImage,
// so a pixel the frame fails to paint, or paints without being meant to, shows up in the
// comparison with an expected image built on the same ground.
QImage Render(const TktMultiBevel &bevel)
{
    QImage image = UntouchedImage(bevel.size());
    QPainter canvas(&image);
    bevel.Paint(canvas);
    return image;
}

void Set(QImage &image, int x, int y, TColor color)
{
    // Drops points outside the image, so the ring helpers may be handed boxes that reach over its
    // edge.
    if (image.rect().contains(x, y))
        image.setPixel(x, y, RgbOf(color));
}

// The outline of box as a ring frame leaves it: the top row but its right-hand end and the left
// column but its bottom end in top; the whole right column and bottom row in bottom.
void Ring(QImage &image, const QRect &box, TColor top, TColor bottom)
{
    for (int x = box.left(); x < box.right(); ++x)
        Set(image, x, box.top(), top);
    for (int y = box.top(); y < box.bottom(); ++y)
        Set(image, box.left(), y, top);
    // Drawn after the top row and left column, and over its full length, so the top-right and
    // bottom-left corners belong to bottom. In a 50 by 50 box, top covers x 0 to 48 of row 0, and
    // this column covers y 0 to 49 at x = 49.
    for (int y = box.top(); y <= box.bottom(); ++y)
        Set(image, box.right(), y, bottom);
    for (int x = box.left(); x <= box.right(); ++x)
        Set(image, x, box.bottom(), bottom);
}

// The outline of box as an edge-strip bevel leaves it: the whole top row and left column in
// first; the right column but its top pixel and the bottom row but its left pixel in second.
void EdgeRing(QImage &image, const QRect &box, TColor first, TColor second)
{
    // Starting one pixel in leaves the top-right and bottom-left corners to first. That is the
    // reverse of Ring, which gives both corners to its second colour, and it is the one difference
    // between the two outlines.
    for (int y = box.top() + 1; y <= box.bottom(); ++y)
        Set(image, box.right(), y, second);
    for (int x = box.left() + 1; x <= box.right(); ++x)
        Set(image, x, box.bottom(), second);
    for (int x = box.left(); x <= box.right(); ++x)
        Set(image, x, box.top(), first);
    for (int y = box.top(); y <= box.bottom(); ++y)
        Set(image, box.left(), y, first);
}


// Paints ring by ring from the edge inward: 'R' raised, 'L' lowered, 'B' the band in Color,
// '.' untouched.
void Insets(QImage &image, const QString &rings, const TktMultiBevel &bevel)
{
    for (int inset = 0; inset < rings.size(); ++inset) {
        // The position of a letter is its distance from the edge, so the length of the string is
        // the depth of the frame. In a 40 by 30 image the eleventh letter, inset 10, outlines x 10
        // to 29 and y 10 to 19. Whatever lies further in is left alone, so a frame that filled its
        // middle would fail.
        const QRect box = image.rect().adjusted(inset, inset, -inset, -inset);
        switch (rings.at(inset).toLatin1()) {
        // The colours are asked of the bevel itself, so these images check where each colour goes.
        // Whether the colours have the right values is left to fixedColoursFollowColor.
        case 'R': Ring(image, box, bevel.ColorHighlight(), bevel.ColorShadow()); break;
        case 'L': Ring(image, box, bevel.ColorShadow(), bevel.ColorHighlight()); break;
        case 'B': Ring(image, box, bevel.Color(), bevel.Color()); break;
        default: break;
        }
    }
}

// Swaps x and y, which is a reflection in the main diagonal and not a rotation: the top edge
// becomes the left one, the bottom edge the right one, and the top-left corner stays where it is.
// A rotation would move the highlight to the wrong sides.
QImage Transposed(const QImage &image)
{
    QImage result(image.height(), image.width(), image.format());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.setPixel(y, x, image.pixel(x, y));
    return result;
}

// The Help page's and Load File page's frame.
void MakePageFrame(TktMultiBevel &bevel, const QSize &size)
{
    // With these widths the rectangle shape is 3 + 5 + 3 = 11 pixels deep: outer bevel, band,
    // inner bevel. The expected strings and strip positions in the tests are built on that sum.
    bevel.resize(size);
    bevel.SetBevelOuter(bstRaised);
    bevel.SetBevelInner(bstLowered);
    bevel.SetBevelWidth(3);
    bevel.SetBorderWidth(5);
    bevel.SetColor(ThemeColor);
}

} // namespace

// Most tests build an expected image with the helpers above and compare it with Render; an empty
// result from FirstDifference means equal, and otherwise its text becomes the failure message. The
// colour and repaint tests read properties and the counter instead.
class TestMultiBevel : public QObject {
    Q_OBJECT
private slots:
    void newFrameIsOneLoweredRing()
    {
        const TktMultiBevel bevel;
        QCOMPARE(bevel.size(), QSize(50, 50));
        QImage expected = UntouchedImage(bevel.size());
        // Shadow at the top left and highlight at the bottom right make the ring look sunk. It is
        // one pixel deep because a new frame has bevel width 1, border width 0 and no inner bevel.
        Ring(expected, expected.rect(), clBtnShadow, clBtnHighlight);
        const QString difference = FirstDifference(Render(bevel), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void rectangle_data()
    {
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("rings");
        // One letter stands for one pixel of depth, from the edge inward. Leaving out the outer
        // bevel moves the band to the edge instead of leaving a gap, and a transparent band still
        // takes up its 5 pixels, so the inner bevel does not move.
        QTest::newRow("raised outside, lowered inside") << int(bstRaised) << int(bstLowered) << false << "RRRBBBBBLLL";
        QTest::newRow("transparent band") << int(bstRaised) << int(bstLowered) << true << "RRR.....LLL";
        QTest::newRow("no outer bevel") << int(bstNone) << int(bstLowered) << false << "BBBBBLLL";
        QTest::newRow("no outer bevel, transparent") << int(bstNone) << int(bstRaised) << true << ".....RRR";
        QTest::newRow("no inner bevel") << int(bstLowered) << int(bstNone) << false << "LLLBBBBB";
        QTest::newRow("no bevels, transparent") << int(bstNone) << int(bstNone) << true << "";
    }
    void rectangle()
    {
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(bool, transparent);
        QFETCH(QString, rings);
        TktMultiBevel bevel;
        MakePageFrame(bevel, QSize(40, 30));
        // QFETCH needs exactly the type the column was declared with, so the enumerations travel
        // as int and are cast back here.
        bevel.SetBevelOuter(TBevelStyle(outer));
        bevel.SetBevelInner(TBevelStyle(inner));
        bevel.SetTransparent(transparent);
        QImage expected = UntouchedImage(bevel.size());
        Insets(expected, rings, bevel);
        const QString difference = FirstDifference(Render(bevel), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void topAndBottomLines_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("stripTop");
        QTest::addColumn<int>("bandTop");
        QTest::addColumn<bool>("edgeStrip");
        // At the bottom the 5-pixel band line at y = 34 fills the strip's inside. At the top the
        // line at y = 6 covers rows 4 to 8, so row 3 inside the rings stays as it was.
        QTest::newRow("bottom") << int(bspBottomLine) << 29 << 32 << true;
        QTest::newRow("top") << int(bspTopLine) << 0 << 4 << false;
    }
    void topAndBottomLines()
    {
        QFETCH(int, shape);
        QFETCH(int, stripTop);
        QFETCH(int, bandTop);
        QFETCH(bool, edgeStrip);
        TktMultiBevel bevel;
        MakePageFrame(bevel, QSize(100, 40));
        bevel.SetShape(TBevelShape(shape));
        QImage expected = UntouchedImage(bevel.size());
        // The band goes in before the rings because they overlap at the top: the third ring runs
        // from row 2 to row 8 and must cover the last band row, 8. At the bottom it runs from 31
        // to 37, just around band rows 32 to 36. Columns 3 to 96 are what three rings leave free
        // in a width of 100.
        for (int y = bandTop; y < bandTop + 5; ++y)
            for (int x = 3; x <= 96; ++x)
                Set(expected, x, y, ThemeColor);
        // The line's rounded ends lie under the rings.
        for (int j = 0; j < 3; ++j)
            (edgeStrip ? EdgeRing : Ring)(expected, QRect(QPoint(j, stripTop + j), QPoint(99 - j, stripTop + 10 - j)),
                                          bevel.ColorHighlight(), bevel.ColorShadow());
        const QString difference = FirstDifference(Render(bevel), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void sideLinesMirrorTheTopAndBottomOnes_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("mirror");
        QTest::newRow("left") << int(bspLeftLine) << int(bspTopLine);
        QTest::newRow("right") << int(bspRightLine) << int(bspBottomLine);
    }
    // Uses the shapes already pinned by topAndBottomLines as the reference, so no side image is
    // built by hand. The sizes have to be swapped, 100 by 40 against 40 by 100, for the transposed
    // image to match. Transposing exchanges the top-right and bottom-left corners, which have the
    // same colour in either kind of ring.
    void sideLinesMirrorTheTopAndBottomOnes()
    {
        QFETCH(int, side);
        QFETCH(int, mirror);
        TktMultiBevel across, down;
        MakePageFrame(across, QSize(100, 40));
        across.SetShape(TBevelShape(mirror));
        MakePageFrame(down, QSize(40, 100));
        down.SetShape(TBevelShape(side));
        const QString difference = FirstDifference(Render(down), Transposed(Render(across)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void lineShapesIgnoreTheInnerBevel()
    {
        for (TBevelShape shape : {bspBottomLine, bspLeftLine, bspRightLine, bspTopLine}) {
            TktMultiBevel plain, withInner;
            for (TktMultiBevel *bevel : {&plain, &withInner}) {
                MakePageFrame(*bevel, QSize(60, 60));
                bevel->SetShape(shape);
            }
            // Both frames come out of MakePageFrame with a lowered inner bevel. Replacing it by
            // two different values and asking for equal images shows that the property has no
            // influence on a line.
            plain.SetBevelInner(bstNone);
            withInner.SetBevelInner(bstRaised);
            QCOMPARE(Render(withInner), Render(plain));
        }
    }

    void lineWithoutBandWidthIsOnePixel()
    {
        TktMultiBevel bevel;
        bevel.resize(100, 40);
        bevel.SetShape(bspTopLine);
        bevel.SetBevelOuter(bstNone);
        bevel.SetColor(clYellow);
        QImage expected = UntouchedImage(bevel.size());
        // With border width 0 the line is still drawn, one pixel thick. It runs along row 1 from x
        // = 1 to 98, one pixel in from the edges of the 100-pixel width, although no bevel is
        // there to take up that pixel.
        for (int x = 1; x < 99; ++x)
            Set(expected, x, 1, clYellow);
        QString difference = FirstDifference(Render(bevel), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // An outer bevel lies over it.
        bevel.SetBevelOuter(bstRaised);
        expected = UntouchedImage(bevel.size());
        // The strip is now two bevels of 1 pixel plus a band of 0, so it covers rows 0 and 1. Its
        // bottom row is drawn right across in the shadow colour and hides the yellow line
        // completely.
        Ring(expected, QRect(0, 0, 100, 2), bevel.ColorHighlight(), bevel.ColorShadow());
        difference = FirstDifference(Render(bevel), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void hugeWidthsPaintWithinTheControl()
    {
        TktMultiBevel bevel;
        bevel.resize(20, 10);
        // This is the largest int, so doubling it or adding the two widths in int arithmetic would
        // overflow. The property must still return it unchanged, and Paint must come back for a
        // control of only 20 by 10 pixels; getting as far as the size comparison is the real
        // check.
        bevel.SetBevelWidth(2147483647);
        bevel.SetBorderWidth(2147483647);
        QCOMPARE(bevel.BevelWidth(), 2147483647);
        for (TBevelShape shape : {bspRect, bspBottomLine, bspTopLine}) {
            bevel.SetShape(shape);
            const QImage image = Render(bevel);
            QCOMPARE(image.size(), QSize(20, 10));
        }
    }

    void fixedColoursFollowColor_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<TColor>("highlight");
        QTest::addColumn<TColor>("shadow");
        QTest::newRow("theme") << ThemeColor << TColor(0x00E6FFFF) << TColor(0x0066A29B);
        // Each of the three channels moves by 0x40, up for the highlight and down for the shadow,
        // and stops at 0xFF or 0. For yellow, FF stays FF and 00 becomes 40 in the highlight,
        // while in the shadow FF becomes BF and 00 stays 00.
        QTest::newRow("yellow") << clYellow << TColor(0x0040FFFF) << TColor(0x0000BFBF);
        QTest::newRow("white clamps") << clWhite << clWhite << TColor(0x00BFBFBF);
        QTest::newRow("black clamps") << clBlack << TColor(0x00404040) << clBlack;
        // The button face is the exception to the shading: it yields the two system colours
        // themselves, not computed values.
        QTest::newRow("button face keeps system colours") << clBtnFace << clBtnHighlight << clBtnShadow;
        QTest::newRow("high byte ignored") << TColor(0x0200FFFF) << TColor(0x0040FFFF) << TColor(0x0000BFBF);
    }
    void fixedColoursFollowColor()
    {
        QFETCH(TColor, color);
        QFETCH(TColor, highlight);
        QFETCH(TColor, shadow);
        TktMultiBevel bevel;
        bevel.SetColor(color);
        QCOMPARE(bevel.ColorHighlight(), highlight);
        QCOMPARE(bevel.ColorShadow(), shadow);
    }

    void otherSystemColoursAreShadedOnce()
    {
        TktMultiBevel bevel;
        bevel.SetColor(clWindow);
        QVERIFY(!IsSystemColor(bevel.ColorHighlight()));
        QVERIFY(!IsSystemColor(bevel.ColorShadow()));
        // A system colour has to be resolved to plain RGB before it is shaded, and a single
        // shading step is expected. Applying the step to an already shaded colour would move the
        // channels a second time and fail here.
        QCOMPARE(bevel.ColorHighlight(), LightenColor(ColorToRGB(clWindow)));
        QCOMPARE(bevel.ColorShadow(), DarkenColor(ColorToRGB(clWindow)));
    }

    void fixedColoursCannotBeWritten()
    {
        CountingBevel bevel;
        bevel.SetColor(clYellow);
        // SetColor has just asked for a repaint, so the counter is cleared to leave only what the
        // two ignored writes cause.
        bevel.repaints = 0;
        bevel.SetColorHighlight(clWhite);
        bevel.SetColorShadow(clBlack);
        QCOMPARE(bevel.ColorHighlight(), TColor(0x0040FFFF));
        QCOMPARE(bevel.ColorShadow(), TColor(0x0000BFBF));
        QCOMPARE(bevel.repaints, 0);

        // Unfixing keeps the derived colours; from then on they are written, and Color is only the band.
        bevel.SetColorFixed(false);
        QCOMPARE(bevel.ColorHighlight(), TColor(0x0040FFFF));
        bevel.repaints = 0;
        bevel.SetColorHighlight(clWhite);
        bevel.SetColorShadow(clBlack);
        QCOMPARE(bevel.repaints, 2);
        bevel.SetColor(ThemeColor);
        QCOMPARE(bevel.ColorHighlight(), clWhite);
        QCOMPARE(bevel.ColorShadow(), clBlack);

        // Fixing again derives both at once.
        bevel.SetColorFixed(true);
        // These are the shades of ThemeColor, which was set while the colours were not fixed.
        // Fixing therefore works from the present Color, not from the yellow that was in force
        // when the colours were last fixed, and overwrites the white and black written in between.
        QCOMPARE(bevel.ColorHighlight(), TColor(0x00E6FFFF));
        QCOMPARE(bevel.ColorShadow(), TColor(0x0066A29B));
    }

    void colorRepaintsEvenUnchanged()
    {
        CountingBevel bevel;
        // Color differs here from the properties in writersRepaintOnChangeOnly, which skip an
        // unchanged value. A shortcut for equal values in SetColor would break this.
        bevel.SetColor(bevel.Color());
        QCOMPARE(bevel.repaints, 1);
    }

    void writersRepaintOnChangeOnly_data()
    {
        QTest::addColumn<int>("writer");
        // The number is an index into the steps array of writersRepaintOnChangeOnly, so a new row
        // needs a step at the same position.
        QTest::newRow("BevelInner") << 0;
        QTest::newRow("BevelOuter") << 1;
        QTest::newRow("BevelWidth") << 2;
        QTest::newRow("BorderWidth") << 3;
        QTest::newRow("Shape") << 4;
        QTest::newRow("Transparent") << 5;
    }
    void writersRepaintOnChangeOnly()
    {
        QFETCH(int, writer);
        // Each writes its property's current value, then a new one, and reads it back.
        using Step = std::function<bool(TktMultiBevel &, bool change)>;
        // Called with false, a step writes back what it has just read and compares the result with
        // a literal, which also pins the defaults: no inner bevel, lowered outer bevel, width 1,
        // border width 0, rectangle, not transparent. A bevel width of -4 must come back as -4, so
        // the property is not clamped.
        const Step steps[] = {
            [](TktMultiBevel &b, bool c) { b.SetBevelInner(c ? bstRaised : b.BevelInner()); return b.BevelInner() == (c ? bstRaised : bstNone); },
            [](TktMultiBevel &b, bool c) { b.SetBevelOuter(c ? bstNone : b.BevelOuter()); return b.BevelOuter() == (c ? bstNone : bstLowered); },
            [](TktMultiBevel &b, bool c) { b.SetBevelWidth(c ? -4 : b.BevelWidth()); return b.BevelWidth() == (c ? -4 : 1); },
            [](TktMultiBevel &b, bool c) { b.SetBorderWidth(c ? 7 : b.BorderWidth()); return b.BorderWidth() == (c ? 7 : 0); },
            [](TktMultiBevel &b, bool c) { b.SetShape(c ? bspLeftLine : b.Shape()); return b.Shape() == (c ? bspLeftLine : bspRect); },
            [](TktMultiBevel &b, bool c) { b.SetTransparent(c || b.Transparent()); return b.Transparent() == c; },
        };
        CountingBevel bevel;
        // Both calls work on the same frame and the counter is not reset between them, so 0
        // followed by 1 means that the change alone asked for a repaint.
        QVERIFY(steps[writer](bevel, false));
        QCOMPARE(bevel.repaints, 0);
        QVERIFY(steps[writer](bevel, true));
        QCOMPARE(bevel.repaints, 1);
    }

    void mainWindowFrames()
    {
        QTemporaryDir directory;
        const QString previous = QDir::currentPath();
        // Relative paths used by the main window now lead into an empty temporary directory
        // instead of the directory the test was started from.
        QDir::setCurrent(directory.path());
        QStringList errors;
        // Collects reported errors instead of letting them pass unseen. The window lives in an
        // inner block, so whatever it reports while being destroyed is collected too, before the
        // list is checked at the end.
        Application::SetReporter([&errors](const QString &text, const QString &) { errors << text; });
        {
            TForm1 window;
            QCOMPARE(window.borders->size(), QSize(969, 626));
            QCOMPARE(window.border2->size(), QSize(732, 610));

            // On the Help page only the 11-pixel bands cover what lies beneath the frame.
            QWidget *page = window.borders->parentWidget();
            const QRect frame = window.borders->geometry();
            window.borders->hide();
            // Grabbed with the frame hidden, this is the page as it looks beneath the frame.
            // Painting the expected rings over it proves that the frame lets the page show through
            // inside its 11 pixels. Both grabs are converted to one format so that their pixels
            // can be compared.
            QImage expected = page->grab(frame).toImage().convertToFormat(QImage::Format_RGB32);
            window.borders->show();
            const QImage actual = page->grab(frame).toImage().convertToFormat(QImage::Format_RGB32);
            Insets(expected, QStringLiteral("RRRBBBBBLLL"), *window.borders);
            QString difference = FirstDifference(actual, expected);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QCOMPARE(window.borders->ColorHighlight(), TColor(0x00E6FFFF));
            QCOMPARE(window.borders->ColorShadow(), TColor(0x0066A29B));

            // The second frame is painted on its own, so nothing else on its page can influence
            // the result.
            expected = UntouchedImage(window.border2->size());
            Insets(expected, QStringLiteral("RRRBBBBBLLL"), *window.border2);
            difference = FirstDifference(Render(*window.border2), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QCOMPARE(window.border2->Color(), ThemeColor);
        }
        // The reporter holds a reference to the local error list, so it has to be replaced before
        // that list goes out of scope.
        Application::SetReporter({});
        QDir::setCurrent(previous);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

QTEST_MAIN(TestMultiBevel)
#include "tst_ktmbevel.moc"
