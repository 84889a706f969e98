#pragma once

#include <QStringList>

#include <memory>

namespace Platform {

// The list of running programs by image name, standing in for the Windows task list. Called from
// worker threads: implementations are safe to call from any thread.
class ProcessLister
{
public:
    virtual ~ProcessLister() = default;

    // Image names of the running processes (a name appears once per process); false when the list
    // could not be read at all.
    virtual bool imageNames(QStringList *names) = 0;
};

// Reads /proc. A process's image name is the file name of its executable; where that link cannot
// be read (another user's process) the file name of its first argument, and failing that the
// kernel's short name.
//
// With a public folder given, only the processes of this user whose environment gives them that
// public folder are listed: the programs that share this one's data. Another user's, or another
// session's under another data folder, are left out.
class ProcProcessLister final : public ProcessLister
{
public:
    explicit ProcProcessLister(const QString &procRoot = QStringLiteral("/proc"), const QString &publicFolder = QString());
    bool imageNames(QStringList *names) override;

private:
    bool _shares(const QString &processDir) const;

    const QString _procRoot;
    const QString _publicFolder;
};

// Every process of the machine.
std::shared_ptr<ProcessLister> systemProcessLister();
// The processes of this user that use this process's public folder (Platform::publicFolder).
std::shared_ptr<ProcessLister> ownProcessLister();

} // namespace Platform
