/*
 * Keeps the current user, the callbacks, the access mode and the queues in one data block and lets
 * the access interface read and set them. A setter replaces the earlier value, so each callback
 * slot has a single receiver.
 */
#include "storage/remote/internalaccessctx.h"

InternalAccessCtx::InternalAccessCtx() = default;
InternalAccessCtx::~InternalAccessCtx() = default;

void InternalAccessCtx::setUserBasedAccess(bool on)
{
    _data->userBasedAccess = on;
}

bool InternalAccessCtx::userBasedAccess() const
{
    return _data->userBasedAccess;
}

void InternalAccessCtx::setChangeResultCallback(const StorageCallback<ChangeResultFunction> &callback)
{
    _data->changeResult = callback;
}

void InternalAccessCtx::setSpareCallback(const StorageCallback<SpareFunction> &callback)
{
    _data->spare = callback;
}

void InternalAccessCtx::setReadResultCallback(const StorageCallback<ReadResultFunction> &callback)
{
    _data->readResult = callback;
}

bool InternalAccessCtx::hasResult() const
{
    return !_data->resultQueue.isEmpty();
}

int InternalAccessCtx::takeResult(QList<DataSet> &list)
{
    if (_data->resultQueue.isEmpty())
        return -1;
    // Moves the oldest entry out of the queue, so a result can be fetched once.
    list = _data->resultQueue.takeFirst();
    return 0;
}

QSharedPointer<UserData> InternalAccessCtx::currentUser() const
{
    return _data->currentUser;
}
