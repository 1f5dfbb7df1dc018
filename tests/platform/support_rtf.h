#pragma once
// A document described as text, so a test compares text and formats with one QCOMPARE:
// one string per paragraph, "center:" etc. before an aligned one, each run as [text|formats]
// with only the formats that differ from the memo's default (12 points, no styles, no colours);
// an empty paragraph shows its mark's formats as (formats).
#include <QFont>
#include <QStringList>

class QTextDocument;

QStringList DescribeRuns(const QTextDocument &document);
// The memo's own default font, "Arial Black" 16 pixels.
QFont MemoFont();
QByteArray ReadFixture(const QString &name);
