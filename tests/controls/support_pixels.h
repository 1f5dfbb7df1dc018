#pragma once
// Pixel checks for rendered controls: a surface whose untouched pixels stand out, and the first
// pixel where a render differs from what was expected.
#include "platform/colors.h"

#include <QImage>
#include <QString>

// No control in these tests paints magenta, so any pixel still this colour was left alone.
constexpr QRgb Untouched = qRgb(255, 0, 255);

QImage UntouchedImage(const QSize &size);
QRgb RgbOf(TColor color);
// Where and how actual and expected first differ, or an empty text when they are alike.
QString FirstDifference(const QImage &actual, const QImage &expected);
