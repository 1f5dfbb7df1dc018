#pragma once
// Date and time stamps in the user's regional settings: abbreviated month names, the date and
// time separators, the long time format's 12/24-hour clock and where AM/PM stands.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

struct FormatSettings {
    QStringList ShortMonthNames; // 12 names, January first
    QChar DateSeparator;
    QChar TimeSeparator;
    bool HourLeadingZero = false;
    bool TwelveHour = false;
    bool AmPmFirst = false;
    QString TimeAMString;
    QString TimePMString;

    static FormatSettings FromLocale(const QLocale &locale);
};

namespace DateTime {

// The settings taken at start from the locale; tests replace them.
const FormatSettings &Settings();
void SetSettings(const FormatSettings &settings);

// The clock the stamps read; tests fix it.
using Clock = std::function<QDateTime()>;
QDateTime Now();
void SetClock(Clock clock);

// The date pattern of every stamp of the run ("mmm/dd/yyyy" at start).
void SetShortDateFormat(const QString &pattern);
const QString &ShortDateFormat();

// The pattern language of the date stamps: d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, "/" for
// the date separator, quoted text copied as is.
QString FormatDate(const QString &pattern, const QDate &date, const FormatSettings &settings = Settings());
// The long time format: hour, minutes and seconds joined by the time separator, with AM/PM on a
// 12-hour clock.
QString FormatLongTime(const QTime &time, const FormatSettings &settings = Settings());

} // namespace DateTime
