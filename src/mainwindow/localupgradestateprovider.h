#pragma once

#include <QString>

// What the main window reads of the local upgrade client: whether an upgrade task is known and
// whether it has ended, polled by the tool bar to animate its firmware button, and the reset when
// the program closes. The client lives in a library above this one; the program installs it.
// Without one there is no task. GUI thread only.
class LocalUpgradeStateProvider
{
public:
    virtual ~LocalUpgradeStateProvider() = default;

    // Device entries of the current task while the server is reachable, 0 otherwise.
    virtual int entryCount() = 0;
    virtual QString currentTaskId() = 0;
    // True when every entry of that task has reached an end state.
    virtual bool isTaskFinished(const QString &taskId) = 0;
    // Forgets the current task, its entries and delegates.
    virtual void reset() = 0;

    // Not owned; null removes it.
    static void install(LocalUpgradeStateProvider *provider);
    static LocalUpgradeStateProvider *installed();
};
