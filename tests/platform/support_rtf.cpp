/*
 * Renders a text document as one string per paragraph for tests to compare. DescribeRuns walks the
 * blocks and their fragments, has each fragment's format put into words by attributes, and joins
 * neighbours whose words are equal. MemoFont and ReadFixture supply the default font and the input
 * files.
 */
#include "support_rtf.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QString attributes(const QTextCharFormat &format, const QFont &base)
{
    const QFont font = format.font().resolve(base);
    // A font sized in pixels reports a point size of -1, so its pixels are converted at 96 dots
    // per inch: 16 pixels give 12 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    QStringList out;
    if (font.family() != base.family())
        out << "f=" + font.family();
    if (points != 12)
        out << "pt=" + QString::number(points);
    if (font.bold())
        out << "b";
    if (font.italic())
        out << "i";
    if (font.underline())
        out << "u";
    if (font.strikeOut())
        out << "s";
    if (format.foreground().style() != Qt::NoBrush)
        out << "fg=" + format.foreground().color().name();
    if (format.background().style() != Qt::NoBrush)
        out << "bg=" + format.background().color().name();
    return out.join(QLatin1Char(','));
}

QString alignmentPrefix(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return "center:";
    if (alignment & Qt::AlignJustify)
        return "justify:";
    if (alignment & Qt::AlignRight)
        return "right:";
    return {};
}

} // namespace

QStringList DescribeRuns(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = alignmentPrefix(block.blockFormat().alignment());
        QString runText, runAttributes;
        // Writes the run with the attributes held so far, so it must be called before
        // runAttributes takes the next value. With no text gathered it adds nothing, which covers
        // the first fragment.
        auto flush = [&] {
            if (!runText.isEmpty())
                line += "[" + runText + (runAttributes.isEmpty() ? "" : "|" + runAttributes) + "]";
            runText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString a = attributes(it.fragment().charFormat(), document.defaultFont());
            if (a != runAttributes)
                flush();
            runAttributes = a;
            runText += it.fragment().text();
        }
        flush();
        // A block's length counts its paragraph separator, so 1 means no text.
        if (block.length() == 1) {
            const QString a = attributes(block.charFormat(), document.defaultFont());
            if (!a.isEmpty())
                line += "(" + a + ")";
        }
        paragraphs << line;
    }
    return paragraphs;
}

QFont MemoFont()
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPixelSize(16);
    return font;
}

QByteArray ReadFixture(const QString &name)
{
    QFile file(QStringLiteral(PELLOWIN_TEST_DATA "/rtf/") + name);
    // A missing fixture ends the whole test program.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}
