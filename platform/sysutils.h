#pragma once
// The program's failures: exceptions thrown where the work cannot go on, caught at the boundary of
// the user event being handled (platform/application) and shown in the error box.
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

class EStreamError : public Exception { using Exception::Exception; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
class EFCreateError : public EStreamError { using EStreamError::EStreamError; };
class EWriteError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EConvertError : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class ESpeechError : public Exception { using Exception::Exception; };

// The full path a name relative to the working directory stands for, as error messages show it.
QString FullPath(const QString &fileName);
// "Cannot open file "<full path>". <reason>" for a name relative to the working directory.
EFOpenError CannotOpen(const QString &fileName, const QString &reason);
EFCreateError CannotCreate(const QString &fileName, const QString &reason);
// "Stream write error", naming the file that kept its old contents.
EWriteError StreamWriteError(const QString &fileName);
// The system's text for an errno value.
QString SystemReason(int error);

// Whole decimal (or $/0x hexadecimal) 32-bit integer with optional leading blanks and sign,
// nothing after it; anything else throws EConvertError "''<text>'' is not a valid integer value".
int StrToInt(const QString &text);
// The same reading without the exception.
bool TryStrToInt(const QString &text, int &value);
