#pragma once

#include "mainwindow/localupgradestateprovider.h"

class LocalUpgradeHandler;

// The local upgrade client as the main window reads it: the tool bar's task state and the reset
// when the program closes, which disposes the delegates of every held task. GUI thread only.
class LocalUpgradeStateFront final : public LocalUpgradeStateProvider
{
public:
    // Not owned; it outlives the front.
    explicit LocalUpgradeStateFront(LocalUpgradeHandler *client);

    int entryCount() override;
    QString currentTaskId() override;
    bool isTaskFinished(const QString &taskId) override;
    void reset() override;

private:
    LocalUpgradeHandler *_client = nullptr;
};
