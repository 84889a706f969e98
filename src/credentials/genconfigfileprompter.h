#pragma once

#include "mainwindow/windowprompter.h"

// The window's boxes plus the folder chooser the auto-configuration wizard saves through, behind
// one interface so that tests answer them. The default shows the real dialogs. GUI thread only.
class GenConfigFilePrompter : public WindowPrompter
{
public:
    // An existing folder, empty when the user cancels. Symbolic links are kept as chosen.
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder);

    // The one default prompter.
    static GenConfigFilePrompter *standard();
};
