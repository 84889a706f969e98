#pragma once

#include <QString>

// Stand-ins for the Windows environment the program was designed around. Every other part of the
// program asks here for PUBLIC, LOCALAPPDATA, USERPROFILE and USERNAME; nothing else reads the
// process environment for them or knows how they map onto a Linux desktop.
class QProcessEnvironment;

namespace Platform {

// The value of a Windows-style variable. The process environment is searched first, matching the
// name without regard to case (a variable written "UserName" answers USERNAME); when it is absent
// the Linux equivalent is used: PUBLIC -> $XDG_DATA_HOME/ZeloDesk (created 0700),
// LOCALAPPDATA -> $XDG_DATA_HOME, USERPROFILE -> $HOME, USERNAME -> $USER.
// Unknown names without an environment entry give an empty text.
QString environmentValue(const QString &windowsName);

// The case-insensitive lookup alone, without a stand-in: empty when no entry matches.
QString lookupEnvironment(const QString &name);

// The folder shared by all users of the machine: PUBLIC when set, else $XDG_DATA_HOME/ZeloDesk.
// Never the root folder.
QString publicFolder();

// $XDG_DATA_HOME, or ~/.local/share when it is not set.
QString dataHome();

// The public folder a process with this environment uses, by the rule of publicFolder (without
// making anything); empty when the environment names neither PUBLIC, XDG_DATA_HOME nor HOME.
QString publicFolderIn(const QProcessEnvironment &environment);

} // namespace Platform
