/*
 * Turns login, read, write and delete calls into entries of the queues in the shared context.
 * Nothing is sent here: e_Success means that the request was accepted, not that it was carried
 * out. login and saveUser need only a context, while the other requests also need a current user,
 * which _requireUser checks before anything is queued.
 */
#include "storage/remote/datastorageaccess.h"

#include "core/keyvaluetext.h"
#include "core/mysetting.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/remote/internalaccessctx.h"

namespace {

// A copy of a record with its values, baseline and change state.
QSharedPointer<DataObj> copyOf(const UserData &user)
{
    return QSharedPointer<DataObj>(new UserData(user));
}

} // namespace

void DataStorageAccess::AccessCtx::setFilter(const UserFilter &) {}
bool DataStorageAccess::AccessCtx::hasPendingChanges() const
{
    return false;
}
void DataStorageAccess::AccessCtx::setTimeout(int) {}
void DataStorageAccess::AccessCtx::cancelAccessDataRead() {}

DataStorageAccess::DataStorageAccess(QSharedPointer<InternalAccessCtx> context)
    : _context(std::move(context))
{
}

DataStorageAccess::~DataStorageAccess() = default;

DataStorageAccess::AccessCtx *DataStorageAccess::context() const
{
    return _context.data();
}

void DataStorageAccess::setHost(const QString &, int) {}
void DataStorageAccess::setCredentials(const UserData &) {}
bool DataStorageAccess::setContentEncoding(const QString &)
{
    return false;
}
void DataStorageAccess::setMaxRequestSize(int) {}

// Callers test the result as a condition, so e_Success must stay 0. A missing context is reported
// before a missing user.
int DataStorageAccess::_requireUser(QSharedPointer<UserData> &user) const
{
    if (!_context)
        return e_InternalError;
    user = _context->currentUser();
    return user ? e_Success : e_NotLoggedIn;
}

// Uses the context without a check, so callers must have tested it, directly or through
// _requireUser. An empty batch queues nothing and still succeeds.
int DataStorageAccess::_queue(const QList<DataSet> &batch)
{
    if (!batch.isEmpty())
        _context->data().changeQueue.append(batch);
    return e_Success;
}

int DataStorageAccess::_queueRead(const ReadRequest &request)
{
    QSharedPointer<UserData> current;
    if (const int code = _requireUser(current))
        return code;
    _context->data().readQueue.append(request);
    return e_Success;
}

int DataStorageAccess::login(const QString &user, const QString &password, const QStringList &arguments)
{
    if (!_context)
        return e_InternalError;
    // The stored user is dropped as soon as a login is requested, before its outcome is known.
    _context->data().currentUser.reset();
    _context->data().loginQueue.append(LoginRequest{user, password, arguments});
    return e_Success;
}

// Works without a current user, unlike writeUser. The queue gets a copy, so later changes to the
// caller's record do not reach it.
int DataStorageAccess::saveUser(const UserData &user)
{
    if (!_context)
        return e_InternalError;
    return _queue({DataSet{DataSet::e_createUpdate, copyOf(user)}});
}

int DataStorageAccess::writeUser(const UserData &user)
{
    QSharedPointer<UserData> current;
    if (const int code = _requireUser(current))
        return code;
    auto record = QSharedPointer<UserData>::create();
    _adoptRecord(*record, user);
    return _queue({DataSet{DataSet::e_write, record}});
}

// Gives target the baseline of source and then its values, so that the differences show as
// changes. With baseline "Ann" and value "Bea", target is set to "Ann", committed, and then set to
// "Bea".
void DataStorageAccess::_adoptRecord(UserData &target, const DataObj &source)
{
    // Gathered first because the next loop overwrites target's values, which are the ones kept
    // when source has another type.
    QStringList wanted;
    for (int i = 0; i < target.count(); ++i)
        wanted << (source.typeName() == target.typeName() ? source.value(i) : target.value(i));
    for (int i = 0; i < target.count(); ++i)
        target.setValueAt(i, source.baselineValue(i));
    // Makes the values just set the baseline. Committing after the last loop instead would leave
    // no difference to report.
    target.commit();
    for (int i = 0; i < target.count(); ++i)
        target.setValueAt(i, wanted.at(i));
}

int DataStorageAccess::removeUser(const QString &name)
{
    return removeUsers(QStringList{name});
}

// Each delete record carries just the user name; its other keys keep their defaults. An empty list
// succeeds, but still requires a current user.
int DataStorageAccess::removeUsers(const QStringList &names)
{
    QSharedPointer<UserData> current;
    if (const int code = _requireUser(current))
        return code;
    QList<DataSet> batch;
    for (const QString &name : names) {
        auto record = QSharedPointer<UserData>::create();
        record->setValue(UserData::e_user_name, name);
        batch.append(DataSet{DataSet::e_delete, record});
    }
    return _queue(batch);
}

// The attribute is tested only when a user is present, so without one the caller gets the code
// from _queueRead rather than a complaint about the attribute.
int DataStorageAccess::readUser(const QString &attribute)
{
    // The query is a plain pair text, which cannot escape a separator.
    if (_context && _context->currentUser() && !KeyValueText::isPlainSafe(attribute.toUtf8()))
        return e_InternalError;
    return _queueRead(ReadRequest{ReadRequest::e_readUser, attribute});
}

int DataStorageAccess::readAllUsers()
{
    return _queueRead(ReadRequest{ReadRequest::e_readUserAll, QString()});
}

int DataStorageAccess::readAccessData()
{
    return _queueRead(ReadRequest{ReadRequest::e_readAll, QString()});
}

// Each of the three records serves as a pattern with only its owner filled in, naming the current
// user. They are queued in one call, after the user check, so either all three are queued or none.
int DataStorageAccess::removeOwnedData()
{
    QSharedPointer<UserData> current;
    if (const int code = _requireUser(current))
        return code;
    const QString name = current->value(UserData::e_user_name);
    auto group = QSharedPointer<GroupData>::create();
    group->setValue(GroupData::e_owner, name);
    auto device = QSharedPointer<DeviceData>::create();
    device->setValue(DeviceData::e_owner, name);
    auto ownership = QSharedPointer<Ownership>::create();
    ownership->setValue(Ownership::e_owner, name);
    return _queue({DataSet{DataSet::e_deleteAll, group}, DataSet{DataSet::e_deleteAll, device},
                   DataSet{DataSet::e_deleteAll, ownership}});
}

int DataStorageAccess::submit(const DataSet &change)
{
    return submit(QList<DataSet>{change});
}

// The records are not copied as in saveUser: the queued items share them with the caller, so a
// later change to a record also alters the queued one.
int DataStorageAccess::submit(const QList<DataSet> &changes)
{
    QSharedPointer<UserData> current;
    if (const int code = _requireUser(current))
        return code;
    return _queue(changes);
}

// Falls back to a null text when the setting is absent.
QString _defaultUserCredential()
{
    return MySetting::getInstance()->get(QStringLiteral("DataStorageDefaultCredential"), QString());
}
