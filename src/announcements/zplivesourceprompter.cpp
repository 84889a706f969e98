/*
 * Puts the hub session's source choice into a dialog on the main window and hands the other
 * prompts to the prompter it wraps. Without a wrapped prompter, a password prompt is null and a
 * warning is dropped. Installing is a single swap of the prompter the device manager asks.
 */
#include "announcements/zplivesourceprompter.h"

#include <QPointer>

#include "announcements/zplivestartselection.h"
#include "mainwindow/customwindow.h"

DevicePasswordPrompter::Prompt *ZpLiveSourcePrompter::createPasswordPrompt(const QString &title)
{
    return _next ? _next->createPasswordPrompt(title) : nullptr;
}

void ZpLiveSourcePrompter::showWarning(const QString &title, const QString &text)
{
    if (_next)
        _next->showWarning(title, text);
}

int ZpLiveSourcePrompter::selectZpLiveSource(const QString &title, const QString &message, const QStringList &entries)
{
    if (entries.isEmpty())
        return -1;
    // The main window may take its children with it while the dialog runs.
    QPointer<ZpLiveStartSelection> dialog = new ZpLiveStartSelection(CustomWindow::instance());
    // The -1 leaves the current entry to the combo box, so no entry is preselected here.
    dialog->setWindowTitle(title);
    dialog->setMessage(message);
    dialog->addItems(entries, -1);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The pointer is tested after the dialog has run, because it is null if the parent took the
    // dialog along. An empty list, a cancelled dialog and a vanished dialog all give -1.
    const int chosen = dialog && accepted ? dialog->currentIndex() : -1;
    delete dialog.data();
    return chosen;
}

void installZpLiveSourcePrompter()
{
    // The wrapped prompter is read once, on the first call. A repeated call finds this one
    // installed and changes nothing, so it never wraps itself.
    static ZpLiveSourcePrompter prompter(DevicePasswordPrompter::installed());
    if (DevicePasswordPrompter::installed() != &prompter)
        DevicePasswordPrompter::install(&prompter);
}
