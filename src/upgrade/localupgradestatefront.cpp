/*
 * Forwards each call of the main window's state interface unchanged to the upgrade client given at
 * construction, which must not be null because nothing here checks it.
 */
#include "upgrade/localupgradestatefront.h"

#include "upgrade/localupgradehandler.h"

LocalUpgradeStateFront::LocalUpgradeStateFront(LocalUpgradeHandler *client)
    : _client(client)
{
}

int LocalUpgradeStateFront::entryCount()
{
    return _client->entryCount();
}

QString LocalUpgradeStateFront::currentTaskId()
{
    return _client->currentTaskId();
}

bool LocalUpgradeStateFront::isTaskFinished(const QString &taskId)
{
    return _client->isTaskFinished(taskId);
}

void LocalUpgradeStateFront::reset()
{
    _client->reset();
}
