/*
 * Runs one directory login or connection test on a thread of its own and reports the outcome to a
 * callback. init makes the session and has to succeed before start, which stores the credentials
 * and launches run. run binds or only connects, has runSteps do the configured searches, closes
 * the session and emits sig_Result, whose queued slot picks the user's message by _cause. One
 * deadline, started in run, bounds the bind and the searches together. The worker deletes itself
 * when its thread has finished, so it must be created with new.
 */
#include "login/ldapworker.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "login/ldapsearches.h"
#include "login/ldapsession.h"

#include <QDebug>
#include <QMultiMap>
#include <QUrl>

#include <algorithm>

using namespace __LdapHandler;

namespace {

// Results travel as one flat list: a heading made of a tag and an attribute name, then that
// attribute's values, for example "user_attribute:memberOf" followed by two group names.
// memberOfGroups finds its values by these headings.
const QString userAttributeTag = QStringLiteral("user_attribute:");
const QString groupAttributeTag = QStringLiteral("user_member_of_attribute:");
const QString everyObject = QStringLiteral("(&(objectclass=*))");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A host that QUrl takes as it stands: anything else would leave libldap an empty host, which it
// replaces by a server of its own configuration.
bool isPlainHost(const QString &host)
{
    if (host.trimmed().isEmpty())
        return false;
    QUrl url;
    url.setHost(host, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

bool endsBecauseUnreachable(int code)
{
    return code == LdapServerDown || code == LdapTimeout || code == LdapConnectError;
}

// The distinguished names of the groups named by the user entries' memberOf values, in the order
// the directory gave them.
QStringList memberOfGroups(const QStringList &values)
{
    QStringList groups;
    // Holds the attribute of the last user heading. A group heading clears it, so a group's own
    // memberOf values are not taken for the user's.
    QString attribute;
    for (const QString &value : values) {
        if (value.startsWith(userAttributeTag))
            attribute = value.mid(userAttributeTag.size());
        else if (value.startsWith(groupAttributeTag))
            attribute.clear();
        else if (attribute == QLatin1String("memberOf"))
            groups.append(value);
    }
    return groups;
}

} // namespace

LdapWorker::LdapWorker()
{
    // run emits the signal on the worker thread, and the queued connection moves the slot to the
    // thread the object lives in. The result is queued before finished is emitted, so the slot
    // runs before the deletion.
    connect(this, &LdapWorker::sig_Result, this, &LdapWorker::slot_Result, Qt::QueuedConnection);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

LdapWorker::~LdapWorker()
{
    qDebug() << "LdapWorker::~LdapWorker";
}

int LdapWorker::init(const QString &host, int port, const QString &base, const QList<SearchStep> &steps)
{
    // A repeated call keeps the first session and ignores the new arguments.
    if (_session)
        return 0;
    if (!isPlainHost(host)) {
        qWarning().noquote() << "LdapWorker::init no usable server host" << quoted(host);
        return -1;
    }
    _session = _ldap_init(host, port);
    if (!_session)
        return -1;
    _host = host;
    _port = port;
    _base = base;
    _steps = steps;
    _mode = e_bindAndSearch;
    _bindMethod = _session->authentication;
    _security = _session->secure;
    return 0;
}

// An empty user is replaced by the value from MySetting, but an empty password is kept, because on
// port 389 it selects the Kerberos bind. The members are written before the thread starts, so run
// can read them without a lock.
void LdapWorker::start(int mode, const LoginHandler::Callback &callback, const QString &user,
                       const QString &password)
{
    _user = user.isEmpty() ? MySetting::getEvnVar(MySetting::e_user_name) : user;
    _bindPassword = password;
    _mode = mode;
    _callback = callback;
    qDebug().noquote() << "LdapWorker::start user" << quoted(_user) << "base" << quoted(_base) << "port" << _port
                       << "mode" << _mode << "bind method" << _bindMethod << "security" << _security;
    QThread::start(QThread::InheritPriority);
}

int LdapWorker::secondsLeft() const
{
    const qint64 left = _deadline.remainingTime();
    // Rounds up so that a remainder is not cut to 0: 1500 ms gives 2 and 1 ms gives 1. A deadline
    // that has passed also gives 1, the smallest limit the session layer uses.
    return left <= 0 ? 1 : int((left + 999) / 1000);
}

// Runs on the worker thread, inside the search's wait loop; context is the worker that runSteps
// registered.
void LdapWorker::poll(void *context, _LdapSession *session)
{
    if (static_cast<LdapWorker *>(context)->_deadline.hasExpired())
        session->abort = true;
}

void LdapWorker::run()
{
    _deadline = QDeadlineTimer(_timeLimitMs);
    QString message;
    int code = 0;
    QStringList values;
    _cause = e_noFailure;
    _ldap_setTimeout(_session.get(), secondsLeft());

    if (_mode == e_connectionTest) {
        code = _ldap_connect(_session.get(), secondsLeft());
        if (code != 0) {
            message = _ldap_err2string(code);
            _cause = e_unreachable;
            qWarning().noquote() << "Wldap_connect failed rc" << code << quoted(message);
        } else {
            qDebug() << "Wldap_connect successfully";
        }
    } else {
        code = _ldap_bind(_session.get(), _user, _bindPassword);
        if (code != 0) {
            message = _ldap_err2string(code);
            // 49 stands for a wrong password and a locked account alike, and the flag from the
            // bind tells them apart.
            if (code == 49)
                _cause = _session->account_locked ? e_accountLocked : e_wrongCredentials;
            else if (endsBecauseUnreachable(code) || _deadline.hasExpired())
                _cause = e_unreachable;
            else
                _cause = e_otherFailure;
        } else if (_mode == e_bindAndSearch) {
            code = runSteps(message, values);
        }
    }

    // A connection test has already closed its handle in _ldap_connect.
    if (_session->handle)
        _ldap_unbind(_session.get());
    _bindPassword.clear();
    Q_EMIT sig_Result(message, code, values);
}

// index advances inside the switch because a group step is repeated for each group: with two
// groups it searches twice, and the third pass finds the list empty and moves on. A naming-context
// step sets the _base that later steps search under.
int LdapWorker::runSteps(QString &message, QStringList &values)
{
    QStringList groups;
    bool groupsListed = false;
    int index = 0;
    while (index < _steps.size()) {
        const SearchStep &step = _steps.at(index);
        LdapHandler::Search search;
        search.attributes = step.attributes;
        switch (step.kind) {
        case SearchStep::e_namingContext:
            search.base = _base;
            // Scope 0 reads the base entry alone, scope 2 the whole tree from it downwards.
            search.scope = 0;
            search.filter = everyObject;
            ++index;
            break;
        case SearchStep::e_userEntry: {
            // The account name is what stands before the domain of "user@domain".
            const QString account = _user.section(QLatin1Char('@'), 0, 0);
            search.base = _base;
            search.scope = 2;
            // The account goes through escapeFilterValue because characters such as * and
            // parentheses have a meaning in a filter.
            search.filter = QStringLiteral("(&(objectclass=user)(sAMAccountName=%1))")
                                .arg(LdapHandlerHelperFunc::escapeFilterValue(account));
            ++index;
            break;
        }
        case SearchStep::e_groupEntries:
            // Without the flag, the emptied list would be filled again from values and the step
            // would never end.
            if (!groupsListed) {
                groups = memberOfGroups(values);
                groupsListed = true;
            }
            if (groups.isEmpty()) {
                ++index;
                continue;
            }
            search.base = groups.takeFirst();
            search.scope = 0;
            search.filter = everyObject;
            break;
        default:
            ++index;
            continue;
        }
        // Only the naming context is looked up under an empty base: it names the server's root.
        if (step.kind != SearchStep::e_namingContext && (search.base.isEmpty() || search.filter.isEmpty()))
            continue;
        // The poll callback runs only when a wait times out, so a series of quick answers has to
        // be checked against the deadline here.
        if (_deadline.hasExpired()) {
            _cause = e_unreachable;
            qWarning() << "Wldap_search_ext stopped: the time limit of the login has passed";
            return -1;
        }

        QList<LdapHandler::Entry> found;
        bool stop = false;
        const int rc = _ldap_searchOne(_session.get(), search, found, {&LdapWorker::poll, this}, &stop);
        if (rc != 0) {
            message += _ldap_err2string(rc);
            // A search abandoned at the deadline returns 88, which endsBecauseUnreachable does not
            // cover; the abort flag identifies it.
            if (_session->abort || endsBecauseUnreachable(rc) || _deadline.hasExpired()) {
                _cause = e_unreachable;
                qWarning() << "Wldap_search_ext failed: the server did not answer within the time limit";
                return -1;
            }
            _cause = e_otherFailure;
            qWarning().noquote() << "ldap_search_ext failed:" << rc << quoted(message);
            return rc;
        }
        if (step.kind == SearchStep::e_userEntry && found.isEmpty()) {
            _cause = e_userNotFound;
            qWarning() << "Wldap_search_ext failed, user data empty!!!";
            return -1;
        }
        qDebug() << "Wldap_search_ext successful";
        for (const LdapHandler::Entry &entry : std::as_const(found)) {
            const QStringList names = entry.attribute_values.uniqueKeys();
            for (const QString &name : names) {
                // The map hands a key's values latest first; the list keeps the directory's order.
                QStringList inOrder = entry.attribute_values.values(name);
                std::reverse(inOrder.begin(), inOrder.end());
                // These values are not reported but become the base of the following steps; of
                // several, the last one stands.
                if (step.kind == SearchStep::e_namingContext) {
                    for (const QString &value : std::as_const(inOrder))
                        _base = value;
                    continue;
                }
                values.append((step.kind == SearchStep::e_userEntry ? userAttributeTag : groupAttributeTag) + name);
                values.append(inOrder);
            }
        }
        if (step.kind == SearchStep::e_namingContext)
            qDebug().noquote() << "LdapWorker naming context" << quoted(_base);
        // The code stays 0 and the values gathered so far are still delivered, but the remaining
        // steps are dropped.
        if (stop) {
            message = QStringLiteral("None of any entries found!!!");
            return 0;
        }
    }
    return 0;
}

void LdapWorker::slot_Result(QString message, int code, QStringList values)
{
    // The cause decides what the user reads; the library's wording stays in the log.
    switch (_cause) {
    case e_wrongCredentials:
        message = loginFailureMessage(LoginHandler::e_authenticationFailed);
        break;
    case e_unreachable:
        message = loginFailureMessage(LoginHandler::e_unreachable);
        break;
    case e_accountLocked:
        message = lockedAccountMessage();
        break;
    case e_userNotFound:
        message += Messages::getInstance()->get(69);
        break;
    default:
        break;
    }
    qDebug().noquote() << "LdapWorker::slot_Result" << quoted(message) << code;
    // The pointer refers to this slot's own copy, so it is valid only while the callback runs.
    // Null means that there are no values.
    const QStringList *handed = values.isEmpty() ? nullptr : &values;
    _callback.call(LoginHandler::Result{message, code, handed});
}
