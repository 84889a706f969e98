#pragma once

#include "storage/remote/storagerequestholder.h"

#include <QList>
#include <QSharedPointer>

class DataObj;

// Writes one user record to the storage service (also for password resets) and reports the
// service's answer for it.
class UserDataHandler final : public StorageRequestHolder
{
public:
    // (context, the first returned record or null, result code)
    using UserFunction = void (*)(void *context, QSharedPointer<DataObj> *record, int result);

    UserDataHandler();

    void setCallback(UserFunction function, void *context);

    // Records other than users are ignored.
    void writeUser(const QSharedPointer<DataObj> &record);

    static void wrapCallback(void *context, int requestCode, int subOpt, int method, int result,
                             const QByteArray *body);

    // While the callback runs: the record as it was written for the answer being reported (the
    // store answers the writes in order); null otherwise.
    QSharedPointer<DataObj> answeredRecord() const { return _answered; }

private:
    StorageCallback<UserFunction> _userCallback;
    // Written and not answered yet, oldest first.
    QList<QSharedPointer<DataObj>> _written;
    QSharedPointer<DataObj> _answered;
};
