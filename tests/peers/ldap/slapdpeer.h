#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

// A real OpenLDAP server for the directory tests, started from a configuration made in a
// temporary folder: an mdb database loaded with slapadd, a small schema that gives user and
// group entries the Active Directory attributes the searches read (sAMAccountName, binary
// objectGUID and objectSid, memberOf, distinguishedName, userPrincipalName; every user's DN is one
// of its sAMAccountName values, since slapd binds by DN only), a root DSE naming
// rootDomainNamingContext, a size limit, the password-policy overlay with one locked account, and
// TLS with a certificate made at start. It listens on its own 127.0.0.N: a free port in the
// clear always, 389 (StartTLS) and 636 (ldaps) when the process may bind them.
class SlapdPeer final {
    Q_DISABLE_COPY_MOVE(SlapdPeer)

public:
    SlapdPeer();
    ~SlapdPeer();

    // Empty when slapd and slapadd are installed, else why the tests must skip.
    static QString unavailableReason();

    // Starts the server and waits, bounded, until it answers; false with *error on failure.
    bool start(QString *error);
    void stop();

    QHostAddress address() const { return _address; }
    int plainPort() const { return _plainPort; }
    bool hasPrivilegedPorts() const { return _privileged; }

    // The PEM file of the server's certificate, which is its own CA, and another CA's file that
    // did not sign it.
    QString caFile() const;
    QString foreignCaFile() const;

    static constexpr int SizeLimit = 4;
    static QString baseDn() { return QStringLiteral("dc=zelo,dc=test"); }
    static QString userDn(const QString &cn)
    {
        return QStringLiteral("cn=%1,ou=Staff,dc=zelo,dc=test").arg(cn);
    }
    static QString groupDn(const QString &cn)
    {
        return QStringLiteral("cn=%1,ou=Groups,dc=zelo,dc=test").arg(cn);
    }

    // The account the searches bind with, and the directory's other facts the tests check.
    static QString readerDn() { return userDn(QStringLiteral("Directory Reader")); }
    static QString readerPassword() { return QStringLiteral("reader-secret-7"); }
    static QString johnDn() { return userDn(QStringLiteral("John Doe")); }
    static QString johnPassword() { return QStringLiteral("john-secret-7"); }
    static QString lockedDn() { return userDn(QStringLiteral("Locked Out")); }
    static QString lockedPassword() { return QStringLiteral("locked-secret-7"); }
    static QString johnGuid() { return QStringLiteral("3F2504E04F8911D39A0C0305E82C3301"); }
    static QString johnSid()
    {
        return QStringLiteral("010500000000000515000000A065CF7E784B9B5FE77C8770091C0100");
    }
    // Entries whose names carry filter syntax, and their password.
    static QString starDn() { return userDn(QStringLiteral("J*Doe")); }
    static QString starGuid() { return QStringLiteral("57A557A557A557A557A557A557A557A5"); }
    static QString parenDn() { return userDn(QStringLiteral("Paren) Tester")); }
    static QString parenGuid() { return QStringLiteral("29292929292929292929292929292929"); }
    static QString specialPassword() { return QStringLiteral("special-secret-7"); }
    // Entries without objectGUID.
    static QString noGuidDn() { return userDn(QStringLiteral("aXb Tester")); }
    static QString noGuidPassword() { return QStringLiteral("axb-secret-7"); }
    static QString readerGuid() { return QStringLiteral("11111111111111111111111111111111"); }
    static QString salesGuid() { return QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9"); }
    // John's groups in the order the directory stores them.
    static QStringList johnGroups();
    // The objectGUIDs of those groups, in the same order.
    static QStringList johnGroupGuids();
    // Users the directory holds in all (more than the size limit).
    static constexpr int UserCount = 9;

private:
    bool writeFiles(QString *error);
    bool pickAddress(QString *error);
    bool waitUntilServing(QString *error);

    QTemporaryDir _dir;
    QHostAddress _address;
    int _plainPort = 0;
    bool _privileged = false;
    std::unique_ptr<QProcess> _process;
};
