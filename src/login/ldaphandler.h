#pragma once

#include <QList>
#include <QMetaType>
#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "core/callbackadapters.h"

#include <memory>

// Runs LDAP connection tests and directory searches against an LDAP or Active Directory server
// away from the calling thread. Every request gets exactly one result, delivered to the handler's
// callback on the thread that created the handler (or started the test). The password of a
// search is handed to the worker only and never written to a log.
class LdapHandler final {
public:
    struct Param {
        QUrl url;
        QString user_name;
        QString password;
        QString query_base;
    };

    enum ResultCode {
        Success = 0,
        Failed = 1,
        ConnectError = 2,
        InvalidCredentials = 3,
        SizeLimitExceeded = 4,
    };

    // One directory search. The search classes of ldapsearches.h fill it; the id is random so
    // that the entries of two searches in one request can be told apart.
    struct Search {
        Search();

        QString id;
        QString value;
        int object_class = 10; // LdapDef::OcNone
        QString base;
        int scope = 0; // 0 base object, 1 one level, 2 subtree
        QString filter;
        QStringList attributes; // empty asks for every attribute
        int tag = 0;
        // Set when the search cannot be sent (for example a malformed GUID); such a search
        // fails the whole request and nothing reaches the server.
        QString error;
    };

    // One entry found: a copy of the search that found it, the entry's DN and its values. An
    // attribute's values read later come first; objectGUID and objectSid are upper-case hex.
    struct Entry : Search {
        QString dn;
        QMultiMap<QString, QString> attribute_values;
    };

    // Copying a result copies the entry pointer, not the list: the callback that receives a
    // result owns entries and deletes them.
    struct Result {
        QString message;
        int code = Success;
        QList<Entry> *entries = nullptr;
    };

    struct ADSystemInfo {
        QString user_name;
        QString computer_name;
        QString domain_dns_name;
        QString dc_name;
    };

    using Callback = CallbackAdapters::Registration<void, LdapHandler *, const Result &>;

    LdapHandler(const Param &param, Callback callback);
    ~LdapHandler();
    Q_DISABLE_COPY_MOVE(LdapHandler)

    // A handler without parameters or callback, made on first use and kept for the process.
    static LdapHandler *getInstance();

    void setParam(const Param &param);
    void setCallback(Callback callback);
    const ADSystemInfo *adSystemInfo() const;

    // Binds with the handler's account and runs the searches in order; a search without a base
    // gets the handler's query base. Returns at once.
    void requestSearch(QList<Search> searches);

    // Opens a session to url and connects within timeout_sec seconds without binding. The
    // callback gets a null handler. Returns at once.
    static void requestTestConnection(const QUrl &url, int timeout_sec, Callback callback);

    // Port 389 gets "ldap://" and 636 "ldaps://" in front unless the text has it already; any
    // other port leaves the text as it is, so it must carry its own scheme.
    static QUrl makeServerUrl(const QString &text, int port);

    // Fills info from the Active Directory of this computer: 0 when it did, 1 (info untouched)
    // when the computer is not in a domain or the lookup failed.
    static int getADSystemInfo(ADSystemInfo &info);

    // The result code for an LDAP return code of the session layer.
    static int resultCodeOf(int ldapCode);

    // Reads the directory's TLS settings (the extra CA file) into the session layer; the
    // handler does it when it is made and before each request, on the caller's thread.
    static void loadTlsSettings();

    // The setting that names a PEM file of extra CA certificates trusted for directory servers
    // besides the system's.
    static constexpr const char *CaFileKey = "AdServerCaFile";

private:
    struct Private;
    std::unique_ptr<Private> d;
};

using LdapSearchList = QList<LdapHandler::Search>;

Q_DECLARE_METATYPE(LdapHandler::Result)
Q_DECLARE_METATYPE(LdapSearchList)
