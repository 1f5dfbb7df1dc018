/*
 * Gets a file path from QFileDialog or, while a chooser is set, from that function, and stores it
 * as an absolute path. Execute decides between the two on each call, and one chooser serves all
 * dialogs.
 */
#include "platform/opendialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace {

// The dialog opens where the last confirmed file lies, or else in the initial directory.
std::optional<QString> askTheUser(const TOpenDialog &dialog, QWidget *owner)
{
    QFileDialog files(owner, dialog.Title(), dialog.InitialDir());
    files.setFileMode(QFileDialog::ExistingFile);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    if (!dialog.FileName().isEmpty())
        files.selectFile(dialog.FileName());
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    return files.selectedFiles().first();
}

TOpenDialog::Chooser &chooser()
{
    static TOpenDialog::Chooser current;
    return current;
}

} // namespace

TOpenDialog::TOpenDialog(QWidget *owner) : QObject(owner), m_owner(owner) {}

bool TOpenDialog::Execute()
{
    const std::optional<QString> chosen = chooser() ? chooser()(*this) : askTheUser(*this, m_owner);
    // Cancelling leaves m_fileName as it was, so the next real dialog still opens at the file
    // confirmed before.
    if (!chosen)
        return false;
    m_fileName = QFileInfo(*chosen).absoluteFilePath();
    return true;
}

void TOpenDialog::SetChooser(Chooser c) { chooser() = std::move(c); }
