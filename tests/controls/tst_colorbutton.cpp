// The colour button's look, pixel by pixel: bevel rings, focus rectangle, caption passes and
// placement, picture rectangles.
#include "support_colorbutton.h"

#include "controls/colorbutton_layout.h"

#include <QTest>
#include <functional>

using namespace ColorButton;

namespace {

// Every pixel that differs between two renders of the same size.
QVector<QPoint> Differences(const QImage &a, const QImage &b)
{
    // Points are listed row by row, left to right. The focus tests rely on this order, both for
    // comparing whole lists and for taking the first and last dot.
    QVector<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points.append({x, y});
    return points;
}

// The smallest rectangle around all matching pixels, or a null QRect when nothing matches, which
// callers compare with QRect(). It tells nothing about gaps inside.
QRect BoundsOf(const QImage &image, std::function<bool(QRgb)> match)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRgb Rgb(TColor color) { return toQColor(color).rgb(); }

// What the bevel paints at (x, y), or nothing inside it: ring k lies k pixels from the edge; its
// right column and bottom row, corners included, take the bottom-right colour.
std::optional<QRgb> BevelPixel(int x, int y, QSize size, int bevel, QRgb topLeft, QRgb bottomRight)
{
    const int w = size.width();
    const int h = size.height();
    // The distance to the nearest edge is the ring number. In a 40 x 30 button, (5, 1) gives 1 and
    // takes the top-left colour; the top-right corner (39, 0) gives ring 0 but lies in its right
    // column, so it takes the bottom-right colour.
    const int k = std::min({x, y, w - 1 - x, h - 1 - y});
    if (k >= bevel)
        return std::nullopt;
    return (x == w - 1 - k || y == h - 1 - k) ? bottomRight : topLeft;
}

// Stops at the first wrong pixel. QFAIL returns from this helper only, so the calling test is
// marked failed but goes on with its next line.
void CompareBevel(const QImage &image, int bevel, QRgb topLeft, QRgb bottomRight)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const auto expected = BevelPixel(x, y, image.size(), bevel, topLeft, bottomRight))
                if (image.pixel(x, y) != *expected)
                    QFAIL(qPrintable(QStringLiteral("bevel pixel (%1, %2) is %3, expected %4")
                                         .arg(x).arg(y).arg(image.pixel(x, y), 8, 16).arg(*expected, 8, 16)));
}

// A window to give a button the keyboard focus for real.
struct FocusHost {
    QWidget window;
    // Owned by the window, which deletes it. The window member must stay declared first, since it
    // has to exist when the button is made.
    TColorButton *button = new TColorButton(&window);
    FocusHost()
    {
        window.resize(800, 120);
        window.show();
    }
    // The window system may activate the window later than asked, so this waits for the focus and
    // returns false when it does not arrive in time.
    bool Focus()
    {
        window.activateWindow();
        button->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([this] { return button->hasFocus(); });
    }
};

} // namespace

class TestColorButtonLook : public QObject {
    Q_OBJECT
private slots:
    // The window's three button sizes with the theme colour: rings, the focus rectangle one pixel
    // outside the content box, and the caption laid out in the content box at its middle-row top.
    void commandButtons_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bevel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("focus");
        QTest::addColumn<QRect>("content");
        // With spacing 2 the content box starts at 6 + 2 = 8 and ends at 697 - 1 - 8 = 688 across
        // and 38 - 1 - 8 = 29 down. The focus rectangle is one pixel larger on each side. Both
        // corners are inclusive.
        QTest::newRow("Inserter") << QSize(697, 38) << 6 << "&Add" << QRect(QPoint(7, 7), QPoint(689, 30))
                                  << QRect(QPoint(8, 8), QPoint(688, 29));
        QTest::newRow("Sorter") << QSize(217, 81) << 5 << "&Sort" << QRect(QPoint(6, 6), QPoint(210, 74))
                                << QRect(QPoint(7, 7), QPoint(209, 73));
        QTest::newRow("openfile") << QSize(233, 81) << 5 << "&Load File" << QRect(QPoint(6, 6), QPoint(226, 74))
                                  << QRect(QPoint(7, 7), QPoint(225, 73));
    }
    void commandButtons()
    {
        QFETCH(QSize, size);
        QFETCH(int, bevel);
        QFETCH(QString, caption);
        QFETCH(QRect, focus);
        QFETCH(QRect, content);
        FocusHost host;
        TColorButton &button = *host.button;
        SetUpCommandButton(button, size.width(), size.height(), bevel, caption);
        button.SetColor(ThemeColor);
        // Rendered before the button is given the focus, as the baseline for the focus dots.
        const QImage rest = Render(button);
        CompareBevel(rest, bevel, Rgb(0x00E6FFFF), Rgb(0x0066A29B));
        const QRgb face = Rgb(ThemeColor);
        QCOMPARE(rest.pixel(bevel, bevel), face);

        const ButtonGeometry geometry{size.width(), size.height(), bevel, button.Spacing()};
        QCOMPARE(geometry.Interior(bbRaised).ToQRect(), QRect(QPoint(bevel, bevel), QPoint(size.width() - bevel - 1, size.height() - bevel - 1)));
        QCOMPARE(geometry.ContentBox().ToQRect(), content);

        const int lineHeight = QFontMetrics(button.font()).height();
        // The bevel is subtracted once, not for both sides, which puts the line half a bevel above
        // the centre. With a 23-pixel line the Inserter gives (38 - 6 - 23) / 2 = 4.
        const int top = (size.height() - bevel - lineHeight) / 2;
        // Black marks the caption alone: the font colour is black and drawn without antialiasing,
        // so no glyph pixel has a blended shade.
        const QRect ink = BoundsOf(rest, [](QRgb p) { return p == qRgb(0, 0, 0); });
        // Only the horizontal extent is tested, hence the one-pixel height at the box's top. The
        // text line may start above the content box, as in the Inserter with 4 against 8.
        QVERIFY(content.contains(QRect(ink.left(), content.top(), ink.width(), 1)));
        QVERIFY2(ink.top() >= top && ink.bottom() < top + lineHeight, qPrintable(QString::number(ink.top())));
        // Centred across the content box, give or take the glyphs' side bearings.
        QVERIFY(qAbs((ink.left() - content.left()) - (content.right() - ink.right())) <= 3);

        QVERIFY(host.Focus());
        const QImage focused = Render(button);
        QVector<QPoint> expected;
        // The outline is dotted: only points with an even x + y are drawn, so the corner (7, 7) is
        // a dot and (8, 7) is not. Building the list row by row matches the order of Differences.
        for (int y = focus.top(); y <= focus.bottom(); ++y)
            for (int x = focus.left(); x <= focus.right(); ++x)
                if ((x == focus.left() || x == focus.right() || y == focus.top() || y == focus.bottom()) && (x + y) % 2 == 0)
                    expected.append({x, y});
        // Equality of the full lists also proves that the focus changes no other pixel.
        QCOMPARE(Differences(rest, focused), expected);
        // A dot inverts the colour beneath it. The mask spares the top byte, which is opaque in
        // both values.
        QCOMPARE(focused.pixel(focus.topLeft()), face ^ 0x00FFFFFF);
    }

    // The typical caption top for the stored 23-pixel line of the window's font, by row.
    void captionTop_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bevel");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("top");
        QTest::newRow("Inserter middle: half a bevel above centre") << 38 << 6 << int(alMiddleCenter) << 4;
        // (81 - 5 - 23) / 2 is 53 / 2, cut to 26.
        QTest::newRow("Sorter middle") << 81 << 5 << int(alMiddleLeft) << 26;
        QTest::newRow("top row at the content box") << 81 << 5 << int(alTopRight) << 7;
        QTest::newRow("bottom row ends at the content box") << 81 << 5 << int(alBottomCenter) << 81 - 7 - 23;
        // (20 - 2 - 23) / 2 is -5 / 2, which must give -2. A shift or a floor would give -3.
        QTest::newRow("middle of a short button rounds toward zero") << 20 << 2 << int(alMiddleCenter) << -2;
    }
    void captionTop()
    {
        QFETCH(int, height);
        QFETCH(int, bevel);
        QFETCH(int, alignment);
        QFETCH(int, top);
        const ButtonGeometry geometry{217, height, bevel, 2};
        const Gdi::TRect text = geometry.CaptionRect(TAlignment(alignment), 23);
        // The box spans the full width between the insets for each alignment tested; the alignment
        // moves only its top. At bevel 5 it runs from 7 to 210, where the right edge is exclusive.
        QCOMPARE(text, (Gdi::TRect{bevel + 2, top, 217 - bevel - 2, top + 23}));
    }

    // Raised or sunken by the press and the bevel style; bbNone draws no ring at all.
    void bevels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("sunken");
        QTest::newRow("raised at rest") << int(bbRaised) << false << false;
        QTest::newRow("raised pressed sinks") << int(bbRaised) << true << true;
        QTest::newRow("lowered at rest") << int(bbLowered) << false << true;
        QTest::newRow("lowered pressed rises") << int(bbLowered) << true << false;
    }
    void bevels()
    {
        QFETCH(int, style);
        QFETCH(bool, pressed);
        QFETCH(bool, sunken);
        TColorButton button;
        button.resize(40, 30);
        button.SetBevelSize(3);
        button.SetColor(clSilver);
        button.SetBevelStyle(TButtonBevel(style));
        if (pressed)
            Press(&button, Qt::LeftButton, {20, 15});
        const QRgb light = qRgb(255, 255, 255);
        const QRgb dark = qRgb(128, 128, 128);
        const QImage image = Render(button);
        // A sunken look is the raised one with its two colours swapped. Pressing inverts whichever
        // look the style has at rest.
        CompareBevel(image, 3, sunken ? dark : light, sunken ? light : dark);
        // The first pixel past the three rings must already be the face colour.
        QCOMPARE(image.pixel(3, 3), Rgb(clSilver));
    }

    void noBevelLeavesTheFaceAndMovesTheFocusToTheEdge()
    {
        FocusHost host;
        TColorButton &button = *host.button;
        SetUpCommandButton(button, 120, 40, 6, QStringLiteral("&Go"));
        button.SetColor(clSilver);
        button.SetBevelStyle(bbNone);
        Press(&button, Qt::LeftButton, {5, 5});
        const QImage rest = Render(button);
        // Any pixel that is neither face nor caption would be part of a ring, so the bounds must
        // be null even while the button is pressed.
        QCOMPARE(BoundsOf(rest, [](QRgb p) { return p != Rgb(clSilver) && p != qRgb(0, 0, 0); }), QRect());
        // The caption is still laid out inset by bevel and spacing.
        const QRect ink = BoundsOf(rest, [](QRgb p) { return p == qRgb(0, 0, 0); });
        // The inset is 6 + 2 = 8 on each side, and 120 - 8 = 112.
        QVERIFY(ink.left() >= 8 && ink.right() < 112);

        QVERIFY(host.Focus());
        const QVector<QPoint> dots = Differences(rest, Render(button));
        // Without a bevel the focus rectangle lies one pixel from the edge instead of 7, so it
        // runs from (1, 1) to (118, 38). Both corners have an even sum and are therefore dots.
        QCOMPARE(dots.first(), QPoint(1, 1));
        QCOMPARE(dots.last(), QPoint(118, 38));
    }

    // Each pass draws the caption's own pixels moved by its offset in its colour; later passes
    // cover earlier ones. The reference is the caption drawn once in the font colour.
    void captionPasses_data()
    {
        using Passes = QVector<QPair<QPoint, QRgb>>;
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("fontStyle");
        QTest::addColumn<Passes>("passes");
        const QRgb light = qRgb(255, 255, 255), dark = qRgb(128, 128, 128), font = qRgb(0, 0, 128);
        // Passes are listed in drawing order, each as an offset and a colour.
        QTest::newRow("normal") << true << int(fnNormal) << Passes{{{0, 0}, font}};
        QTest::newRow("raised") << true << int(fnRaised) << Passes{{{-1, -1}, light}, {{1, 1}, dark}, {{0, 0}, font}};
        QTest::newRow("lowered") << true << int(fnLowered) << Passes{{{1, 1}, light}, {{-1, -1}, dark}, {{0, 0}, font}};
        QTest::newRow("disabled engraved, no font colour") << false << int(fnNormal) << Passes{{{1, 1}, light}, {{0, 0}, dark}};
        QTest::newRow("disabled ignores the effect") << false << int(fnRaised) << Passes{{{1, 1}, light}, {{0, 0}, dark}};
    }
    void captionPasses()
    {
        using Passes = QVector<QPair<QPoint, QRgb>>;
        QFETCH(bool, enabled);
        QFETCH(int, fontStyle);
        QFETCH(Passes, passes);
        TColorButton button;
        SetUpCommandButton(button, 217, 81, 5, QStringLiteral("&Load File"));
        button.SetColor(clSilver);
        button.SetFontColor(clNavy);
        // Must be rendered before the style and the enabled state are changed, while the caption
        // is still a single pass.
        const QImage reference = Render(button);
        const QRgb face = Rgb(clSilver);
        const QRgb font = Rgb(clNavy);
        // Without any caption pixel in the reference, each expected pixel would be plain face and
        // the comparison would prove little.
        QVERIFY(!BoundsOf(reference, [font](QRgb p) { return p == font; }).isEmpty());

        button.SetFontStyle(TFontStyle(fontStyle));
        button.setEnabled(enabled);
        const QImage image = Render(button);
        QCOMPARE(button.State(), enabled ? bsUp : bsDisabled);
        // The loops stay one pixel inside the bevel's interior, which spans 5 to 75 down and 5 to
        // 211 across. Looking up a neighbour one pixel away in the reference therefore never
        // reaches a bevel ring.
        for (int y = 6; y < 75; ++y) {
            for (int x = 6; x < 211; ++x) {
                QRgb expected = face;
                for (const auto &pass : passes) {
                    // Steps back by the offset to find the source pixel. For the raised light pass
                    // at (-1, -1), the pixel (50, 40) is light when the reference has caption at
                    // (51, 41). A later matching pass overwrites the colour, as it does on screen.
                    const QPoint from = QPoint(x, y) - pass.first;
                    if (reference.pixel(from) == font)
                        expected = pass.second;
                }
                if (image.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("caption pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    // The picture takes the side opposite the caption, unless stretched over the content box or
    // centred in the whole control. Button 100 x 60, bevel 3, spacing 2.
    void pictureRect_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("place");
        const int none = 0;
        // Both flags are set to show that stretching wins over centring. The set travels through
        // the table as a byte and is turned back with FromByte.
        const int stretch = TButtonStyle{bsStretch, bsCenter}.Byte();
        const int center = TButtonStyle{bsCenter}.Byte();
        const QSize small(20, 10);
        // The content box starts at 3 + 2 = 5 and measures 100 - 10 by 60 - 10, whatever the
        // picture's own size.
        QTest::newRow("stretched over the content box") << stretch << int(alTopLeft) << QSize(3, 3) << QRect(5, 5, 90, 50);
        QTest::newRow("centred in the control, not the content box") << center << int(alTopLeft) << small << QRect(40, 25, 20, 10);
        // (100 - 103) / 2 is -3 / 2, rounded toward zero to -1, and the same holds for the height.
        QTest::newRow("centred, larger than the control") << center << int(alMiddleCenter) << QSize(103, 63) << QRect(-1, -1, 103, 63);
        // The picture ends at the content box: 60 - 5 - 10 = 45 for its top, and (100 - 20) / 2 =
        // 40 for its left.
        QTest::newRow("top caption: bottom centre") << none << int(alTopRight) << small << QRect(40, 45, 20, 10);
        QTest::newRow("left caption: right middle") << none << int(alMiddleLeft) << small << QRect(75, 25, 20, 10);
        QTest::newRow("middle caption: centre") << none << int(alMiddleCenter) << small << QRect(40, 25, 20, 10);
        QTest::newRow("right caption: left middle") << none << int(alMiddleRight) << small << QRect(5, 25, 20, 10);
        QTest::newRow("bottom caption: top centre") << none << int(alBottomLeft) << small << QRect(40, 5, 20, 10);
    }
    void pictureRect()
    {
        QFETCH(int, style);
        QFETCH(int, alignment);
        QFETCH(QSize, picture);
        QFETCH(QRect, place);
        TColorButton button;
        button.resize(100, 60);
        button.SetBevelSize(3);
        button.SetStyle(TButtonStyle::FromByte(std::uint8_t(style)));
        button.SetAlignment(TAlignment(alignment));
        QImage red(picture, QImage::Format_RGB32);
        red.fill(Qt::red);
        button.SetPicture(red);
        const QImage image = Render(button);
        // The image holds only what falls inside the button, so the expected place is clipped too.
        // For the 103 x 63 picture this leaves the whole 100 x 60 area, which means red must reach
        // all four edges, over the bevel.
        QCOMPARE(BoundsOf(image, [](QRgb p) { return p == qRgb(255, 0, 0); }), place.intersected(image.rect()));
    }
};

QTEST_MAIN(TestColorButtonLook)
#include "tst_colorbutton.moc"
