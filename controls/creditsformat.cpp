/*
 * Splits a credits line into its leading style codes and the text to show. ParseCreditLine calls
 * readCode again and again from the start of the line, each success adding to the style and
 * advancing the position. The first failure leaves the position where it was, so whatever stands
 * there goes to unescapeAmpersands as text.
 */
#include "controls/creditsformat.h"

namespace {

// Reads a number 0..255 of one to three digits at pos and moves pos past it.
std::optional<int> readChannel(const QString &line, qsizetype &pos)
{
    int value = 0;
    qsizetype digits = 0;
    // The loop may take a fourth digit, which is how "0255" is told from a valid channel and
    // refused. Stopping there also keeps value at 9999 or less, so it cannot overflow.
    while (pos < line.size() && digits <= 3 && line.at(pos) >= QLatin1Char('0') && line.at(pos) <= QLatin1Char('9')) {
        value = value * 10 + (line.at(pos).unicode() - u'0');
        ++pos;
        ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255)
        return std::nullopt;
    return value;
}

bool readSeparator(const QString &line, qsizetype &pos, QChar separator)
{
    if (pos >= line.size() || line.at(pos) != separator)
        return false;
    ++pos;
    return true;
}

// Reads "R,G,B;" at pos; on success moves pos past the semicolon.
std::optional<TColor> readColour(const QString &line, qsizetype &pos)
{
    // Parsing runs on a copy because readChannel moves its position even when it fails; the
    // caller's pos changes only once the semicolon has been read.
    qsizetype at = pos;
    const auto r = readChannel(line, at);
    if (!r || !readSeparator(line, at, QLatin1Char(',')))
        return std::nullopt;
    const auto g = readChannel(line, at);
    if (!g || !readSeparator(line, at, QLatin1Char(',')))
        return std::nullopt;
    const auto b = readChannel(line, at);
    if (!b || !readSeparator(line, at, QLatin1Char(';')))
        return std::nullopt;
    pos = at;
    return RGBColor(*r, *g, *b);
}

// Applies the code at pos to the line's style and moves pos past it; false when there is none.
bool readCode(const QString &line, qsizetype &pos, CreditLine &style)
{
    // A lone "&" at the end of the line is no code and stays text.
    if (pos + 1 >= line.size() || line.at(pos) != QLatin1Char('&'))
        return false;
    const QChar code = line.at(pos + 1);
    if (code == QLatin1Char('u'))
        style.underline = true;
    else if (code == QLatin1Char('i'))
        style.italic = true;
    else if (code == QLatin1Char('b'))
        style.bold = true;
    else if (code == QLatin1Char('c')) {
        // In "&c255,0,0;Hi" reading starts at 2 and ends at 10, where the text begins. A later
        // colour code replaces an earlier one.
        qsizetype at = pos + 2;
        const auto colour = readColour(line, at);
        if (!colour)
            return false;
        style.color = colour;
        pos = at;
        return true;
    } else
        return false;
    pos += 2;
    return true;
}

QString unescapeAmpersands(const QString &text, qsizetype from)
{
    QString shown;
    shown.reserve(text.size() - from);
    for (qsizetype i = from; i < text.size(); ++i) {
        shown += text.at(i);
        // The second "&" of a pair is skipped, so "&&&" becomes "&&" and "&&b" shows as "&b"
        // without turning bold.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            ++i;
    }
    return shown;
}

} // namespace

CreditLine ParseCreditLine(const QString &line)
{
    CreditLine parsed;
    qsizetype pos = 0;
    while (readCode(line, pos, parsed)) {
    }
    parsed.text = unescapeAmpersands(line, pos);
    return parsed;
}
