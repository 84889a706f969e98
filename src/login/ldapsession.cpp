/*
 * Opens, binds, searches and closes LDAP sessions through OpenLDAP's client library and turns its
 * negative return codes into the positive numbers the callers compare with. _ldap_init prepares a
 * handle, _ldap_bind picks the kind of bind from the port and the password, and the search
 * functions refuse a session that is not bound. A search is sent asynchronously and awaited in
 * short slices, so that the poll callback can set the session's abort flag in between. Its
 * messages are kept until the server's final result reports success and only then become entries.
 * The CA file and the poll interval are process-wide and are read when a session is made.
 */
#include "login/ldapsession.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <ldap.h>
#include <openssl/x509.h>
#include <sasl/sasl.h>

#include <atomic>
#include <sys/time.h>
#include <vector>

namespace __LdapHandler {

namespace {

// Guards g_caFile, which one thread may set while another is making a session. The atomic interval
// needs no lock.
QMutex g_tlsMutex;
QString g_caFile;
std::atomic<int> g_pollIntervalMs { 1000 };

// The lowest and highest client-side code of the library, and where the classic numbering of
// the same conditions starts (server down is -1 there and 0x51 here).
constexpr int kFirstClientCode = -17;
constexpr int kClientCodeBase = 80;

// This deleter and the three below pair each kind of library memory with the library function that
// frees it, so early returns need no cleanup of their own.
struct MessageFree {
    void operator()(LDAPMessage *message) const { ldap_msgfree(message); }
};
using MessagePtr = std::unique_ptr<LDAPMessage, MessageFree>;

struct MemFree {
    void operator()(char *text) const { ldap_memfree(text); }
};
using LdapText = std::unique_ptr<char, MemFree>;

struct ValuesFree {
    void operator()(berval **values) const { ldap_value_free_len(values); }
};
using ValuesPtr = std::unique_ptr<berval *, ValuesFree>;

struct ControlsFree {
    void operator()(LDAPControl **controls) const { ldap_controls_free(controls); }
};
using ControlsPtr = std::unique_ptr<LDAPControl *, ControlsFree>;

timeval seconds(int value)
{
    timeval tv {};
    tv.tv_sec = value;
    return tv;
}

// tv_usec may hold only the part below one second, hence the split: 1500 ms becomes 1 s and 500000
// us.
timeval milliseconds(int value)
{
    timeval tv {};
    tv.tv_sec = value / 1000;
    tv.tv_usec = (value % 1000) * 1000;
    return tv;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The session's last error as the library recorded it.
int sessionCode(LDAP *handle)
{
    // This value stays in place when there is no handle or the option cannot be read, so the
    // caller still gets a failure code.
    int code = LDAP_OTHER;
    if (handle)
        ldap_get_option(handle, LDAP_OPT_RESULT_CODE, &code);
    return code;
}

// QUrl does the assembling, so an IPv6 host gets its square brackets and the port cannot be
// mistaken for a part of it.
QString serverUri(const QString &host, int port, bool secure)
{
    QUrl url;
    url.setScheme(secure ? QStringLiteral("ldaps") : QStringLiteral("ldap"));
    url.setHost(host);
    url.setPort(port);
    return url.toString(QUrl::FullyEncoded);
}

bool setOption(LDAP *handle, int option, const void *value, const char *name)
{
    if (ldap_set_option(handle, option, value) == LDAP_OPT_SUCCESS)
        return true;
    qWarning().noquote() << "ldap_set_option" << name << "failed";
    return false;
}

// Certificates are always checked: a session to a directory carries the user's password. The
// system's CAs are trusted, and so are those of the configured file.
bool setUpTls(LDAP *handle)
{
    const int demand = LDAP_OPT_X_TLS_DEMAND;
    if (!setOption(handle, LDAP_OPT_X_TLS_REQUIRE_CERT, &demand, "LDAP_OPT_X_TLS_REQUIRE_CERT"))
        return false;
    // The hashed system folder is read certificate by certificate as a chain needs them, which
    // is much cheaper than loading the whole bundle for every session.
    const QByteArray systemDir = X509_get_default_cert_dir();
    // A copy taken under the lock: a path set by another thread after this point affects later
    // sessions only.
    const QByteArray caFile = _ldap_caFile().toLocal8Bit();
    if (!setOption(handle, LDAP_OPT_X_TLS_CACERTDIR, systemDir.constData(), "LDAP_OPT_X_TLS_CACERTDIR")
        || (!caFile.isEmpty()
            && !setOption(
                handle, LDAP_OPT_X_TLS_CACERTFILE, caFile.constData(), "LDAP_OPT_X_TLS_CACERTFILE")))
        return false;
    // The TLS options above take effect through a new context, so this call has to come after
    // them. The 0 asks for a client context, not a server one.
    const int client = 0;
    if (ldap_set_option(handle, LDAP_OPT_X_TLS_NEWCTX, &client) != LDAP_OPT_SUCCESS) {
        qWarning().noquote() << "ldap_set_option LDAP_OPT_X_TLS_NEWCTX failed, CA file"
                             << quoted(QString::fromLocal8Bit(caFile));
        return false;
    }
    return true;
}

// ldaps, and StartTLS on port 389; other ports never speak TLS.
bool usesTls(const _LdapSession &session)
{
    // Asked in _ldap_init, before it is known whether the bind will use StartTLS or Kerberos, so a
    // Negotiate session gets its TLS options in both cases.
    return session.secure || session.authentication == LdapAuthNegotiate;
}

// Kerberos needs no answers from us: every prompt gets its default (empty when none).
int saslInteract(LDAP *, unsigned, void *, void *prompts)
{
    // The library passes an array that ends at SASL_CB_LIST_END. A result must outlive this call,
    // which holds for the prompt's own default text and for a string literal.
    for (auto *prompt = static_cast<sasl_interact_t *>(prompts); prompt && prompt->id != SASL_CB_LIST_END;
         ++prompt) {
        const char *answer = prompt->defresult ? prompt->defresult : "";
        prompt->result = answer;
        prompt->len = unsigned(qstrlen(answer));
    }
    return LDAP_SUCCESS;
}

// Passes no user name or password: GSSAPI takes the identity from the user's ticket, so
// session->user_name has no part in this bind. The security properties are set first because the
// layer is negotiated during the bind, which fails when the minimum cannot be reached.
int kerberosBind(_LdapSession *session)
{
    // A security layer is demanded so that nothing of the session travels in the clear.
    if (!setOption(session->handle, LDAP_OPT_X_SASL_SECPROPS, "minssf=56", "LDAP_OPT_X_SASL_SECPROPS"))
        return LdapLocalError;
    const int rc = _ldap_code(ldap_sasl_interactive_bind_s(
        session->handle, nullptr, "GSSAPI", nullptr, nullptr, LDAP_SASL_QUIET, saslInteract, nullptr));
    if (rc != LDAP_SUCCESS)
        qWarning().noquote() << "ldap_bind_s failed rc" << rc << quoted(_ldap_err2string(rc));
    else
        qDebug().noquote() << "ldap_bind_s successfully";
    return rc;
}

// A simple bind that asks for the password-policy answer, so that a locked account can be told
// from a wrong password.
int simpleBind(_LdapSession *session, const QByteArray &dn, const QByteArray &password)
{
    // LDAPControl wants a writable char pointer, so the literal is copied into an array. The final
    // 0 in the control marks it as not critical: a server that does not know it ignores it and
    // still handles the bind.
    char policyOid[] = LDAP_CONTROL_PASSWORDPOLICYREQUEST;
    LDAPControl policy { policyOid, { 0, nullptr }, 0 };
    LDAPControl *controls[] = { &policy, nullptr };
    berval credentials { ber_len_t(password.size()), const_cast<char *>(password.constData()) };
    int messageId = 0;
    // The synchronous call would not hand back the response controls, so the request is sent here
    // and its answer is parsed below. An empty dn goes out as null, which together with an empty
    // password is an anonymous bind.
    int rc = ldap_sasl_bind(session->handle, dn.isEmpty() ? nullptr : dn.constData(), LDAP_SASL_SIMPLE,
        &credentials, controls, nullptr, &messageId);
    if (rc != LDAP_SUCCESS)
        return _ldap_code(rc);

    // ldap_result gets the session's own limit, 30 seconds unless _ldap_setTimeout changed it. It
    // returns 0 when that time runs out and a negative number when the library fails.
    timeval limit = seconds(session->operation_timeout_sec);
    LDAPMessage *raw = nullptr;
    const int kind = ldap_result(session->handle, messageId, LDAP_MSG_ALL, &limit, &raw);
    MessagePtr answer(raw);
    if (kind == 0) {
        // After this the library discards an answer that still arrives for the message id.
        ldap_abandon_ext(session->handle, messageId, nullptr, nullptr);
        return LdapTimeout;
    }
    if (kind < 0)
        return _ldap_code(sessionCode(session->handle));

    int serverCode = LDAP_OTHER;
    char *diagnostic = nullptr;
    LDAPControl **responseControls = nullptr;
    // Two codes come out of this call: rc says whether the answer could be parsed, serverCode is
    // the server's verdict on the bind. The closing 0 leaves the message to its MessagePtr, which
    // would otherwise free it a second time.
    rc = ldap_parse_result(
        session->handle, answer.get(), &serverCode, nullptr, &diagnostic, nullptr, &responseControls, 0);
    // Both are taken over before rc is checked, so that the early return releases them too.
    LdapText diagnosticText(diagnostic);
    ControlsPtr responses(responseControls);
    if (rc != LDAP_SUCCESS)
        return _ldap_code(rc);

    // response points into the array that responses owns and must not be freed by itself. Only
    // PP_accountLocked sets the flag; another policy error, such as an expired password, leaves it
    // alone and the caller sees just the server's code.
    if (LDAPControl *response
        = ldap_control_find(LDAP_CONTROL_PASSWORDPOLICYRESPONSE, responseControls, nullptr)) {
        ber_int_t expire = -1;
        ber_int_t grace = -1;
        LDAPPasswordPolicyError policyError = PP_noError;
        if (ldap_parse_passwordpolicy_control(session->handle, response, &expire, &grace, &policyError)
                == LDAP_SUCCESS
            && policyError == PP_accountLocked)
            session->account_locked = true;
    }
    // Active Directory tells a locked account by the sub-code in its diagnostic text.
    if (diagnostic && QByteArray(diagnostic).contains("data 775"))
        session->account_locked = true;
    return serverCode;
}

// The bytes 01 AB become "01AB". Reading such values as UTF-8 would lose the bytes that form no
// valid text.
QString hexText(const berval *value)
{
    return QString::fromLatin1(QByteArray(value->bv_val, int(value->bv_len)).toHex().toUpper());
}

bool isBinaryAttribute(const char *name)
{
    return qstrcmp(name, "objectGUID") == 0 || qstrcmp(name, "objectSid") == 0;
}

// Password attributes are read like the others but their values never reach the log.
bool isSecretAttribute(const QString &name)
{
    // unicodePwd has to be named separately because it does not contain "password"; userPassword
    // is caught by the first test.
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || name.compare(QLatin1String("unicodePwd"), Qt::CaseInsensitive) == 0;
}

// An entry starts as a copy of the search that found it and then gets its name and values. Binary
// attributes are stored as hex, the others as text. A secret attribute differs only in what is
// logged: its value is stored in the entry like the rest.
LdapHandler::Entry buildEntry(LDAP *handle, LDAPMessage *message, const LdapHandler::Search &search)
{
    LdapHandler::Entry entry;
    static_cast<LdapHandler::Search &>(entry) = search;
    LdapText dn(ldap_get_dn(handle, message));
    entry.dn = dn ? QString::fromUtf8(dn.get()) : QString();
    qDebug().noquote() << "ldap_get_dn =" << quoted(entry.dn);

    BerElement *walk = nullptr;
    // The next name is fetched before reset frees the current one. walk is the library's position
    // inside the message.
    for (LdapText name(ldap_first_attribute(handle, message, &walk)); name;
         name.reset(ldap_next_attribute(handle, message, walk))) {
        const QString attribute = QString::fromUtf8(name.get());
        qDebug().noquote() << "Wldap_attribute =" << quoted(attribute);
        ValuesPtr values(ldap_get_values_len(handle, message, name.get()));
        const bool binary = isBinaryAttribute(name.get());
        const bool secret = isSecretAttribute(attribute);
        const int count = values ? ldap_count_values_len(values.get()) : 0;
        for (int i = 0; i < count; ++i) {
            const berval *value = values.get()[i];
            const QString text
                = binary ? hexText(value) : QString::fromUtf8(value->bv_val, qsizetype(value->bv_len));
            if (secret)
                qDebug().noquote() << "vals = (" << value->bv_len << "bytes )";
            else
                qDebug().noquote() << (binary ? "bvals =" : "vals =") << text;
            // A multi-map puts a later value of a key before the earlier ones.
            entry.attribute_values.insert(attribute, text);
        }
    }
    // The 0 frees only the walking structure; the buffer it points into belongs to the message.
    if (walk)
        ber_free(walk, 0);
    return entry;
}

// Turns the kept entry messages into entries. False when a message had no readable entry, which
// ends the whole search step.
bool collectEntries(LDAP *handle, std::vector<MessagePtr> &messages, const LdapHandler::Search &search,
    QList<LdapHandler::Entry> &out)
{
    // When this returns false, the entries already appended from earlier messages stay in out.
    for (MessagePtr &message : messages) {
        qDebug().noquote()
            << QStringLiteral("Wldap_count_entries = %1").arg(ldap_count_entries(handle, message.get()));
        LDAPMessage *entry = ldap_first_entry(handle, message.get());
        if (!entry) {
            qDebug() << "Wldap_first_entry: null";
            return false;
        }
        qDebug() << "Wldap_first_entry successful";
        for (; entry; entry = ldap_next_entry(handle, entry))
            out.append(buildEntry(handle, entry, search));
        // Freed as soon as its entries are copied, so a large result is not held twice until the
        // end.
        message.reset();
    }
    return true;
}

// Referrals are reported, never followed. False when a reference cannot be read.
bool logReferences(LDAP *handle, std::vector<MessagePtr> &references)
{
    for (MessagePtr &message : references) {
        char **urls = nullptr;
        // The urls array is allocated for the caller and freed below, while the last argument 0
        // leaves the message itself to its MessagePtr.
        const int rc = ldap_parse_reference(handle, message.get(), &urls, nullptr, 0);
        if (rc != LDAP_SUCCESS) {
            qWarning().noquote() << "ldap_parse_result:" << quoted(_ldap_err2string(_ldap_code(rc)));
            return false;
        }
        for (char **url = urls; url && *url; ++url)
            qDebug().noquote() << "WSearch reference:" << quoted(QString::fromUtf8(*url));
        ber_memvfree(reinterpret_cast<void **>(urls));
        message.reset();
    }
    return true;
}

// Runs one search; 0 or the code that ends the whole step. *stop is set when the step ends
// successfully but early (an unreadable answer).
int runSearch(_LdapSession *session, const LdapHandler::Search &search, QList<LdapHandler::Entry> &out,
    _LdapPollCallback poll, bool *stop)
{
    // base, filter and names own the bytes the library receives as raw pointers, so they must stay
    // alive and unchanged until ldap_search_ext has built its request.
    const QByteArray base = search.base.toUtf8();
    const QByteArray filter = search.filter.toUtf8();
    std::vector<QByteArray> names;
    names.reserve(size_t(search.attributes.size()));
    for (const QString &attribute : search.attributes)
        names.push_back(attribute.toUtf8());
    std::vector<char *> attributes;
    for (QByteArray &name : names)
        attributes.push_back(name.data());
    // The library finds the end of the list by this null. Without requested attributes it is the
    // only element, and the server then returns all user attributes.
    attributes.push_back(nullptr);

    qDebug().noquote() << "Wldap search base" << quoted(search.base);
    qDebug().noquote() << "Wldap search filter" << quoted(search.filter);
    for (const QString &attribute : search.attributes)
        qDebug().noquote() << "Wldap search attr" << quoted(attribute);
    qDebug().noquote() << "Wldap search scope" << search.scope;

    int messageId = 0;
    // The zeros ask for values as well as names and set no size limit. No time limit is passed
    // either, so the wait ends with an answer, an error or the abort flag.
    const int sent = ldap_search_ext(session->handle, base.constData(), search.scope, filter.constData(),
        attributes.data(), 0, nullptr, nullptr, nullptr, 0, &messageId);
    if (sent != LDAP_SUCCESS) {
        const int rc = _ldap_code(sent);
        qWarning().noquote() << "ldap_search_ext failed:" << quoted(_ldap_err2string(rc));
        return rc;
    }

    // Nothing goes to out while messages arrive. A search that ends with a server error, such as 4
    // for an exceeded size limit, therefore adds no entries even if some were received.
    std::vector<MessagePtr> entries;
    std::vector<MessagePtr> references;
    MessagePtr final;
    while (!final) {
        timeval wait = milliseconds(session->poll_interval_ms);
        LDAPMessage *raw = nullptr;
        // LDAP_MSG_ONE hands over each message as it comes instead of waiting for the complete
        // result, and the wait is bounded by the poll interval. kind is the message's type, 0 for
        // a wait that timed out or -1 for a failure.
        const int kind = ldap_result(session->handle, messageId, LDAP_MSG_ONE, &wait, &raw);
        MessagePtr message(raw);
        qDebug().noquote() << "searching..." << kind;
        switch (kind) {
        case LDAP_RES_SEARCH_ENTRY:
            entries.push_back(std::move(message));
            break;
        case LDAP_RES_SEARCH_REFERENCE:
            references.push_back(std::move(message));
            break;
        case LDAP_RES_SEARCH_RESULT:
            final = std::move(message);
            break;
        case -1:
            qWarning().noquote() << "Wldap_search_ext failed,"
                                 << quoted(_ldap_err2string(_ldap_code(sessionCode(session->handle))));
            return -1;
        case 0:
            // The callback may set session->abort, which is looked at right after it. With an
            // interval of 1000 ms it runs about once a second while the server is silent.
            poll.call(session);
            if (session->abort) {
                const int rc = _ldap_code(ldap_abandon_ext(session->handle, messageId, nullptr, nullptr));
                qDebug().noquote() << "_ldap_search abandoned, rc" << rc;
                // An abandoned search is not a successful one, whatever the abandon answered.
                return rc == LDAP_SUCCESS ? LdapUserCancelled : rc;
            }
            break;
        default:
            break;
        }
    }

    int serverCode = LDAP_OTHER;
    char *matched = nullptr;
    char *diagnostic = nullptr;
    if (ldap_parse_result(
            session->handle, final.get(), &serverCode, &matched, &diagnostic, nullptr, nullptr, 0)
        != LDAP_SUCCESS)
        return LDAP_RES_SEARCH_RESULT;
    // Neither text is used, but ldap_parse_result allocates both for its caller.
    ldap_memfree(matched);
    ldap_memfree(diagnostic);
    if (serverCode != LDAP_SUCCESS)
        return serverCode;

    qDebug() << "Wldap_search_ext successful";
    // References are read only when the entries could be. An unreadable message is not an error
    // here: the code stays 0, the entries gathered so far remain in out and *stop tells the caller
    // to go no further.
    if (!collectEntries(session->handle, entries, search, out) || !logReferences(session->handle, references))
        *stop = true;
    return LDAP_SUCCESS;
}

} // namespace

// The handle is null once _ldap_connect or _ldap_unbind has closed it, so it is not closed twice.
// _ldap_init relies on this destructor when an option cannot be set and it returns null.
_LdapSession::~_LdapSession()
{
    if (handle)
        ldap_unbind_ext_s(handle, nullptr, nullptr);
}

// Codes from 0 up pass through. A client code c becomes 80 - c: -1 gives 81, -5 gives 85 and -11
// gives 91. Below -17 there is no counterpart, and 82 stands for all of those.
int _ldap_code(int libraryCode)
{
    if (libraryCode >= 0)
        return libraryCode;
    if (libraryCode >= kFirstClientCode)
        return kClientCodeBase - libraryCode;
    return LdapLocalError;
}

// Undoes _ldap_code for 81 to 97, because the library lists these texts under its own negative
// numbers: 85 is looked up as -5. Other codes, including the plain -1 of runSearch, are looked up
// as they are.
QString _ldap_err2string(int code)
{
    int libraryCode = code;
    if (code > kClientCodeBase && code <= kClientCodeBase - kFirstClientCode)
        libraryCode = kClientCodeBase - code;
    return QString::fromUtf8(ldap_err2string(libraryCode));
}

void _ldap_setCaFile(const QString &path)
{
    QMutexLocker lock(&g_tlsMutex);
    g_caFile = path;
}

QString _ldap_caFile()
{
    QMutexLocker lock(&g_tlsMutex);
    return g_caFile;
}

void _ldap_setPollInterval(int milliseconds)
{
    // With 0 each wait in runSearch would return at once and its loop would spin, hence at least 1
    // ms.
    g_pollIntervalMs = qMax(1, milliseconds);
}

// The server is not contacted here: ldap_initialize only sets up the handle, and the first
// operation opens the connection. An unreachable server therefore shows up in _ldap_bind or
// _ldap_connect.
std::unique_ptr<_LdapSession> _ldap_init(const QString &host, int port)
{
    auto session = std::make_unique<_LdapSession>();
    session->host = host;
    session->port = port;
    session->authentication = port == 389 ? LdapAuthNegotiate : LdapAuthSimple;
    session->secure = port == 636 ? 1 : 0;
    session->poll_interval_ms = g_pollIntervalMs;
    const char *step = session->secure ? "Wldap_sslinit" : "Wldap_init";

    // An empty host would make the library fall back to a server of its own configuration.
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535) {
        qWarning().noquote() << step << "session initialization failed: no server host or port";
        return nullptr;
    }
    const QByteArray uri = serverUri(host, port, session->secure).toUtf8();
    const int rc = ldap_initialize(&session->handle, uri.constData());
    if (rc != LDAP_SUCCESS || !session->handle) {
        qWarning().noquote() << step << "session initialization failed"
                             << quoted(_ldap_err2string(_ldap_code(rc)));
        session->handle = nullptr;
        return nullptr;
    }
    qDebug().noquote() << step << "session initialization success";

    // StartTLS and SASL binds exist only in version 3 of the protocol, so a session that cannot be
    // set to it is given up.
    const int version = LDAP_VERSION3;
    if (!setOption(session->handle, LDAP_OPT_PROTOCOL_VERSION, &version, "LDAP_OPT_PROTOCOL_VERSION"))
        return nullptr;
    qDebug() << "Wldap_set_option LDAP_OPT_PROTOCOL_VERSION success";

    const timeval limit = seconds(session->operation_timeout_sec);
    // The network limit covers opening the connection, the other one the library's synchronous
    // calls. TLS is set up only for a session that can come to use it.
    if (!setOption(session->handle, LDAP_OPT_REFERRALS, LDAP_OPT_OFF, "LDAP_OPT_REFERRALS")
        || !setOption(session->handle, LDAP_OPT_NETWORK_TIMEOUT, &limit, "LDAP_OPT_NETWORK_TIMEOUT")
        || !setOption(session->handle, LDAP_OPT_TIMEOUT, &limit, "LDAP_OPT_TIMEOUT")
        || (usesTls(*session) && !setUpTls(session->handle)))
        return nullptr;
    return session;
}

// An empty password on a Negotiate session means Kerberos, even when a user name is given, so that
// test has to come first. Whatever passes the second test is a simple bind, which on a Negotiate
// session is sent only after StartTLS has succeeded.
int _ldap_bind(_LdapSession *session, const QString &user_name, const QString &password)
{
    if (!session || !session->handle)
        return LdapParamError;
    session->user_name = user_name;
    session->password = password;
    // Reset for each attempt, so that a lock reported by an earlier bind is not taken for the
    // reason of this one.
    session->account_locked = false;

    int rc = LDAP_SUCCESS;
    const char *step = "ldap_simple_bind_s";
    if (session->authentication == LdapAuthNegotiate && password.isEmpty()) {
        rc = kerberosBind(session);
    } else if (!user_name.isEmpty() && password.isEmpty()) {
        qWarning().noquote()
            << "ldap_simple_bind_s refused: a user name without a password would bind unauthenticated";
        rc = LDAP_INVALID_CREDENTIALS;
    } else {
        if (session->authentication == LdapAuthNegotiate) {
            // The password must not travel in the clear: without StartTLS there is no bind.
            const int tls = _ldap_code(ldap_start_tls_s(session->handle, nullptr, nullptr));
            if (tls != LDAP_SUCCESS) {
                qWarning().noquote() << "ldap_start_tls_s failed rc" << tls << quoted(_ldap_err2string(tls))
                                     << "- the server is not asked to bind without encryption";
                return tls;
            }
            step = "ldap_bind_s";
        }
        rc = simpleBind(session, user_name.toUtf8(), password.toUtf8());
        if (rc != LDAP_SUCCESS)
            qWarning().noquote() << step << "failed:" << rc << quoted(_ldap_err2string(rc))
                                 << (session->account_locked ? "(account locked)" : "");
        else
            qDebug().noquote() << step << "successfully";
    }
    if (rc == LDAP_SUCCESS)
        session->bound = true;
    return rc;
}

// The session is used up afterwards: its handle is null, so later binds and searches on it are
// refused. The result is that of the connection attempt; a failure to close is only logged.
int _ldap_connect(_LdapSession *session, int timeout_sec)
{
    if (!session || !session->handle)
        return LdapParamError;
    const timeval limit = seconds(qMax(1, timeout_sec));
    ldap_set_option(session->handle, LDAP_OPT_NETWORK_TIMEOUT, &limit);
    ldap_set_option(session->handle, LDAP_OPT_TIMEOUT, &limit);
    int rc = _ldap_code(ldap_connect(session->handle));
    // Whatever kept the connection from being made, the caller hears that it could not connect.
    if (rc == LdapServerDown || rc == LdapTimeout)
        rc = LdapConnectError;
    if (rc != LDAP_SUCCESS)
        qWarning().noquote() << "_ldap_connect failed rc" << rc << quoted(_ldap_err2string(rc));
    else
        qDebug() << "_ldap_connect successfully";
    const int closed = _ldap_code(ldap_unbind_ext_s(session->handle, nullptr, nullptr));
    session->handle = nullptr;
    if (closed != LDAP_SUCCESS)
        qWarning().noquote() << "_ldap_connect unbind error rc" << closed << quoted(_ldap_err2string(closed));
    else
        qDebug() << "_ldap_connect unbind successfully";
    return rc;
}

// The limit is stored as well as set on the handle because simpleBind passes the stored one to
// ldap_result, while StartTLS and the connection follow the handle's options. Values below 1
// become 1, and without a handle the number is just stored.
void _ldap_setTimeout(_LdapSession *session, int timeout_sec)
{
    if (!session)
        return;
    session->operation_timeout_sec = qMax(1, timeout_sec);
    if (!session->handle)
        return;
    const timeval limit = seconds(session->operation_timeout_sec);
    ldap_set_option(session->handle, LDAP_OPT_NETWORK_TIMEOUT, &limit);
    ldap_set_option(session->handle, LDAP_OPT_TIMEOUT, &limit);
}

int _ldap_unbind(_LdapSession *session)
{
    if (!session || !session->handle)
        return 1;
    const int rc = _ldap_code(ldap_unbind_ext_s(session->handle, nullptr, nullptr));
    // Dropped even when closing reported a failure, since the library's handle may not be used
    // after an unbind call.
    session->handle = nullptr;
    if (rc != LDAP_SUCCESS) {
        qWarning().noquote() << "Wldap_unbind_ext_s:" << rc << quoted(_ldap_err2string(rc));
        return 1;
    }
    qDebug() << "Wldap_unbind_ext_s successfully";
    return 0;
}

// out is cleared only after the session checks, so a refused call leaves its old contents. The
// first failure or unreadable answer ends the list, and entries of earlier searches stay in out.
// The abort flag is not reset here, so a session once aborted refuses later searches too.
int _ldap_search(_LdapSession *session, const QList<LdapHandler::Search> &searches,
    QList<LdapHandler::Entry> &out, _LdapPollCallback poll)
{
    if (!session || !session->handle || !session->bound) {
        qWarning() << "_ldap_search handle is not bound yet";
        return -1;
    }
    if (session->abort) {
        qWarning() << "_ldap_search handle is set to abort";
        return -1;
    }
    out.clear();
    for (const LdapHandler::Search &search : searches) {
        if (!search.error.isEmpty()) {
            qWarning().noquote() << "_ldap_search refused:" << search.error;
            return LdapParamError;
        }
        if (search.base.isEmpty() || search.filter.isEmpty()) {
            qDebug() << "_ldap_search empty base or filter";
            continue;
        }
        bool stop = false;
        const int rc = runSearch(session, search, out, poll, &stop);
        if (rc != LDAP_SUCCESS || stop)
            return rc;
    }
    return LDAP_SUCCESS;
}

// A null stop is pointed at a local, so the code below can write through it unchecked. An aborted
// session gives 88 here, where _ldap_search gives -1.
int _ldap_searchOne(_LdapSession *session, const LdapHandler::Search &search, QList<LdapHandler::Entry> &out,
    _LdapPollCallback poll, bool *stop)
{
    bool ignored = false;
    if (!stop)
        stop = &ignored;
    *stop = false;
    if (!session || !session->handle || !session->bound) {
        qWarning() << "_ldap_search handle is not bound yet";
        return -1;
    }
    if (session->abort) {
        qWarning() << "_ldap_search handle is set to abort";
        return LdapUserCancelled;
    }
    if (!search.error.isEmpty()) {
        qWarning().noquote() << "_ldap_search refused:" << search.error;
        return LdapParamError;
    }
    return runSearch(session, search, out, poll, stop);
}

} // namespace __LdapHandler
