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
class ProcProcessLister final : public ProcessLister
{
public:
    explicit ProcProcessLister(const QString &procRoot = QStringLiteral("/proc"));
    bool imageNames(QStringList *names) override;

private:
    const QString _procRoot;
};

std::shared_ptr<ProcessLister> systemProcessLister();

} // namespace Platform
