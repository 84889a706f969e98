/*
 * Runs a sign-in as a chain of asynchronous steps that share this object's members. login() stores
 * the input, _proceed() picks the next step, and each static callback finds the handler again
 * through its context pointer. The pair _loginName and _loginPassword holds what the next step
 * sends, so it is rewritten on the way, while _user and _typedPassword keep what was typed. Every
 * path that ends a login goes through _finish(), which frees the handler for the next one.
 */
#include "login/backendloginhandler.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "login/dbloginhandler.h"
#include "login/ldaploginhandler.h"
#include "storage/remote/datastorageaccess.h"
#include "storage/remote/logininfoclient.h"

#include <QDebug>
#include <QStringList>

#include <utility>

BackendLoginHandler::BackendLoginHandler()
    : BackendLoginHandler(SimpleLdapLoginHandler::getInstance(), DBLoginHandler::getInstance())
{
}

BackendLoginHandler::BackendLoginHandler(SimpleLdapLoginHandler *ldap, DBLoginHandler *db)
    : _infoClient(std::make_unique<_LoginInfoClient>())
    , _ldap(ldap)
    , _db(db)
{
    _infoClient->setCallback(&BackendLoginHandler::loginInfoWrapCallback, this);
    // This is the database handler's own tester, so it gets its address through _db->setHost() and
    // needs no call from here.
    _tester = _db->connectionTester();
}

BackendLoginHandler::~BackendLoginHandler() = default;

BackendLoginHandler *BackendLoginHandler::getInstance()
{
    // Never destroyed: its client must not outlive the network layer at exit.
    static BackendLoginHandler *const instance = new BackendLoginHandler;
    return instance;
}

void BackendLoginHandler::setHost(const QUrl &url)
{
    if (!url.isValid())
        return;
    const int port = url.port(StorageRequestHolder::DefaultPort);
    // With an empty host or port 0 no login information is requested; _proceed() then goes
    // straight to the user store.
    _addressSet = !url.host().isEmpty() && port != 0;
    // The login information comes from the same service as the login, on the configured port.
    _infoClient->setHost(url.host(), port);
    _db->setHost(url);
}

QSharedPointer<LoginHandler::ConnectionTester> BackendLoginHandler::connectionTester()
{
    return _tester;
}

QSharedPointer<LoginHandler::PowerUserHandler> BackendLoginHandler::powerUserHandler()
{
    return _db->powerUserHandler();
}

void BackendLoginHandler::login(const QString &user, const QString &password, const Callback &callback)
{
    qDebug() << "BackendLoginHandler::login";
    // The running login keeps its caller; this one is not started.
    if (_busy) {
        qWarning() << "BackendLoginHandler::login ignored: a login is still running";
        return;
    }
    // Set before _proceed() because a step can be refused at once, in which case _finish() has
    // already cleared the flag again when this call returns.
    _busy = true;
    _user = user;
    _loginName = user;
    _loginPassword = password;
    _typedPassword = password;
    _callback = callback;
    _directoryRefusal.clear();
    _proceed();
}

// Runs once from login() and again when the login information arrives. The second pass finds the
// information held and moves on, so a login sends at most one request for it. Information kept
// from an earlier successful login is used without asking.
void BackendLoginHandler::_proceed()
{
    if (!_addressSet) {
        _backendLogin(0);
        return;
    }
    LoginInfo info;
    if (!_infoClient->loginInfo(info)) {
        qDebug() << "BackendLoginHandler::login requestInfo";
        _infoClient->requestLoginInfo();
        return;
    }
    if (!info.enableAdCert) {
        _backendLogin(0);
        return;
    }
    _directoryLogin();
}

QString BackendLoginHandler::domainOfQueryBase(const QString &queryBase)
{
    QString base = queryBase;
    // Spaces go first, so that a part after ", " still begins with "dc=". For example "OU=Staff,
    // DC=Example, DC=org" splits into three parts, the last two give "example" and "org", and the
    // result is "example.org".
    base.remove(QLatin1Char(' '));
    QStringList labels;
    const QStringList parts = base.split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1String("dc="), Qt::CaseInsensitive))
            labels.append(part.mid(3).toLower());
    }
    return labels.join(QLatin1Char('.'));
}

QString BackendLoginHandler::directoryLoginName(const QString &user, const QString &queryBase)
{
    if (user.isEmpty() || user.contains(QLatin1Char('@')))
        return user;
    const QString domain = domainOfQueryBase(queryBase);
    return domain.isEmpty() ? user : user + QLatin1Char('@') + domain;
}

void BackendLoginHandler::_directoryLogin()
{
    qDebug() << "BackendLoginHandler::login login to LDAP";
    LoginInfo info;
    // The result needs no check, because _proceed() has just read the same information
    // successfully.
    _infoClient->loginInfo(info);
    _ldap->setParam(info.adServerUrl, info.adServerPort, info.adServerQueryBase);
    _loginName = directoryLoginName(_loginName, info.adServerQueryBase);
    // A bind or connection test in flight would swallow the login without an answer.
    if (_ldap->isWorking()) {
        // The account is cleared before _finish(), so a caller that asks for accountInfo() inside
        // its callback gets null.
        _clearAccount();
        _lastError = e_failure;
        _finish(Result{Messages::getInstance()->get(4), e_failure, nullptr});
        return;
    }
    _ldap->hint = hint;
    _ldap->login(_loginName, _loginPassword, {&BackendLoginHandler::ldapLoginWrapCallback, this});
}

// Last step of both routes: a directory user arrives with the object GUID and the default
// credential, a user-store login with the name and password as typed, less the domain after a
// directory refusal.
void BackendLoginHandler::_backendLogin(int dbHint)
{
    qDebug() << "BackendLoginHandler::login login to Backend Server";
    // An operation of the power-user menu in flight would swallow the login without an answer.
    if (_db->pending() != DBLoginHandler::e_none) {
        _clearAccount();
        _lastError = e_failure;
        _finish(Result{Messages::getInstance()->get(4), e_failure, nullptr});
        return;
    }
    // Hint and groups must be in place before login(), which reads both from the database
    // handler's members at the moment of the call.
    _db->hint = dbHint;
    // Only a directory user's login carries the groups of the directory.
    if (!(dbHint & e_hintDirectoryUser))
        _db->setGroupGuids({});
    _db->login(_loginName, _loginPassword, {&BackendLoginHandler::dbLoginWrapCallback, this});
}

void BackendLoginHandler::loginInfoWrapCallback(void *context, int code)
{
    auto *self = static_cast<BackendLoginHandler *>(context);
    // A late answer after the login ended has nobody to continue for.
    if (!self->_busy)
        return;
    self->_lastError = code;
    LoginInfo info;
    // Code 0 alone is not enough: if the information could not be read, _proceed() would request
    // it again instead of ending the login.
    if (code == 0 && self->_infoClient->loginInfo(info)) {
        self->_proceed();
        return;
    }
    qWarning() << "BackendLoginHandler::loginInfoWrapCallback requestInfo fail!!!" << code;
    // Whatever a refusal carried is not login information.
    self->_infoClient->clearLoginInfo();
    self->_clearAccount();
    // The caller gets e_failure with a general message, while lastError() keeps the code the
    // request ended with.
    self->_finish(Result{Messages::getInstance()->get(81), e_failure, nullptr});
}

void BackendLoginHandler::ldapLoginWrapCallback(void *context, const Result &result)
{
    auto *self = static_cast<BackendLoginHandler *>(context);
    if (result.code == 0) {
        // A login without a typed name still needs one to show, so it is taken from the
        // environment once the directory has accepted the login.
        if (self->_user.isEmpty())
            self->_user = MySetting::getEvnVar(MySetting::e_user_name);
        // From here on the backend sees the object GUID with the default credential; the typed
        // password stays behind in _typedPassword.
        self->_loginName = self->_ldap->objectGuid();
        self->_loginPassword = _defaultUserCredential();
        self->_distinguishedName = self->_ldap->distinguishedName();
        self->_db->setGroupGuids(self->_ldap->groupGuids());
        // The caller's other hint bits travel on with the directory bit, so the database handler
        // can also register automatic expiry or the power-user role.
        self->_backendLogin(self->hint | e_hintDirectoryUser);
        return;
    }

    qWarning() << "BackendLoginHandler::ldapLoginWrapCallback login to LDAP fail!!!" << result.code;
    const int cause = self->_ldap->lastCause();
    // The fallback needs a typed name and password, and it is ruled out when the caller's hint
    // already demands a directory user.
    if (!(self->hint & e_hintDirectoryUser) && !self->_loginName.isEmpty() && !self->_loginPassword.isEmpty()) {
        qDebug() << "BackendLoginHandler::ldapLoginWrapCallback try to direct login";
        // A locked account or an unreachable directory is the reason the user must read, not the
        // user store's refusal of a directory account it does not hold.
        if (cause == LdapWorker::e_accountLocked || cause == LdapWorker::e_unreachable)
            self->_directoryRefusal = result.message;
        self->_loginName = self->_loginName.section(QLatin1Char('@'), 0, 0);
        self->_backendLogin(0);
        return;
    }
    self->_clearAccount();
    self->_infoClient->clearLoginInfo();
    // The directory's own code is not passed on: result and lastError() both say
    // e_authenticationFailed, and only the message carries the cause.
    self->_lastError = e_authenticationFailed;
    self->_finish(Result{result.message, e_authenticationFailed, nullptr});
}

void BackendLoginHandler::dbLoginWrapCallback(void *context, const Result &result)
{
    auto *self = static_cast<BackendLoginHandler *>(context);
    self->_lastError = result.code;
    QString message = result.message;
    if (result.code != 0) {
        self->_clearAccount();
        self->_infoClient->clearLoginInfo();
        qWarning() << "BackendLoginHandler::dbLoginWrapCallback login to Backend Server fail!!!" << result.code;
        // Only the text is replaced; the caller still gets the code of the user store's refusal.
        if (!self->_directoryRefusal.isEmpty())
            message = self->_directoryRefusal;
    }
    self->_finish(Result{message, result.code, nullptr});
}

void BackendLoginHandler::_clearAccount()
{
    _user.clear();
    _loginName.clear();
    _loginPassword.clear();
    _distinguishedName.clear();
    _typedPassword.clear();
}

void BackendLoginHandler::_finish(const Result &result)
{
    // The flag is cleared and the callback moved out before the call, so the caller may start a
    // new login from inside its callback without that login being ignored or its callback
    // overwritten.
    _busy = false;
    _directoryRefusal.clear();
    const Callback callback = std::exchange(_callback, Callback());
    callback.call(result);
}

QSharedPointer<LoginHandler::ServiceInfo> BackendLoginHandler::serviceInfo()
{
    LoginInfo login;
    if (!_infoClient->loginInfo(login))
        return {};
    auto info = QSharedPointer<ServiceInfo>::create();
    info->server_info = login.serverInfo;
    info->role_map = login.roleMap;
    // Without directory information the three directory fields keep their defaults, while the
    // backend's part is still returned.
    if (const QSharedPointer<ServiceInfo> directory = _ldap->serviceInfo()) {
        info->domain = directory->domain;
        info->directory_host = directory->directory_host;
        info->directory_port = directory->directory_port;
    }
    return info;
}

QSharedPointer<LoginHandler::AccountInfo> BackendLoginHandler::accountInfo()
{
    // Half a login is no account.
    if (_busy || _user.isEmpty() || _loginName.isEmpty() || _loginPassword.isEmpty())
        return {};
    auto info = QSharedPointer<AccountInfo>::create();
    info->user_name = _user;
    info->login_name = _loginName;
    info->credential = _loginPassword;
    info->distinguished_name = _distinguishedName;
    info->typed_password = _typedPassword;
    // Decided from the name that was sent, before the backend's own name replaces login_name
    // below.
    info->directory_login = isObjectGuidText(_loginName) ? 1 : 0;
    if (const QSharedPointer<AccountInfo> account = _db->accountInfo()) {
        // The name in the server's record wins, as the server may have let the user in under the
        // account of a group.
        info->login_name = account->login_name;
        info->profile = account->profile;
        info->extension = account->extension;
    }
    return info;
}
