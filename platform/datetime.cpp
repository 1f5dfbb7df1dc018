/*
 * Builds date and time stamps from a FormatSettings, which FromLocale derives by inspecting the
 * locale's own format strings. The current settings, clock and short date pattern are process-wide
 * values in function-local statics, created at first use and replaced through the setters. The two
 * formatters take their settings as a parameter, but weekday names and full month names are looked
 * up in the default locale.
 */
#include "platform/datetime.h"

#include <QRegularExpression>

FormatSettings FormatSettings::FromLocale(const QLocale &locale)
{
    FormatSettings s;
    for (int month = 1; month <= 12; ++month)
        s.ShortMonthNames << locale.standaloneMonthName(month, QLocale::ShortFormat);

    // Skips pattern letters, single quotes and spaces, so "dd.MM.yyyy" gives a dot, and a pattern
    // with nothing else in it gives the fallback.
    auto firstSeparator = [](const QString &format, QChar fallback) {
        for (QChar c : format)
            if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
                return c;
        return fallback;
    };
    s.DateSeparator = firstSeparator(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));

    const QString time = locale.timeFormat(QLocale::LongFormat);
    const qsizetype hour = time.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    s.TwelveHour = time.contains(QLatin1String("AP"), Qt::CaseInsensitive);
    // A doubled hour letter asks for two digits: "HH:mm" sets this, "h:mm" does not.
    s.HourLeadingZero = hour >= 0 && hour + 1 < time.size() && time[hour + 1] == time[hour];
    s.AmPmFirst = s.TwelveHour && time.indexOf(QLatin1String("AP"), 0, Qt::CaseInsensitive) < hour;
    // Starting at the hour keeps punctuation in front of it from being taken as the separator.
    s.TimeSeparator = firstSeparator(hour >= 0 ? time.mid(hour) : time, QLatin1Char(':'));
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    return s;
}

namespace DateTime {

namespace {
FormatSettings &settings()
{
    static FormatSettings current = FormatSettings::FromLocale(QLocale());
    return current;
}
Clock &clock()
{
    static Clock current = [] { return QDateTime::currentDateTime(); };
    return current;
}
QString &shortDateFormat()
{
    static QString pattern = QStringLiteral("m/d/yyyy");
    return pattern;
}
QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
} // namespace

const FormatSettings &Settings() { return settings(); }
void SetSettings(const FormatSettings &s) { settings() = s; }

QDateTime Now() { return clock()(); }
void SetClock(Clock c)
{
    // Calling an empty function would throw, so an empty argument brings the system clock back.
    clock() = c ? std::move(c) : Clock([] { return QDateTime::currentDateTime(); });
}

void SetShortDateFormat(const QString &pattern) { shortDateFormat() = pattern; }
const QString &ShortDateFormat() { return shortDateFormat(); }

QString FormatDate(const QString &pattern, const QDate &date, const FormatSettings &s)
{
    QString out;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        // Letters are counted regardless of case, and the run length picks the form. With a dash
        // as date separator and English short names, "mmm/dd/yyyy" turns 5 March 2024 into
        // Mar-05-2024.
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == lower)
            ++run;
        if (lower == QLatin1Char('m')) {
            if (run >= 4)
                out += QLocale().standaloneMonthName(date.month(), QLocale::LongFormat);
            else if (run == 3)
                out += s.ShortMonthNames.value(date.month() - 1);
            else
                out += run == 2 ? twoDigits(date.month()) : QString::number(date.month());
        } else if (lower == QLatin1Char('d')) {
            if (run >= 4)
                out += QLocale().standaloneDayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (run == 3)
                out += QLocale().standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += run == 2 ? twoDigits(date.day()) : QString::number(date.day());
        } else if (lower == QLatin1Char('y')) {
            // Three or more letters give the full year; for 2005, one or two give 05.
            out += run >= 3 ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                            : twoDigits(date.year() % 100);
        } else if (c == QLatin1Char('/')) {
            out += QString(s.DateSeparator).repeated(run);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype close = pattern.indexOf(c, i + 1);
            // Without a closing quote the rest of the pattern is literal, and i ends past n, which
            // stops the loop.
            const qsizetype end = close < 0 ? n : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString FormatLongTime(const QTime &time, const FormatSettings &s)
{
    int hour = time.hour();
    if (s.TwelveHour) {
        // 0 becomes 12, 12 stays 12 and 13 becomes 1.
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    const QString sep(s.TimeSeparator);
    QString text = (s.HourLeadingZero ? twoDigits(hour) : QString::number(hour)) + sep
                   + twoDigits(time.minute()) + sep + twoDigits(time.second());
    if (!s.TwelveHour)
        return text;
    // Tested on the 24-hour value, since hour has already been folded.
    const QString &marker = time.hour() < 12 ? s.TimeAMString : s.TimePMString;
    return s.AmPmFirst ? marker + QLatin1Char(' ') + text : text + QLatin1Char(' ') + marker;
}

} // namespace DateTime
