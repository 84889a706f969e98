#pragma once

#include "storage/remote/datastorageaccess.h"

#include <memory>

namespace __InternalAccessCtx {

struct _Data
{
    QList<ReadRequest> readQueue;
    QList<QList<DataSet>> resultQueue;
    QList<QList<DataSet>> changeQueue;
    QList<LoginRequest> loginQueue;
    QSharedPointer<UserData> currentUser;
    StorageCallback<ReadResultFunction> readResult;
    StorageCallback<ChangeResultFunction> changeResult;
    StorageCallback<SpareFunction> spare;
    bool userBasedAccess = true;
    UserFilter filter;
};

} // namespace __InternalAccessCtx

// The access context that buffers queued logins, reads, changes and read results; a subclass
// transmits them. Destroying it drops everything queued without calling any callback.
class InternalAccessCtx : public DataStorageAccess::AccessCtx
{
public:
    InternalAccessCtx();
    ~InternalAccessCtx() override;

    void setUserBasedAccess(bool on) override;
    bool userBasedAccess() const override;
    void setChangeResultCallback(const StorageCallback<ChangeResultFunction> &callback) override;
    void setSpareCallback(const StorageCallback<SpareFunction> &callback) override;
    void setReadResultCallback(const StorageCallback<ReadResultFunction> &callback) override;
    bool hasResult() const override;
    int takeResult(QList<DataSet> &list) override;
    QSharedPointer<UserData> currentUser() const override;

    // The queues and callbacks, for the access class and the transmitting subclass.
    __InternalAccessCtx::_Data &data() { return *_data; }
    const __InternalAccessCtx::_Data &data() const { return *_data; }

private:
    std::unique_ptr<__InternalAccessCtx::_Data> _data = std::make_unique<__InternalAccessCtx::_Data>();
};
