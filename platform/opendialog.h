#pragma once
// The open-file dialog: a title, a directory to start in, no file-type filter. Execute shows it
// and tells whether the user confirmed a file. What the user does can be scripted, so that tests
// say "the user picks this file" or "cancels" instead of facing a modal dialog.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QWidget *owner);

    void SetTitle(const QString &title) { m_title = title; }
    QString Title() const { return m_title; }
    void SetInitialDir(const QString &dir) { m_initialDir = dir; }
    QString InitialDir() const { return m_initialDir; }
    // The file last confirmed, with its full path.
    QString FileName() const { return m_fileName; }

    // Shows the dialog over its owner; true when the user confirmed a file.
    bool Execute();

    // The user's answer to a shown dialog: a file's path, or nothing for Cancel. An empty chooser
    // brings back the real dialog.
    using Chooser = std::function<std::optional<QString>(const TOpenDialog &dialog)>;
    static void SetChooser(Chooser chooser);

private:
    QWidget *m_owner;
    QString m_title;
    QString m_initialDir;
    QString m_fileName;
};
