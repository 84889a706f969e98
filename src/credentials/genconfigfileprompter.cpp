/*
 * Shows Qt's own folder dialog for the prompter interface and hands out one shared default
 * instance, which callers must not delete.
 */
#include "credentials/genconfigfileprompter.h"

#include <QFileDialog>

QString GenConfigFilePrompter::existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

GenConfigFilePrompter *GenConfigFilePrompter::standard()
{
    static GenConfigFilePrompter prompter;
    return &prompter;
}
