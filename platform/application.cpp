/*
 * Turns the exception being handled into an error report and keeps the tooltip delay.
 * HandleException picks a message by exception type and passes it to ShowError, which adds the
 * final stop and the program's title and calls the current reporter. The delay lives in a proxy
 * style installed on the application at first use.
 */
#include "platform/application.h"

#include "platform/sysutils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProxyStyle>
#include <QApplication>

namespace Application {

QString ErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString Title(const QString &programPath)
{
    // For example, "/opt/MYPROG.v2.bin" becomes "MYPROG" and then "Myprog"; ".tool" leaves an
    // empty title.
    QString name = QFileInfo(programPath).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString Title() { return Title(QCoreApplication::applicationFilePath()); }

static void showMessageBox(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

static Reporter &reporter()
{
    static Reporter current = showMessageBox;
    return current;
}

// An empty reporter brings the message box back, so ShowError never calls an empty function, which
// would throw.
void SetReporter(Reporter r) { reporter() = r ? std::move(r) : Reporter(showMessageBox); }

void ShowError(const QString &message) { reporter()(ErrorText(message), Title()); }

void HandleException()
{
    // Rethrowing lets the handlers sort the exception by type; with none in flight it would end
    // the program. bad_alloc must come before its base std::exception, or its fixed text would
    // never be used.
    try {
        throw;
    } catch (const Exception &e) {
        ShowError(e.Message());
    } catch (const std::bad_alloc &) {
        ShowError(QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

// Qt's tooltip delay comes from the style, so the hint pause is a style hint of our own.
class HintPauseStyle : public QProxyStyle {
public:
    int pause = 500;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

static HintPauseStyle *hintStyle()
{
    // If another style has replaced ours since, a new one is installed and its pause starts at 500
    // again. The application takes ownership of it.
    auto *style = dynamic_cast<HintPauseStyle *>(QApplication::style());
    if (!style) {
        style = new HintPauseStyle;
        QApplication::setStyle(style);
    }
    return style;
}

void SetHintPause(int milliseconds) { hintStyle()->pause = milliseconds; }
int HintPause() { return hintStyle()->pause; }

} // namespace Application
