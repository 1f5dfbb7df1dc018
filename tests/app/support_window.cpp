/*
 * Runs a TForm1 with the process's working directory and error reporter switched over for as long
 * as the fixture lives.
 */
#include "support_window.h"

#include "platform/application.h"

#include <QDir>

WindowFixture::WindowFixture(const QString &dir)
    : directory(dir.isEmpty() ? temporary.path() : dir), previousDirectory(QDir::currentPath())
{
    QDir::setCurrent(directory);
    Application::SetReporter([this](const QString &text, const QString &) { errors << text; });
    form = std::make_unique<TForm1>();
}

WindowFixture::~WindowFixture()
{
    // The window goes first, while its directory is still current and its errors still reach the
    // list.
    form.reset();
    Application::SetReporter({});
    QDir::setCurrent(previousDirectory);
}

void WindowFixture::restart()
{
    form.reset();
    form = std::make_unique<TForm1>();
}

QString WindowFixture::path(const QString &name) const { return QDir(directory).filePath(name); }
