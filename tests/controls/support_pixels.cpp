/*
 * Makes marked images, converts colours and finds the first differing pixel in row order; sizes
 * are compared first, so that no pixel is read outside the smaller image.
 */
#include "support_pixels.h"

QImage UntouchedImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

QRgb RgbOf(TColor color) { return toQColor(color).rgb(); }

QString FirstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            // Alpha is forced to opaque on both sides, so only colour counts: 0x00112233 and
            // 0xFF112233 are equal.
            const QRgb got = actual.pixel(x, y) | 0xFF000000, want = expected.pixel(x, y) | 0xFF000000;
            if (got != want)
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x).arg(y).arg(got & 0xFFFFFF, 6, 16, QChar('0')).arg(want & 0xFFFFFF, 6, 16, QChar('0'));
        }
    return {};
}
