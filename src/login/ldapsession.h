#pragma once

#include <QList>
#include <QString>

#include "core/callbackadapters.h"
#include "login/ldaphandler.h"

#include <memory>

typedef struct ldap LDAP;

// The thin layer between the directory code and OpenLDAP's client library. Return codes are
// those of an LDAP server (0 success, 4 size limit, 49 invalid credentials, ...) and, for
// failures on the client side, the numbers of the classic LDAP C API that the callers map
// (81 server down, 85 time-out, 91 connect error, ...). A session belongs to the thread that
// made it; nothing here is shared between threads except the TLS settings snapshot.
namespace __LdapHandler {

enum LdapAuthentication { LdapAuthSimple = 0, LdapAuthNegotiate = 2 };

// The client-side codes the layer hands out besides the server's own.
enum LdapClientCode {
    LdapServerDown = 81,
    LdapLocalError = 82,
    LdapTimeout = 85,
    LdapParamError = 89,
    LdapConnectError = 91,
    LdapUserCancelled = 88,
};

struct _LdapSession {
    _LdapSession() = default;
    ~_LdapSession();
    Q_DISABLE_COPY_MOVE(_LdapSession)

    QString host;
    int port = 0;
    QString user_name;
    QString password; // never logged
    int authentication = LdapAuthSimple;
    int secure = 0; // 1: TLS from the first byte (ldaps)
    LDAP *handle = nullptr;
    bool bound = false;
    bool abort = false;
    // The last bind was refused because the account is locked (password-policy answer or
    // Active Directory's "data 775"), not for a wrong password.
    bool account_locked = false;
    // How long one wait for a search answer lasts before the poll callback runs.
    int poll_interval_ms = 1000;
    // Upper bound of a bind or StartTLS exchange and of opening the connection for them.
    int operation_timeout_sec = 30;
};

using _LdapPollCallback = CallbackAdapters::Registration<void, _LdapSession *>;

// Port 389: plain connection; a typed user and password are bound after StartTLS, without a
// password the user's Kerberos ticket is used (SASL GSSAPI with a security layer). Port 636:
// TLS from the start and a simple bind. Any other port: plain connection and a simple bind.
// Server certificates are always verified (system CAs plus the configured CA file, host name
// checked). Returns null when the session cannot be set up.
std::unique_ptr<_LdapSession> _ldap_init(const QString &host, int port);

// A user name with an empty password is refused with 49 and never sent: servers take it as an
// unauthenticated bind and answer success. Both empty bind anonymously (simple binds only).
int _ldap_bind(_LdapSession *session, const QString &user_name, const QString &password);

// Connects within timeout_sec seconds without binding, then closes the handle in every case.
// A server that cannot be reached gives 91.
int _ldap_connect(_LdapSession *session, int timeout_sec);

// Bounds the bind, StartTLS and connect of the session by timeout_sec from now on; searches are
// bounded by their caller through the poll callback.
void _ldap_setTimeout(_LdapSession *session, int timeout_sec);

// Closes the handle: 0 on success, 1 on failure.
int _ldap_unbind(_LdapSession *session);

// Runs the searches in order on a bound session and appends the entries found to out (cleared
// first). The poll callback runs each time a wait for the server times out; an abort flag set
// by then abandons the search. Returns 0 or the code of the first failure.
int _ldap_search(_LdapSession *session, const QList<LdapHandler::Search> &searches,
    QList<LdapHandler::Entry> &out, _LdapPollCallback poll);

// Runs one search as it stands on a bound session and appends the entries found to out. An empty
// base is searched too: it addresses the server's root entry. *stop is set when an answer carried
// no readable entry. Returns 0 or the code of the failure.
int _ldap_searchOne(_LdapSession *session, const LdapHandler::Search &search, QList<LdapHandler::Entry> &out,
    _LdapPollCallback poll, bool *stop);

// The library's text for a code of this layer.
QString _ldap_err2string(int code);

// This layer's number for a return code of the library.
int _ldap_code(int libraryCode);

// The extra CA file that sessions made from now on trust besides the system's; empty for none.
void _ldap_setCaFile(const QString &path);
QString _ldap_caFile();

// The poll interval that sessions made from now on use (tests shorten it).
void _ldap_setPollInterval(int milliseconds);

} // namespace __LdapHandler
