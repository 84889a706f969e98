/*
 * Logs a user in through LDAP and remembers the account, with one process-wide state behind every
 * handler object. login() and the two tests store the caller's callback and go through
 * startWorker(); the answer comes to _loginResult() or _testResult(), which end the operation and
 * call the stored callback. For a login this passes through the virtual wrapCallback(), where
 * SimpleLdapLoginHandler also picks the user's name and GUIDs out of the returned values.
 * setParam() has to come before a login, since it supplies the host, port, base and search steps.
 */
#include "login/ldaploginhandler.h"

#include "login/ldapdistinguishedname.h"
#include "login/ldaphandler.h"

#include <QDebug>
#include <QMultiMap>

#include <utility>

using LdapHandlerHelperFunc::DistinguishedName;

namespace {

constexpr int TesterTimeoutSec = 5;

// Neither prefix contains the other, because of the "s" before the colon, so the order of the two
// removals does not matter.
QString withoutScheme(QString text)
{
    text.remove(QStringLiteral("ldap://"));
    text.remove(QStringLiteral("ldaps://"));
    return text;
}

// The quotes make an empty or space-padded value visible in the log.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The connection test of the directory server: a connect without a bind, bounded by 5 s. Its
// default address is the domain controller of this computer's domain, when it is in one.
class _LdapConnTesterWrapper final : public LoginHandler::ConnectionTester
{
public:
    // Without domain information both addresses stay invalid, and test() refuses until setHost()
    // supplies one.
    _LdapConnTesterWrapper()
    {
        LdapHandler::ADSystemInfo info;
        if (LdapHandler::getADSystemInfo(info) == 0) {
            _defaultUrl = LdapHandler::makeServerUrl(info.domain_dns_name, 389);
            _url = _defaultUrl;
        }
    }

    void setHost(const QUrl &url) override { _url = url; }

    bool test(const LoginHandler::Callback &callback) override
    {
        // An address from setHost() comes first, and an invalid one falls back to the domain's.
        // With neither, the caller gets false and its callback is not called.
        const QUrl url = _url.isValid() ? _url : _defaultUrl;
        if (!url.isValid())
            return false;
        _callback = callback;
        // The request holds a bare pointer to this object, which must therefore outlive the
        // answer; the reference in LdapLoginState::tester keeps it alive.
        LdapHandler::requestTestConnection(url, TesterTimeoutSec, {&_LdapConnTesterWrapper::_answered, this});
        return true;
    }

    // Drops the receiver only: the request runs on, and its answer still updates _result.
    void cancel() override { _callback = {}; }
    void reset() override { _result = LoginHandler::e_unreachable; }
    // A failed test stores the same value as reset(), so this is true only after a success.
    bool hasResult() const override { return _result != LoginHandler::e_unreachable; }
    int result() const override { return _result; }

private:
    static void _answered(void *context, LdapHandler *, const LdapHandler::Result &result)
    {
        auto *self = static_cast<_LdapConnTesterWrapper *>(context);
        // The entries belong to whoever receives the result, and a connection test has no use for
        // them.
        delete result.entries;
        self->_result = result.code == LdapHandler::Success ? LoginHandler::e_success : LoginHandler::e_unreachable;
        self->_callback.call(LoginHandler::Result{QString(), self->_result, nullptr});
    }

    QUrl _url;
    QUrl _defaultUrl;
    LoginHandler::Callback _callback;
    int _result = LoginHandler::e_unreachable;
};

namespace {

// What every LDAP login handler of the process shares.
struct LdapLoginState
{
    // Non-null exactly while an operation is in flight; this is what makes a second login or test
    // return early.
    LdapWorker *worker = nullptr;
    QString host;
    QString base;
    int port = 0;
    // The worker's own code for the last login. Bind and connection tests leave it unchanged.
    int last_error = 0;
    int last_cause = LdapWorker::e_noFailure;
    QList<LdapWorker::SearchStep> steps;
    QString user;
    QString login_password;
    LoginHandler::Callback callback;
    QSharedPointer<LoginHandler::ConnectionTester> tester;
    int time_limit_ms = LdapWorker::DefaultTimeLimitMs;
};

LdapLoginState &state()
{
    // Built on first use, so a handler constructed during static initialisation already finds it
    // ready.
    static LdapLoginState shared;
    return shared;
}

} // namespace

LdapLoginHandler::LdapLoginHandler()
{
    LdapLoginState &s = state();
    // The first handler of either class makes the tester, and later ones share it.
    if (!s.tester)
        s.tester = QSharedPointer<_LdapConnTesterWrapper>::create();
}

LdapLoginHandler::~LdapLoginHandler() = default;

LdapLoginHandler *LdapLoginHandler::getInstance()
{
    static LdapLoginHandler *const instance = new LdapLoginHandler;
    return instance;
}

void LdapLoginHandler::setHost(const QUrl &url)
{
    if (!url.isValid())
        return;
    LdapLoginState &s = state();
    s.host = withoutScheme(url.toString());
    qDebug().noquote() << "LdapLoginHandler::setHost url" << s.host;
    // The tester gets the port of the last setParam(), which is 0 before any, so setParam()
    // belongs ahead of setHost(). setParam() itself does not change the tester's address.
    if (auto *tester = dynamic_cast<_LdapConnTesterWrapper *>(s.tester.get()))
        tester->setHost(LdapHandler::makeServerUrl(s.host, s.port));
}

void LdapLoginHandler::setParam(const QString &url, int port, const QString &base,
                                const QList<LdapWorker::SearchStep> &steps)
{
    LdapLoginState &s = state();
    s.host = withoutScheme(url);
    qDebug().noquote() << "LdapLoginHandler::setParam url" << quoted(s.host);
    s.base = base;
    s.port = port;
    s.steps = steps;
}

void LdapLoginHandler::login(const QString &user, const QString &password, const Callback &callback)
{
    LdapLoginState &s = state();
    if (s.worker)
        return;
    s.callback = callback;
    // Stored before the bind has proved them; wrapCallback() clears both if the login fails.
    s.user = user;
    s.login_password = password;
    startWorker(LdapWorker::e_bindAndSearch, {&LdapLoginHandler::_loginResult, this}, user, password);
}

void LdapLoginHandler::testBind(const QString &user, const QString &password, const Callback &callback)
{
    LdapLoginState &s = state();
    if (s.worker)
        return;
    s.callback = callback;
    // The name and password go to the worker only. Unlike login(), nothing is written to the
    // shared account.
    startWorker(LdapWorker::e_bindOnly, {&LdapLoginHandler::_testResult, this}, user, password);
}

void LdapLoginHandler::testConnection(const Callback &callback)
{
    LdapLoginState &s = state();
    if (s.worker)
        return;
    s.callback = callback;
    startWorker(LdapWorker::e_connectionTest, {&LdapLoginHandler::_testResult, this}, QString(), QString());
}

void LdapLoginHandler::startWorker(int mode, const Callback &workerCallback, const QString &user,
                                   const QString &password)
{
    LdapLoginState &s = state();
    if (s.worker)
        return;
    // The CA file setting is read here, on the caller's thread, for the session made next.
    LdapHandler::loadTlsSettings();
    auto *worker = new LdapWorker;
    // On failure s.worker is still null and the answer is given before this method returns, so a
    // caller's callback can run inside its own login() or test call.
    if (worker->init(s.host, s.port, s.base, s.steps) != 0) {
        delete worker;
        workerCallback.call(Result{QStringLiteral("LDAP session initialization failed"), e_failure, nullptr});
        return;
    }
    // Set before start(), because the functions that receive the result read this pointer and
    // clear it.
    s.worker = worker;
    worker->setTimeLimit(s.time_limit_ms);
    worker->start(mode, workerCallback, user, password);
}

void LdapLoginHandler::_loginResult(void *context, const Result &result)
{
    LdapLoginState &s = state();
    // A session that could not be set up never had a worker.
    s.last_cause = s.worker ? s.worker->cause() : int(LdapWorker::e_otherFailure);
    // wrapCallback() sets s.worker to null, so the cause has to be read ahead of this call.
    static_cast<LdapLoginHandler *>(context)->wrapCallback(result);
}

void LdapLoginHandler::_testResult(void *, const Result &result)
{
    // A test says nothing about the account of the last login, so that stays as it is.
    LdapLoginState &s = state();
    // The worker is cleared and the callback taken out of the state before the call, so the
    // callback may itself start the next operation. In the other order that operation would be
    // refused, or its callback lost.
    s.worker = nullptr;
    const int code = result.code == 0 ? int(e_success) : int(e_failure);
    const Callback callback = std::exchange(s.callback, Callback());
    callback.call(Result{result.message, code, nullptr});
}

void LdapLoginHandler::wrapCallback(const Result &result)
{
    LdapLoginState &s = state();
    // lastError() keeps the worker's code as it came, while the caller's callback sees only
    // e_success or e_failure.
    s.last_error = result.code;
    int code = e_success;
    if (result.code != 0) {
        s.user.clear();
        s.login_password.clear();
        code = e_failure;
    }
    s.worker = nullptr;
    const Callback callback = std::exchange(s.callback, Callback());
    callback.call(Result{result.message, code, nullptr});
}

QSharedPointer<LoginHandler::ConnectionTester> LdapLoginHandler::connectionTester()
{
    return state().tester;
}

QSharedPointer<LoginHandler::AccountInfo> LdapLoginHandler::accountInfo()
{
    const LdapLoginState &s = state();
    // Null unless both parts are there. Each call returns a new object, so changing it does not
    // touch the shared state.
    if (s.user.isEmpty() || s.login_password.isEmpty())
        return {};
    auto info = QSharedPointer<AccountInfo>::create();
    info->user_name = s.user;
    info->login_name = s.user;
    info->credential = s.login_password;
    info->directory_login = 1;
    return info;
}

int LdapLoginHandler::lastError() const
{
    return state().last_error;
}

bool LdapLoginHandler::isWorking() const
{
    return state().worker != nullptr;
}

void LdapLoginHandler::setCallback(const Callback &callback)
{
    // With nothing in flight this has no lasting effect, since login() and the tests store their
    // own callback when they start.
    state().callback = callback;
}

int LdapLoginHandler::lastCause() const
{
    return state().last_cause;
}

void LdapLoginHandler::setTimeLimit(int ms)
{
    // Read when a worker starts, so a change reaches the next operation, tests included, but not
    // the one in flight.
    state().time_limit_ms = ms > 0 ? ms : LdapWorker::DefaultTimeLimitMs;
}

QString LdapLoginHandler::host() const
{
    return state().host;
}

QString LdapLoginHandler::base() const
{
    return state().base;
}

int LdapLoginHandler::port() const
{
    return state().port;
}

SimpleLdapLoginHandler *SimpleLdapLoginHandler::getInstance()
{
    // A different object from LdapLoginHandler::getInstance(), with its own entry fields, yet it
    // works on the same shared state.
    static SimpleLdapLoginHandler *const instance = new SimpleLdapLoginHandler;
    return instance;
}

void SimpleLdapLoginHandler::setParam(const QString &server_url, int server_port, const QString &query_base)
{
    qDebug().noquote() << "SimpleLdapLoginHandler::setParam server_url" << server_url;
    qDebug().noquote() << "SimpleLdapLoginHandler::setParam server_port" << server_port;
    qDebug().noquote() << "SimpleLdapLoginHandler::setParam query_base" << query_base;
    QString url = server_url;
    QString base = query_base;
    LdapHandler::ADSystemInfo info;
    // Only arguments left empty are filled in from the domain. If the lookup fails they stay
    // empty, which for the base leads to the extra step below.
    if (LdapHandler::getADSystemInfo(info) == 0) {
        if (url.isEmpty()) {
            url = info.domain_dns_name;
            qDebug().noquote() << "SimpleLdapLoginHandler::setParam server_url update to" << url;
        }
        if (base.isEmpty()) {
            base = DistinguishedName(info.user_name).join(DistinguishedName::CN, false);
            qDebug().noquote() << "SimpleLdapLoginHandler::setParam query_base update to" << base;
        }
    }

    QList<LdapWorker::SearchStep> steps;
    const QString namingContext = QStringLiteral("rootDomainNamingContext");
    LdapWorker::SearchStep user{LdapWorker::SearchStep::e_userEntry, QString(), {}};
    // With a base there are two steps, the user's entry and then the group entries. Without one, a
    // naming context step goes in front, making three, and the user step asks for that attribute
    // as well.
    if (base.isEmpty()) {
        steps.append({LdapWorker::SearchStep::e_namingContext, QString(), {namingContext}});
        user.attributes.append(namingContext);
    }
    user.attributes << QStringLiteral("objectGUID") << QStringLiteral("memberOf") << QStringLiteral("distinguishedName");
    steps.append(user);
    steps.append({LdapWorker::SearchStep::e_groupEntries, QString(), {QStringLiteral("objectGUID")}});
    LdapLoginHandler::setParam(url, server_port, base, steps);
}

void SimpleLdapLoginHandler::wrapCallback(const Result &result)
{
    LdapLoginState &s = state();
    s.last_error = result.code;
    int code = e_success;
    if (result.code == 0) {
        // The values form a flat list in which a tag names the attribute of all values up to the
        // next tag. For example, "user_attribute:objectGUID", "a1",
        // "user_member_of_attribute:objectGUID", "b2", "c3" stores a1 under
        // user_attribute_objectGUID, and b2 and c3 under user_member_of_attribute_objectGUID, so
        // the group list reads c3, b2. A value ahead of the first tag lands under the empty key,
        // which is not read.
        QMultiMap<QString, QString> read;
        QString key;
        const QString userTag = QStringLiteral("user_attribute:");
        const QString groupTag = QStringLiteral("user_member_of_attribute:");
        if (result.values) {
            for (const QString &value : *result.values) {
                if (value.startsWith(userTag))
                    key = QStringLiteral("user_attribute_") + value.mid(userTag.size());
                else if (value.startsWith(groupTag))
                    key = QStringLiteral("user_member_of_attribute_") + value.mid(groupTag.size());
                else
                    read.insert(key, value);
            }
        }
        // A multi-map hands the value inserted last first.
        _distinguishedName = read.value(QStringLiteral("user_attribute_distinguishedName"));
        _objectGuid = read.value(QStringLiteral("user_attribute_objectGUID"));
        // The bind worked but the entry cannot identify the user. The callback gets
        // e_entryIncomplete and lastCause() gives e_otherFailure, while lastError() keeps the
        // worker's 0.
        if (_distinguishedName.isEmpty() || _objectGuid.isEmpty()) {
            code = e_entryIncomplete;
            s.last_cause = LdapWorker::e_otherFailure;
        } else {
            _groupGuids = read.values(QStringLiteral("user_member_of_attribute_objectGUID"));
            for (const QString &guid : std::as_const(_groupGuids))
                qDebug().noquote() << "SimpleLdapLoginHandler::wrapCallback group guid" << guid;
        }
    } else {
        code = e_failure;
    }
    // An incomplete entry is no login either: nothing of it stays.
    if (code != e_success) {
        s.user.clear();
        s.login_password.clear();
        // These may still hold the entry of an earlier login; clearing them makes serviceInfo()
        // return null after a failed one.
        _distinguishedName.clear();
        _objectGuid.clear();
        _groupGuids.clear();
    }
    s.worker = nullptr;
    const Callback callback = std::exchange(s.callback, Callback());
    callback.call(Result{result.message, code, nullptr});
}

QSharedPointer<LoginHandler::ServiceInfo> SimpleLdapLoginHandler::serviceInfo()
{
    if (_distinguishedName.isEmpty())
        return {};
    auto info = QSharedPointer<ServiceInfo>::create();
    info->domain = domainOf(_distinguishedName);
    // Host and port come from the shared state, so they follow the latest setHost() or setParam(),
    // whereas the domain comes from the entry read at login.
    info->directory_host = state().host;
    info->directory_port = state().port;
    return info;
}

QString SimpleLdapLoginHandler::domainOf(const QString &distinguishedName)
{
    // The joined DC parts are parsed again to get at their values:
    // "CN=ann,OU=staff,DC=corp,DC=test" leaves corp and test, giving "corp.test".
    const DistinguishedName dcParts(DistinguishedName(distinguishedName).join(DistinguishedName::DC, true));
    QStringList labels;
    for (const DistinguishedName::Part &part : dcParts.parts())
        labels.append(part.second);
    return labels.join(QLatin1Char('.'));
}
