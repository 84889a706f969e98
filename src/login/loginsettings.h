#pragma once

#include <QString>

// Where the backend (database) server is and whether the program uses it, as the login dialog
// keeps it between the settings file and its settings menu. The address stays as typed; the
// dialog trims and checks it before use.
struct LoginSettings
{
    QString ip;
    int port = 0;
    bool enabled = false;
};

// Told when the user clears "Enable DB Server" in the settings menu, at once, with the menu still
// open. A null function means that nobody is told.
struct LoginSettingsCallback
{
    void (*function)(void *context) = nullptr;
    void *context = nullptr;

    void call() const
    {
        if (function)
            function(context);
    }
};
