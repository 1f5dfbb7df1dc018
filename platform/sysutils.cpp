/*
 * Builds the texts of file errors and reads integers from text. CannotOpen, CannotCreate and
 * StreamWriteError return an exception for the caller to throw, each quoting the path that
 * FullPath makes. StrToInt leaves the parsing to TryStrToInt, which takes blanks, sign, base
 * prefix and digits in that order.
 */
#include "platform/sysutils.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <limits>

QString FullPath(const QString &fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

EFOpenError CannotOpen(const QString &fileName, const QString &reason)
{
    return EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FullPath(fileName), reason));
}

EFCreateError CannotCreate(const QString &fileName, const QString &reason)
{
    return EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FullPath(fileName), reason));
}

EWriteError StreamWriteError(const QString &fileName)
{
    return EWriteError(QStringLiteral("Stream write error. \"%1\" was left as it was").arg(FullPath(fileName)));
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Gives a to f their values whatever the base, so the caller must still reject them when it reads
// decimal.
static int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool TryStrToInt(const QString &text, int &value)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Empty text, or a sign or prefix without a digit after it, ends here; value is written only
    // on success.
    if (i >= n)
        return false;
    // Hexadecimal text may fill all 32 bits (as $FFFFFFFF = -1); decimal must fit a signed int.
    const qint64 limit = base == 16 ? qint64(std::numeric_limits<quint32>::max())
                                    : qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * base + digit;
        // Tested after each digit, so magnitude is below 2^32 at the next multiplication, which
        // therefore cannot overflow 64 bits.
        if (magnitude > limit)
            return false;
    }
    const qint64 signedValue = negative ? -magnitude : magnitude;
    // Hexadecimal wraps modulo 2^32, so -$FFFFFFFF gives 1.
    value = base == 16 ? int(quint32(signedValue)) : int(signedValue);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("''%1'' is not a valid integer value").arg(text));
    return value;
}
