#pragma once
// A fresh window in its own empty working directory, with error boxes collected instead of shown.
#include "app/mainfrm.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class WindowFixture {
public:
    // Creates the window in a new empty directory (or in dir, when given).
    explicit WindowFixture(const QString &dir = QString());
    ~WindowFixture();

    // Closes the window (it writes its state files) and opens a new one in the same directory.
    void restart();
    TForm1 *operator->() const { return form.get(); }
    TForm1 *window() const { return form.get(); }
    QString path(const QString &name) const;

    QStringList errors;

private:
    QTemporaryDir temporary;
    QString directory;
    QString previousDirectory;
    std::unique_ptr<TForm1> form;
};
