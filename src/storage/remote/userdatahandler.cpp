/*
 * Sends user records as XML and pairs each answer with the record it belongs to. writeUser queues
 * the record and sends it; the base class interprets the reply and calls wrapCallback, which takes
 * the oldest queued record and reports to the user callback.
 */
#include "storage/remote/userdatahandler.h"

#include "storage/remote/storagerequestcode.h"

#include "storage/remote/dataobjxml.h"
#include "storage/userdata.h"

#include <QDebug>

UserDataHandler::UserDataHandler()
{
    clientCallback = {&UserDataHandler::wrapCallback, this};
}

void UserDataHandler::setCallback(UserFunction function, void *context)
{
    _userCallback = {function, context};
}

void UserDataHandler::writeUser(const QSharedPointer<DataObj> &record)
{
    if (!UserData::cast(record) || !helper())
        return;
    // Before the send: a request that cannot go out is answered inside it.
    _written.append(record);
    QByteArray xml;
    dataObjListToXML({DataSet{DataSet::e_write, record}}, nullptr, xml);
    send([&xml](InternalRequestHelper &helper) {
        return helper.dataStorageUserDataPost(xml, RESTfulData::e_NoEncoding);
    });
}

void UserDataHandler::wrapCallback(void *context, int requestCode, int, int, int result, const QByteArray *body)
{
    // Returning here leaves the queue alone, since only user-data requests have put a record in
    // it.
    if (requestCode != e_StorageUserData)
        return;
    auto *self = static_cast<UserDataHandler *>(context);
    QSharedPointer<DataObj> record;
    if (body) {
        QList<DataSet> returned;
        QList<int> codes;
        if (dataObjXMLtoDataObjList(*body, returned, &codes) != 0) {
            qDebug() << "UserDataHandler::wrapCallback  dataObjXMLtoDataObjList error";
            result = DataStorageErr::e_InternalError;
        } else if (!returned.isEmpty()) {
            record = returned.first().data;
            // The service's code for the first record replaces the HTTP success; a missing code
            // counts as an internal error.
            if (result == DataStorageErr::e_Success)
                result = codes.value(0, DataStorageErr::e_InternalError);
        }
    }
    // Taken for failures too, otherwise every later answer would be paired with the wrong record.
    self->_answered = self->_written.isEmpty() ? QSharedPointer<DataObj>() : self->_written.takeFirst();
    if (self->_userCallback.function)
        self->_userCallback.function(self->_userCallback.context, &record, result);
    self->_answered.reset();
}
