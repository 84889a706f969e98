/*
 * Runs one account operation at a time against the remote storage: login, power-user query,
 * creation or password change. A public method checks with _mayStart(), prepares its request and
 * hands it to _start(), which records the operation in _pending. The reply comes back through
 * _readResult() or _changeResult() to wrapCallback(), which judges it by _pending and ends in
 * _finish(). An operation that needs the service account parks its arguments, logs that account
 * in, and is called again by wrapCallback() when the login succeeds.
 */
#include "login/dbloginhandler.h"

#include "core/mysetting.h"
#include "storage/parametersets.h"
#include "storage/remote/remotestorageaccess.h"
#include "storage/remote/storagerequestholder.h"
#include "storage/userdata.h"
#include "storage/userprofile.h"

#include <QDebug>

#include <utility>

namespace {

constexpr int DefaultPort = StorageRequestHolder::DefaultPort;

const char *const powerUserDescription = "This user has privilidges to manage DB Server";

// What the server is told about how the account signs in, as plain pair text.
QString loginInformation(int hint, const QStringList &groupGuids)
{
    // The tests are nested: a hint with the directory and power-user bits but without automatic
    // expiry gives only the type "AD User"; the role is added only when all three bits are set.
    // With hint 0 only the alias is set.
    UserProfile info(QString(), false);
    if (hint & LoginHandler::e_hintDirectoryUser) {
        info.setValue(UserProfile::e_Type, QStringLiteral("AD User"));
        if (hint & LoginHandler::e_hintAutoExpire) {
            info.setValue(UserProfile::e_Expiration, QStringLiteral("Auto"));
            if (hint & LoginHandler::e_hintPowerUser)
                info.setValue(UserProfile::e_Role, QStringLiteral("Power User"));
        }
    }
    info.setValue(UserProfile::e_Alias, groupGuids.join(u','));
    return info.toString(false);
}

void tell(const LoginHandler::Callback &callback, int code)
{
    callback.call(LoginHandler::Result{loginFailureMessage(code), code, nullptr});
}

} // namespace

// The connection test of the backend address: one "/DataStorage/Manage" request on a client of
// its own, so that a test never disturbs a login in flight.
class _DBConnTesterWrapper final : public LoginHandler::ConnectionTester
{
public:
    _DBConnTesterWrapper() = default;

    void setHost(const QUrl &url) override
    {
        // An invalid URL leaves the earlier address in use.
        if (!url.isValid())
            return;
        _host = url.host();
        _port = url.port(DefaultPort);
        _client->setHost(_host, _port);
    }

    bool test(const LoginHandler::Callback &callback) override
    {
        // False means that nothing was sent and the callback will not be called.
        if (_host.isEmpty() || _port == 0)
            return false;
        _callback = callback;
        _client->setCallback(&_DBConnTesterWrapper::_answered, this);
        _client->requestManage();
        return true;
    }

    // A fresh client drops the request in flight, whose late answer would otherwise reach the
    // caller of the next test.
    void cancel() override
    {
        _client = std::make_unique<_ManageClient>();
        // The new client knows no address, so it is set again; test() installs the callback anew
        // each time.
        _client->setHost(_host, _port);
        _callback = {};
    }
    // e_unreachable doubles as "no result yet", so hasResult() is also false after a test that
    // ended with that code.
    void reset() override { _result = LoginHandler::e_unreachable; }
    bool hasResult() const override { return _result != LoginHandler::e_unreachable; }
    int result() const override { return _result; }

private:
    static void _answered(void *context, int code)
    {
        auto *self = static_cast<_DBConnTesterWrapper *>(context);
        // Any positive code counts as reached, and the caller sees them all as e_success.
        if (code > 0)
            code = LoginHandler::e_success;
        self->_result = code;
        tell(self->_callback, code);
    }

    std::unique_ptr<_ManageClient> _client = std::make_unique<_ManageClient>();
    QString _host;
    int _port = 0;
    LoginHandler::Callback _callback;
    int _result = LoginHandler::e_unreachable;
};

// The power-user operations as the user menu offers them: a query and a password change always
// log the service account in first, so they run with its rights whoever signed in before.
class _PowerUserHandlerWrapper final : public LoginHandler::PowerUserHandler
{
public:
    explicit _PowerUserHandlerWrapper(DBLoginHandler &handler)
        : _handler(handler)
    {
    }

    void queryPowerUsers(const LoginHandler::Callback &callback) override
    {
        // The flag must be set before the call, because the operation reads and clears it in
        // _needsServiceLogin().
        _handler._serviceLoginFirst = true;
        _handler.queryPowerUsers(callback);
    }
    void createPowerUser(const QString &name, const QString &password, const LoginHandler::Callback &callback) override
    {
        // The flag is left alone here: creation runs under the account already logged in, and the
        // service account is used when there is none.
        _handler.createPowerUser(name, password, callback);
    }
    void changePassword(const QString &password, const LoginHandler::Callback &callback) override
    {
        _handler._serviceLoginFirst = true;
        _handler.changePassword(password, callback);
    }
    // Filled by the latest service login that preceded an operation; the value is that account's
    // e_extension1.
    QString serviceExtension() const override { return _handler._serviceExtension; }

private:
    // A plain reference: the handler must outlive every use of this object, even through a shared
    // pointer someone else holds.
    DBLoginHandler &_handler;
};

DBLoginHandler::DBLoginHandler()
    : _tester(QSharedPointer<_DBConnTesterWrapper>::create())
    , _powerUserHandler(QSharedPointer<_PowerUserHandlerWrapper>::create(*this))
{
}

DBLoginHandler::~DBLoginHandler() = default;

DBLoginHandler *DBLoginHandler::getInstance()
{
    // Never destroyed: its storage access must not outlive the network layer at exit.
    static DBLoginHandler *const instance = new DBLoginHandler;
    return instance;
}

void DBLoginHandler::setHost(const QUrl &url)
{
    if (!url.isValid())
        return;
    _host = url.host();
    _port = url.port(DefaultPort);
    _tester->setHost(url);
    ensureAccess();
}

QSharedPointer<LoginHandler::ConnectionTester> DBLoginHandler::connectionTester()
{
    return _tester;
}

QSharedPointer<LoginHandler::PowerUserHandler> DBLoginHandler::powerUserHandler()
{
    return _powerUserHandler;
}

void DBLoginHandler::setRequestTimeout(int ms)
{
    // Kept as well as applied, since the storage access may not exist yet; ensureAccess() hands
    // the value over when it creates it.
    _requestTimeout = ms;
    if (_access)
        _access->context()->setTimeout(ms);
}

void DBLoginHandler::ensureAccess()
{
    // An operation in flight keeps its state: its reply still reaches its caller, and the new
    // address holds from the next request on.
    if (_access) {
        _access->setHost(_host, _port);
        return;
    }
    // Without a host no access is created, and _mayStart() then answers e_unreachable.
    if (_host.isEmpty())
        return;
    _access = std::make_unique<RemoteStorageAccess>(_host);
    _access->setHost(_host, _port);
    DataStorageAccess::AccessCtx *context = _access->context();
    context->setTimeout(_requestTimeout);
    context->setReadResultCallback({&DBLoginHandler::_readResult, this});
    context->setChangeResultCallback({&DBLoginHandler::_changeResult, this});
}

bool DBLoginHandler::_loggedIn() const
{
    return _access && _access->context()->currentUser();
}

void DBLoginHandler::login(const QString &user, const QString &password, const Callback &callback)
{
    // The hint and the groups are taken as they stand now, so both must be set before the call.
    _login(user, password, callback, hint, _groupGuids);
}

bool DBLoginHandler::_mayStart(const Callback &callback)
{
    // While an operation runs, a new one is dropped without calling its callback. A caller that
    // needs an answer must look at pending() first.
    if (_pending != e_none)
        return false;
    ensureAccess();
    if (!_access) {
        _refuse(callback, e_unreachable);
        return false;
    }
    return true;
}

void DBLoginHandler::_start(int operation, int rc, const Callback &callback)
{
    // A nonzero rc means the request could not be prepared. The caller is told at once, and
    // _pending stays e_none because nothing is under way.
    if (rc != 0) {
        _refuse(callback, rc);
        return;
    }
    // Callback and operation are recorded before sending, because a reply that finds no matching
    // _pending is ignored.
    _callback = callback;
    _pending = operation;
    _access->context()->sendRequest();
}

// Reading the flag also clears it. A query from the user menu therefore gets true the first time
// and logs in; when wrapCallback() calls it again the flag is down and a user is logged in, so it
// goes on to the read instead of logging in forever.
bool DBLoginHandler::_needsServiceLogin()
{
    const bool needed = _serviceLoginFirst || !_loggedIn();
    if (needed)
        _serviceLoginFirst = false;
    return needed;
}

void DBLoginHandler::_login(const QString &user, const QString &password, const Callback &callback, int loginHint,
                            const QStringList &groups)
{
    if (!_mayStart(callback))
        return;
    // This also happens for the service account, so after such a login accountInfo() gives that
    // account's name and credential.
    _user = user;
    _loginPassword = password;
    const QString info = loginInformation(loginHint, groups);
    qDebug().noquote() << "DBLoginHandler::login hint" << loginHint << info;
    const int rc = _access->login(_user, _loginPassword, QStringList{info});
    // The account is forgotten before _start() reports the refusal, so accountInfo() gives null
    // inside the callback.
    if (rc != 0) {
        _user.clear();
        _loginPassword.clear();
    }
    _start(e_login, rc, callback);
}

void DBLoginHandler::_loginServiceAccount(const Callback &callback)
{
    // The service account is a local account whoever signed in before: the hint and groups of a
    // directory user must not register it as one of theirs.
    MySetting *settings = MySetting::getInstance();
    _login(settings->get(QLatin1String(ServiceUserKey), QString()),
           settings->get(QLatin1String(ServicePasswordKey), QString()), callback, 0, {});
}

void DBLoginHandler::queryPowerUsers(const Callback &callback)
{
    if (!_mayStart(callback))
        return;
    if (_needsServiceLogin()) {
        _queryAfterLogin = true;
        _loginServiceAccount(callback);
        return;
    }
    DataStorageAccess::AccessCtx *context = _access->context();
    // Batches an earlier read left behind are not part of this answer.
    QList<DataSet> stale;
    // takeResult() removes a batch, so the loop ends when the context is empty.
    while (context->hasResult())
        context->takeResult(stale);
    // The server is asked for users of the power-user class only; _collectPowerUsers() does not
    // check the class again.
    UserFilter filter;
    filter.field = UserFilter::e_user_class;
    filter.mode = UserFilter::e_include;
    filter.arguments = QStringList{QLatin1String(PowerUserClass)};
    context->setFilter(filter);
    _start(e_queryPowerUsers, _access->readAllUsers(), callback);
}

void DBLoginHandler::createPowerUser(const QString &name, const QString &password, const Callback &callback)
{
    if (!_mayStart(callback))
        return;
    if (_needsServiceLogin()) {
        _createAfterLogin = true;
        // The new account's name and password need fields of their own, since the service login
        // overwrites _user and _loginPassword.
        _newUserName = name;
        _newUserPassword = password;
        _loginServiceAccount(callback);
        return;
    }
    UserData record;
    record.setValue(UserData::e_user_name, name);
    record.setValue(UserData::e_credential, password);
    record.setValue(UserData::e_user_class, QLatin1String(PowerUserClass));
    KeyValueText profile;
    UserPolicy::setValue(profile, UserPolicy::e_Description, QLatin1String(powerUserDescription));
    record.setValue(UserData::e_profile, profile.toString(true));
    UserProfile info(QString(), true);
    record.setValue(UserData::e_login_info, info.toString(true));
    _start(e_addUser, _access->saveUser(record), callback);
}

void DBLoginHandler::changePassword(const QString &password, const Callback &callback)
{
    if (!_mayStart(callback))
        return;
    // The target is the record left by the last query or creation, so one of these must have
    // succeeded before; with several users it is the last one read.
    UserData *record = UserData::cast(_currentRecord);
    // Nothing to re-key: no login of the service account is worth making.
    if (!record) {
        _refuse(callback, e_nothingFound);
        return;
    }
    if (_needsServiceLogin()) {
        _changeAfterLogin = true;
        _newPassword = password;
        _loginServiceAccount(callback);
        return;
    }
    record->setValue(UserData::e_credential, password);
    // An empty filter replaces the power-user filter that an earlier query left in the context.
    _access->context()->setFilter(UserFilter());
    _start(e_updateRecord, _access->writeUser(*record), callback);
}

QSharedPointer<LoginHandler::AccountInfo> DBLoginHandler::accountInfo()
{
    if (!_access || _user.isEmpty() || _loginPassword.isEmpty())
        return {};
    const QSharedPointer<UserData> record = _access->context()->currentUser();
    if (!record)
        return {};
    auto info = QSharedPointer<AccountInfo>::create();
    info->user_name = _user;
    // The name comes from the server's record and may differ from the one that was sent.
    info->login_name = record->value(UserData::e_user_name);
    info->credential = _loginPassword;
    // The server let a directory user in under the account of one of the user's groups, which
    // was created with the default credential.
    if (info->login_name != _user && isObjectGuidText(info->login_name) && _groupGuids.contains(info->login_name))
        info->credential = _defaultUserCredential();
    info->profile = record->value(UserData::e_profile);
    info->extension = record->value(UserData::e_extension1);
    return info;
}

void DBLoginHandler::_readResult(void *context, const ReadRequest *request, int code)
{
    auto *self = static_cast<DBLoginHandler *>(context);
    if (!request)
        return;
    // The kind of the request must fit the pending operation, so that the reply to some other read
    // does not end this one.
    const bool ours = (request->kind == DataStorageAccess::LoginKind && self->_pending == e_login)
        || (request->kind == ReadRequest::e_readUserAll && self->_pending == e_queryPowerUsers);
    if (ours)
        self->wrapCallback(code, {});
}

void DBLoginHandler::_changeResult(void *context, QList<DataSet> *sent, QList<int> *codes)
{
    auto *self = static_cast<DBLoginHandler *>(context);
    if (self->_pending != e_addUser && self->_pending != e_updateRecord)
        return;
    // Each change sends a single record, so only the first code counts; a reply without codes is a
    // failure.
    const int code = codes && !codes->isEmpty() ? codes->first() : int(e_failure);
    const QSharedPointer<DataObj> record = sent && !sent->isEmpty() ? sent->first().data : QSharedPointer<DataObj>();
    self->wrapCallback(code, record);
}

bool DBLoginHandler::_collectPowerUsers(QStringList &rows)
{
    DataStorageAccess::AccessCtx *context = _access->context();
    QList<DataSet> all;
    while (context->hasResult()) {
        QList<DataSet> batch;
        if (context->takeResult(batch) == 0)
            all.append(batch);
    }
    bool any = false;
    for (const DataSet &item : std::as_const(all)) {
        const UserData *user = UserData::cast(item.data);
        if (!user)
            continue;
        // Set before the expiry test, so when every user found is left out the query still
        // succeeds with no rows instead of ending in e_nothingFound.
        any = true;
        _currentRecord = item.data;
        bool understood = false;
        // A login information text that cannot be parsed does not exclude the account; only an
        // understood one with an expiry other than "Never" does.
        const UserProfile info = UserProfile::fromText(user->value(UserData::e_login_info), &understood);
        // Accounts that expire by themselves were made for directory users, not administrators.
        if (understood && info.value(UserProfile::e_Expiration) != QLatin1String("Never"))
            continue;
        // The stored credentials are no business of the caller; the slot stays so that every row
        // keeps its six values.
        rows << user->value(UserData::e_user_name) << QString() << user->value(UserData::e_profile)
             << user->value(UserData::e_last_login) << user->value(UserData::e_login_info)
             << user->value(UserData::e_user_class);
    }
    return any;
}

void DBLoginHandler::wrapCallback(int code, const QSharedPointer<DataObj> &record)
{
    // Negative codes are failures. The parked operation and its passwords are dropped, or the next
    // successful login would carry it out.
    if (code < 0) {
        _createAfterLogin = false;
        _queryAfterLogin = false;
        _changeAfterLogin = false;
        _newUserName.clear();
        _newUserPassword.clear();
        _newPassword.clear();
        // Only a failed login forgets the account; after a failed query or change the user stays
        // logged in.
        if (_pending == e_login) {
            _user.clear();
            _loginPassword.clear();
        }
        _finish(code);
        return;
    }

    QStringList rows;
    switch (_pending) {
    case e_login:
        // This login was only the preparation for a parked operation, so the caller is not told
        // yet and its callback moves on to that operation.
        if (_createAfterLogin || _queryAfterLogin || _changeAfterLogin) {
            const QSharedPointer<UserData> account = _access->context()->currentUser();
            _serviceExtension = account ? account->value(UserData::e_extension1) : QString();
            _lastError = code;
            // Must be reset before the parked operation is called, since _mayStart() would
            // otherwise drop it and the caller would never get an answer.
            _pending = e_none;
            const Callback callback = std::exchange(_callback, Callback());
            if (_createAfterLogin) {
                _createAfterLogin = false;
                // std::exchange empties the parked fields and passes their values as temporaries,
                // so nothing that changes the members during the call affects the arguments.
                createPowerUser(std::exchange(_newUserName, QString()), std::exchange(_newUserPassword, QString()),
                                callback);
            } else if (_queryAfterLogin) {
                _queryAfterLogin = false;
                queryPowerUsers(callback);
            } else {
                _changeAfterLogin = false;
                changePassword(std::exchange(_newPassword, QString()), callback);
            }
            return;
        }
        break;
    case e_addUser:
        _newUserName.clear();
        _newUserPassword.clear();
        // Without a user record in the reply the earlier _currentRecord stays.
        if (UserData::cast(record))
            _currentRecord = record;
        break;
    case e_queryPowerUsers:
        if (!_collectPowerUsers(rows)) {
            _finish(e_nothingFound);
            return;
        }
        // The rows live on this stack frame, so the callback must copy what it wants to keep. Two
        // accounts give twelve strings, six for each.
        _finish(code, &rows);
        return;
    case e_updateRecord:
        // The service answers a change it made with 1 or 2.
        if (code == 1 || code == 2)
            code = e_success;
        break;
    default:
        break;
    }
    _finish(code);
}

// Answers before the public method returns. It leaves _pending and _callback alone, as no
// operation was started.
void DBLoginHandler::_refuse(const Callback &callback, int code)
{
    _lastError = code;
    tell(callback, code);
}

void DBLoginHandler::_finish(int code, const QStringList *values)
{
    _lastError = code;
    // The handler is free and the callback moved out before the call, so the caller can start the
    // next operation from inside it.
    _pending = e_none;
    const Callback callback = std::exchange(_callback, Callback());
    callback.call(Result{loginFailureMessage(code), code, values});
}
