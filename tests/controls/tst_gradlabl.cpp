// The gradient label: its colour table and gradient bands, the outline, shadow and texture
// looks pixel by pixel, and which property writes repaint.
#include "support_pixels.h"

#include "controls/gradlabl.h"
#include "platform/raster.h"
#include "platform/widgets.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

class CountingLabel : public TGradLabel {
public:
    int repaints = 0;

protected:
    void Invalidate() override
    {
        ++repaints;
        TGradLabel::Invalidate();
    }
};

// Hard-edged glyphs, so that a pixel is either glyph or background.
QFont TitleFont()
{
    QFont font = DesignFont(QStringLiteral("Times New Roman"), 75, true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The Help page's title.
void MakeTitle(TGradLabel &label)
{
    label.resize(513, 100);
    label.setFont(TitleFont());
    label.SetFontColor(ThemeColor);
    label.SetCaption(QStringLiteral("Pellowin "));
    label.SetBorder(true);
    label.SetBorderColor(clBlack);
    label.SetShadow(true);
    label.SetShadowColor(clBlack);
    label.SetTxType(TyOutline);
    label.SetShadowDeep(3);
}

QImage Render(const TGradLabel &label, QImage beneath)
{
    TCanvas canvas(beneath);
    label.Paint(canvas);
    return beneath;
}

QImage Plain(const QSize &size, TColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(RgbOf(color));
    return image;
}

QImage Noise(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000);
    return image;
}

// The pixels that the glyphs of text cover when the top-left corner of its cell is at (0, 0).
class Glyphs {
public:
    Glyphs(const QFont &font, const QString &text, const QSize &size)
        : m_mask(size, QImage::Format_ARGB32), m_cell(0, 0, QFontMetrics(font).horizontalAdvance(text),
                                                      QFontMetrics(font).height())
    {
        m_mask.fill(Qt::transparent);
        QPainter painter(&m_mask);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, QFontMetrics(font).ascent(), text);
    }
    bool At(int x, int y) const { return m_mask.rect().contains(x, y) && qAlpha(m_mask.pixel(x, y)) > 0; }
    QRect Cell() const { return m_cell; }

private:
    QImage m_mask;
    QRect m_cell;
};

// The red channel across the first row of a gradient fill from red 0 to red 254, so that each
// band's red is its number.
std::vector<int> BandNumbers(int width)
{
    TGradLabel label;
    label.SetStarTColor(RGBColor(0, 0, 0));
    label.SetEndColor(RGBColor(254, 0, 0));
    QImage image = NewBitmap(width, 1);
    TCanvas canvas(image);
    label.GradientFill(canvas, width, 1);
    std::vector<int> bands;
    for (int x = 0; x < width; ++x)
        bands.push_back(qRed(image.pixel(x, 0)));
    return bands;
}

} // namespace

class TestGradLabel : public QObject {
    Q_OBJECT
private slots:
    void colourTable_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<TColor>("color");
        QTest::newRow("0") << 0 << TColor(0x00000080);
        QTest::newRow("1") << 1 << TColor(0x0000017F);
        QTest::newRow("127") << 127 << TColor(0x00004040);
        QTest::newRow("254") << 254 << TColor(0x00008000);
    }
    void colourTable()
    {
        QFETCH(int, entry);
        QFETCH(TColor, color);
        const TGradLabel label;
        QCOMPARE(label.StarTColor(), clMaroon);
        QCOMPARE(label.EndColor(), clGreen);
        QCOMPARE(label.GradientColor(entry), color);
    }

    void gradientBandsTileTheWidth()
    {
        const std::vector<int> bands = BandNumbers(513);
        QCOMPARE(bands.front(), 0);
        QCOMPARE(bands.at(1), 0);
        QCOMPARE(bands.at(2), 1);
        QCOMPARE(bands.at(510), 253);
        QCOMPARE(bands.at(511), 254);
        QCOMPARE(bands.back(), 254);
        // Every band appears, in order, 2 or 3 pixels wide.
        int band = 0, start = 0;
        for (int x = 1; x <= 513; ++x) {
            if (x < 513 && bands.at(std::size_t(x)) == band)
                continue;
            QVERIFY2(x - start == 2 || x - start == 3, qPrintable(QStringLiteral("band %1 is %2 wide").arg(band).arg(x - start)));
            if (x < 513)
                QCOMPARE(bands.at(std::size_t(x)), band + 1);
            band = x < 513 ? bands.at(std::size_t(x)) : band;
            start = x;
        }
        QCOMPARE(band, 254);
    }

    void narrowGradientLeavesBandsEmpty()
    {
        // Each pixel is its own band, in order; the other 135 bands are 0 pixels wide.
        const std::vector<int> bands = BandNumbers(120);
        QVERIFY(std::adjacent_find(bands.begin(), bands.end(), std::greater_equal<int>()) == bands.end());
        QCOMPARE(255 - int(bands.size()), 135);
    }

    void outlineAndShadow_data()
    {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<int>("deep");
        QTest::addColumn<bool>("border");
        QTest::newRow("the Help title") << true << 3 << true;
        QTest::newRow("shadow under the text") << true << 0 << true;
        QTest::newRow("no shadow, Border off") << false << 3 << false;
        QTest::newRow("deepest shadow") << true << 9 << true;
    }
    void outlineAndShadow()
    {
        QFETCH(bool, shadow);
        QFETCH(int, deep);
        QFETCH(bool, border);
        TGradLabel label;
        MakeTitle(label);
        label.SetShadow(shadow);
        label.SetShadowDeep(deep);
        label.SetBorder(border);
        // A white surface beneath, so the text's own theme-coloured pixels show.
        const QImage actual = Render(label, Plain(label.size(), clWhite));

        const Glyphs glyphs(TitleFont(), label.Caption(), label.size() + QSize(20, 20));
        std::vector<QPoint> blackCopies{{2, 2}, {0, 2}, {0, 0}, {2, 0}};
        if (shadow)
            blackCopies.emplace_back(1 + deep, 1 + deep);
        QImage expected = Plain(label.size(), clWhite);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                if (glyphs.At(x - 1, y - 1)) {
                    expected.setPixel(x, y, RgbOf(ThemeColor));
                    continue;
                }
                for (const QPoint &copy : blackCopies)
                    if (glyphs.At(x - copy.x(), y - copy.y()))
                        expected.setPixel(x, y, RgbOf(clBlack));
            }
        const QString difference = FirstDifference(actual, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void textureFillsOnlyTheGlyphs_data()
    {
        QTest::addColumn<QImage>("texture");
        QTest::addColumn<TColor>("glyphColor");
        QImage solid(1, 1, QImage::Format_RGB32);
        solid.fill(qRgb(0x12, 0x34, 0x56));
        QTest::newRow("stretched picture") << solid << RGBColor(0x12, 0x34, 0x56);
        QTest::newRow("empty picture gives black") << QImage() << clBlack;
    }
    void textureFillsOnlyTheGlyphs()
    {
        QFETCH(QImage, texture);
        QFETCH(TColor, glyphColor);
        TGradLabel label;
        MakeTitle(label);
        label.SetShadow(false);
        label.SetBorder(false);
        label.SetTxType(TyBitmap);
        label.SetTexture(texture.isNull() ? nullptr : &texture);
        const QImage beneath = Noise(label.size());
        const QImage actual = Render(label, beneath);

        const Glyphs glyphs(TitleFont(), label.Caption(), label.size());
        QImage expected = beneath;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (glyphs.At(x - 1, y - 1))
                    expected.setPixel(x, y, RgbOf(glyphColor));
        const QString difference = FirstDifference(actual, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void textureIsStretchedOverTheCell()
    {
        TGradLabel label;
        MakeTitle(label);
        label.SetShadow(false);
        label.SetTxType(TyBitmap);
        QImage halves(2, 1, QImage::Format_RGB32);
        halves.setPixel(0, 0, qRgb(255, 0, 0));
        halves.setPixel(1, 0, qRgb(0, 0, 255));
        label.SetTexture(&halves);
        const QImage actual = Render(label, Plain(label.size(), clWhite));

        const Glyphs glyphs(TitleFont(), label.Caption(), label.size());
        const int middle = glyphs.Cell().width() / 2;
        int checked = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                if (!glyphs.At(x - 1, y - 1) || qAbs(x - 1 - middle) <= 1)
                    continue;
                QCOMPARE(actual.pixel(x, y), x - 1 < middle ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
                ++checked;
            }
        QVERIFY(checked > 1000);
    }

    void gradientTextRunsAcrossTheCellWithoutOutline()
    {
        TGradLabel label;
        label.resize(400, 100);
        label.setFont(TitleFont());
        label.SetCaption(QStringLiteral("MW"));
        label.SetBorder(true);
        label.SetBorderColor(RGBColor(255, 0, 0));
        label.SetStarTColor(clBlack);
        label.SetEndColor(clWhite);
        const QImage beneath = Noise(label.size());
        const QImage actual = Render(label, beneath);

        const Glyphs glyphs(TitleFont(), label.Caption(), label.size());
        int leftmost = 255, rightmost = 0;
        for (int y = 0; y < actual.height(); ++y) {
            int previous = -1;
            for (int x = 0; x < actual.width(); ++x) {
                const QRgb pixel = actual.pixel(x, y);
                if (!glyphs.At(x - 1, y - 1)) {
                    QCOMPARE(pixel, beneath.pixel(x, y));
                    continue;
                }
                const int grey = qGreen(pixel);
                QVERIFY(grey >= previous);
                previous = grey;
                if (x - 1 < 4)
                    leftmost = std::min(leftmost, grey);
                if (x - 1 >= glyphs.Cell().width() - 6)
                    rightmost = std::max(rightmost, grey);
            }
        }
        QVERIFY2(leftmost < 16, qPrintable(QString::number(leftmost)));
        QVERIFY2(rightmost > 240, qPrintable(QString::number(rightmost)));
    }

    void emptyCaptionDrawsNothing_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("bitmap") << int(TyBitmap);
        QTest::newRow("gradient") << int(TyGradient);
        QTest::newRow("outline") << int(TyOutline);
    }
    void emptyCaptionDrawsNothing()
    {
        QFETCH(int, look);
        TGradLabel label;
        MakeTitle(label);
        label.SetCaption(QString());
        label.SetBorder(true);
        label.SetTxType(TTextureType(look));
        const QImage beneath = Noise(label.size());
        QCOMPARE(Render(label, beneath), beneath);
    }

    void shadowDeep_data()
    {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("repaints");
        QTest::newRow("-1 ignored") << true << -1 << 1 << 0;
        QTest::newRow("10 ignored") << true << 10 << 1 << 0;
        QTest::newRow("0 taken") << true << 0 << 0 << 1;
        QTest::newRow("9 taken") << true << 9 << 9 << 1;
        QTest::newRow("unchanged") << true << 1 << 1 << 0;
        QTest::newRow("taken without a repaint while no shadow") << false << 9 << 9 << 0;
    }
    void shadowDeep()
    {
        QFETCH(bool, shadow);
        QFETCH(int, written);
        QFETCH(int, kept);
        QFETCH(int, repaints);
        CountingLabel label;
        label.SetShadow(shadow);
        label.repaints = 0;
        label.SetShadowDeep(written);
        QCOMPARE(label.ShadowDeep(), kept);
        QCOMPARE(label.repaints, repaints);
    }

    void shadowColorRepaintsOnlyWithShadow()
    {
        CountingLabel label;
        label.SetShadowColor(clBlack);
        QCOMPARE(label.ShadowColor(), clBlack);
        QCOMPARE(label.repaints, 0);
        label.SetShadow(true);
        label.SetShadowColor(clWhite);
        label.SetShadowColor(clWhite);
        QCOMPARE(label.repaints, 2);
    }

    void borderColorRepaintsOutsideGradient()
    {
        CountingLabel label;
        label.SetBorderColor(clBlack);
        QCOMPARE(label.BorderColor(), clBlack);
        QCOMPARE(label.repaints, 0);
        label.SetTxType(TyOutline);
        label.SetBorderColor(clWhite);
        QCOMPARE(label.repaints, 2);
    }

    void gradientColoursWaitForTheGradient()
    {
        CountingLabel label;
        label.SetTxType(TyOutline);
        label.repaints = 0;
        label.SetStarTColor(clBlack);
        label.SetEndColor(clWhite);
        QCOMPARE(label.StarTColor(), clBlack);
        QCOMPARE(label.repaints, 0);
        QCOMPARE(label.GradientColor(0), clMaroon);
        // Back in the gradient look the colours written meanwhile are worked out.
        label.SetTxType(TyGradient);
        QCOMPARE(label.GradientColor(0), clBlack);
        QCOMPARE(label.GradientColor(254), clWhite);
        QCOMPARE(label.repaints, 1);
        label.SetStarTColor(clMaroon);
        QCOMPARE(label.GradientColor(0), clMaroon);
        QCOMPARE(label.repaints, 2);
    }

    void textureIsTheLabelsOwnCopy()
    {
        CountingLabel label;
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        label.SetTexture(&picture);
        picture.fill(Qt::blue);
        QCOMPARE(label.Texture().pixel(1, 1), qRgb(255, 0, 0));
        label.SetTexture(&label.Texture());
        QCOMPARE(label.Texture().pixel(1, 1), qRgb(255, 0, 0));
        label.SetTexture(nullptr);
        QVERIFY(label.Texture().isNull());
        QCOMPARE(label.repaints, 3);
    }

    void captionAndFontRepaint()
    {
        CountingLabel label;
        label.SetCaption(QStringLiteral("Pellowin"));
        label.SetCaption(QStringLiteral("Pellowin"));
        QCOMPARE(label.repaints, 1);
        label.setFont(TitleFont());
        QCOMPARE(label.repaints, 2);
        label.SetFontColor(ThemeColor);
        QCOMPARE(label.repaints, 3);
    }

    void newLabelDefaults()
    {
        const TGradLabel label;
        QCOMPARE(label.font().family(), QStringLiteral("Arial"));
        QVERIFY(label.font().bold());
        QCOMPARE(label.font().pixelSize(), 35);
        QCOMPARE(label.FontColor(), clWindowText);
        QCOMPARE(label.TxType(), TyGradient);
        QCOMPARE(label.BorderColor(), clNavy);
        QCOMPARE(label.ShadowColor(), clBtnShadow);
        QCOMPARE(label.ShadowDeep(), 1);
        QVERIFY(!label.Shadow() && !label.Border());
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QVERIFY(label.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(TestGradLabel)
#include "tst_gradlabl.moc"
