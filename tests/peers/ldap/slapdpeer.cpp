/*
 * Runs a private slapd for the directory tests, from a configuration and data set written into a
 * temporary folder. start() picks a loopback address, writes the files with a certificate for that
 * address, loads the LDIF with slapadd, launches slapd and polls until its port accepts a
 * connection; each step relies on the one before. The static facts in the class, such as DNs,
 * GUIDs and passwords, feed the LDIF as well as the tests, so the two agree. stop(), also called
 * by the destructor, ends the process before the folder goes.
 */
#include "peers/ldap/slapdpeer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include "peers/testcertificate.h"

#include <unistd.h>

namespace {

// Bounds the wait for slapd to accept a connection once its process runs; kToolTimeoutMs bounds
// the slapadd run and the launch of the slapd process itself.
constexpr int kStartTimeoutMs = 15000;
constexpr int kToolTimeoutMs = 20000;

// Private experimental numbers: nothing outside these tests reads this schema.
constexpr const char *kSchema = R"(
attributetype ( 1.3.6.1.3.7031.1.1 NAME 'sAMAccountName'
  EQUALITY caseIgnoreMatch SUBSTR caseIgnoreSubstringsMatch
  SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 )
attributetype ( 1.3.6.1.3.7031.1.2 NAME 'objectGUID'
  EQUALITY octetStringMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.40 SINGLE-VALUE )
attributetype ( 1.3.6.1.3.7031.1.3 NAME 'objectSid'
  EQUALITY octetStringMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.40 SINGLE-VALUE )
attributetype ( 1.3.6.1.3.7031.1.4 NAME 'memberOf'
  EQUALITY distinguishedNameMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.12 )
attributetype ( 1.3.6.1.3.7031.1.5 NAME 'userPrincipalName'
  EQUALITY caseIgnoreMatch SUBSTR caseIgnoreSubstringsMatch
  SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 SINGLE-VALUE )
attributetype ( 1.3.6.1.3.7031.1.6 NAME 'rootDomainNamingContext'
  EQUALITY distinguishedNameMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.12 SINGLE-VALUE )
objectclass ( 1.3.6.1.3.7031.2.1 NAME 'user' SUP organizationalPerson STRUCTURAL
  MAY ( givenName $ sAMAccountName $ objectGUID $ objectSid $ memberOf $ userPrincipalName $
        distinguishedName ) )
objectclass ( 1.3.6.1.3.7031.2.2 NAME 'group' SUP top STRUCTURAL MUST cn
  MAY ( member $ description $ sAMAccountName $ objectGUID $ objectSid $ distinguishedName ) )
)";

// Turns hex digits into the base64 text that LDIF expects after a double colon, so raw bytes
// survive the text format. "3F2504E0" becomes the bytes 3F 25 04 E0 and then "PyUE4A==". Written
// with a single colon, the base64 text itself would be stored.
QByteArray binary(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1()).toBase64();
}

// Builds one LDIF record for a user. cn goes into the DN unescaped, so it must hold no DN syntax
// such as a comma or plus; "*" and ")" are plain characters there. extra is either empty or
// complete lines that each end in a newline, because the newline added after it forms the blank
// line that separates records.
QByteArray userEntry(const QString &cn, const QString &sn, const QString &given, const QString &account,
    const QString &password, const QByteArray &extra = {})
{
    const QByteArray dn = SlapdPeer::userDn(cn).toUtf8();
    QByteArray out = "dn: " + dn + "\nobjectClass: user\ncn: " + cn.toUtf8() + "\nsn: " + sn.toUtf8() + "\n";
    // The line is left out when there is no given name, since an LDAP directory string may not be
    // empty.
    if (!given.isEmpty())
        out += "givenName: " + given.toUtf8() + "\n";
    // slapd binds by DN only, so a login that binds with the DN also finds the entry by it.
    out += "sAMAccountName: " + account.toUtf8() + "\nsAMAccountName: " + dn + "\nuserPrincipalName: " + account.toUtf8()
        + "@zelo.test\ndistinguishedName: " + dn + "\nuserPassword: " + password.toUtf8() + "\n" + extra
        + "\n";
    return out;
}

// Builds one LDIF record for a group. The schema lists member as optional, so an empty list still
// gives a valid group. Nothing here touches the users: their memberOf lines are written
// separately.
QByteArray groupEntry(const QString &cn, const QString &guid, const QStringList &members)
{
    const QByteArray dn = SlapdPeer::groupDn(cn).toUtf8();
    QByteArray out = "dn: " + dn + "\nobjectClass: group\ncn: " + cn.toUtf8()
        + "\nobjectGUID:: " + binary(guid) + "\ndistinguishedName: " + dn + "\n";
    for (const QString &member : members)
        out += "member: " + member.toUtf8() + "\n";
    return out + "\n";
}

// Lists parents before children, the database order slapadd works in. The configuration loads no
// overlay that derives memberOf from member, so both sides of a membership are spelled out here:
// whoever adds John to a group must change johnGroups(), johnGroupGuids() and the group's member
// list together.
QByteArray directoryLdif()
{
    // The default policy sets pwdLockout to TRUE because the overlay heeds a lock on an account
    // only under a policy that has lockout turned on.
    QByteArray out
        = "dn: dc=zelo,dc=test\nobjectClass: dcObject\nobjectClass: organization\ndc: zelo\no: Zelo\n\n"
          "dn: ou=Staff,dc=zelo,dc=test\nobjectClass: organizationalUnit\nou: Staff\n\n"
          "dn: ou=Groups,dc=zelo,dc=test\nobjectClass: organizationalUnit\nou: Groups\n\n"
          "dn: ou=Policies,dc=zelo,dc=test\nobjectClass: organizationalUnit\nou: Policies\n\n"
          "dn: cn=default,ou=Policies,dc=zelo,dc=test\nobjectClass: applicationProcess\n"
          "objectClass: pwdPolicy\ncn: default\npwdAttribute: userPassword\npwdLockout: TRUE\n\n"
          // A referral inside the base: searches get a continuation reference for it.
          "dn: ou=Elsewhere,dc=zelo,dc=test\nobjectClass: referral\nobjectClass: extensibleObject\n"
          "ou: Elsewhere\nref: ldap://127.0.0.1:9/ou=Elsewhere,dc=zelo,dc=test\n\n";
    QByteArray johnExtra = "objectGUID:: " + binary(SlapdPeer::johnGuid())
        + "\nobjectSid:: " + binary(SlapdPeer::johnSid()) + "\n";
    // The memberOf values follow the order of johnGroups(), which is also the order of
    // johnGroupGuids(), so a test can pair a group with its GUID by index.
    for (const QString &group : SlapdPeer::johnGroups())
        johnExtra += "memberOf: " + SlapdPeer::groupDn(group).toUtf8() + "\n";
    out += userEntry(QStringLiteral("Directory Reader"), QStringLiteral("Reader"), {},
        QStringLiteral("reader"), SlapdPeer::readerPassword(),
        "objectGUID:: " + binary(SlapdPeer::readerGuid()) + "\n");
    out += userEntry(QStringLiteral("John Doe"), QStringLiteral("Doe"), QStringLiteral("John"),
        QStringLiteral("jdoe"), SlapdPeer::johnPassword(), johnExtra);
    out += userEntry(QStringLiteral("Joan Smith"), QStringLiteral("Smith"), QStringLiteral("Joan"),
        QStringLiteral("jsmith"), QStringLiteral("joan-secret-7"),
        "objectGUID:: " + binary(QStringLiteral("22222222222222222222222222222222"))
            + "\nmemberOf: " + SlapdPeer::groupDn(QStringLiteral("Sales")).toUtf8() + "\n");
    // The lock set long ago and never lifted: the password-policy overlay refuses every bind.
    out += userEntry(QStringLiteral("Locked Out"), QStringLiteral("Out"), {}, QStringLiteral("locked"),
        SlapdPeer::lockedPassword(), "pwdAccountLockedTime: 000001010000Z\n");
    // No extra lines are passed, so this entry has neither objectGUID nor memberOf; noGuidDn()
    // names it for the tests that need an entry without a GUID.
    out += userEntry(QStringLiteral("aXb Tester"), QStringLiteral("Tester"), {}, QStringLiteral("axb"),
        QStringLiteral("axb-secret-7"));
    // Names that are filter syntax when not escaped: "*" would match John Doe as well, ")" would
    // break the filter.
    out += userEntry(QStringLiteral("J*Doe"), QStringLiteral("Star"), {}, QStringLiteral("jstar"),
        SlapdPeer::specialPassword(), "objectGUID:: " + binary(SlapdPeer::starGuid()) + "\n");
    out += userEntry(QStringLiteral("Paren) Tester"), QStringLiteral("Paren"), {}, QStringLiteral("paren"),
        SlapdPeer::specialPassword(), "objectGUID:: " + binary(SlapdPeer::parenGuid()) + "\n");
    // The two fillers bring the users to nine, the value of UserCount, against a size limit of 4,
    // so a search that matches all users is cut short. Adding or removing a user here means
    // changing UserCount too.
    out += userEntry(QStringLiteral("Filler One"), QStringLiteral("One"), {}, QStringLiteral("filler1"),
        QStringLiteral("filler-secret-7"));
    out += userEntry(QStringLiteral("Filler Two"), QStringLiteral("Two"), {}, QStringLiteral("filler2"),
        QStringLiteral("filler-secret-7"));
    out += groupEntry(QStringLiteral("Sales"), SlapdPeer::salesGuid(),
        { SlapdPeer::johnDn(), SlapdPeer::userDn(QStringLiteral("Joan Smith")) });
    // Index 1 is Support and index 2 is Admins in johnGroups(); index 0 is Sales, whose GUID is
    // used by name above.
    out += groupEntry(QStringLiteral("Support"), SlapdPeer::johnGroupGuids().at(1),
        { SlapdPeer::johnDn() });
    out += groupEntry(QStringLiteral("Admins"), SlapdPeer::johnGroupGuids().at(2),
        { SlapdPeer::johnDn() });
    return out;
}

// Replaces an existing file. A write that takes fewer bytes than given counts as failure, just as
// a failed open does.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Tests a port by listening on it; the probe closes on return, which frees the port again. A port
// the process has no right to bind also gives false, so pickAddress() asks about 389 and 636 only
// when it runs as root.
bool portFree(const QHostAddress &address, quint16 port)
{
    QTcpServer probe;
    return probe.listen(address, port);
}

} // namespace

QStringList SlapdPeer::johnGroups()
{
    return { QStringLiteral("Sales"), QStringLiteral("Support"), QStringLiteral("Admins") };
}

QStringList SlapdPeer::johnGroupGuids()
{
    return { salesGuid(), QStringLiteral("5AD1C0DE5AD1C0DE5AD1C0DE5AD1C0DE"),
        QStringLiteral("AD00AD00AD00AD00AD00AD00AD00AD00") };
}

// Constructor and destructor are defined here because the header only declares QProcess, and the
// unique_ptr needs the full type to delete it.
SlapdPeer::SlapdPeer() = default;

SlapdPeer::~SlapdPeer()
{
    // The body runs before the members are destroyed, so slapd has ended by the time QTemporaryDir
    // removes the database it had open.
    stop();
}

QString SlapdPeer::unavailableReason()
{
    // These folders are searched first because the PATH of an ordinary user often lacks them. The
    // second lookup, without a folder list, searches PATH.
    const QStringList sbin = { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin") };
    for (const char *tool : { "slapd", "slapadd" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool), sbin).isEmpty()
            && QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (Debian packages slapd and ldap-utils)")
                .arg(QLatin1String(tool));
    }
    return QString();
}

// Only composes the path: the file exists once start() has written it. The same holds for
// foreignCaFile().
QString SlapdPeer::caFile() const
{
    return _dir.filePath(QStringLiteral("tls.pem"));
}

QString SlapdPeer::foreignCaFile() const
{
    return _dir.filePath(QStringLiteral("foreign.pem"));
}

// Chooses the address and the plain port, and sets the three fields only on success. start() must
// call this before writeFiles(), which puts the address into the certificates.
bool SlapdPeer::pickAddress(QString *error)
{
    // Ports below 1024 need root; without them the StartTLS and ldaps cases skip.
    const bool root = geteuid() == 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // bounded(190) gives 0 to 189, so the last number lies between 60 and 249. A random host
        // lets several servers use the fixed ports 389 and 636 side by side, each on its own
        // address.
        const QHostAddress candidate(
            QStringLiteral("127.0.0.%1").arg(60 + QRandomGenerator::global()->bounded(190)));
        if (root && (!portFree(candidate, 389) || !portFree(candidate, 636)))
            continue;
        // Port 0 makes the system choose a free port. The probe holds it only until this scope
        // ends, which slapd needs in order to bind it later.
        QTcpServer probe;
        if (!probe.listen(candidate, 0))
            continue;
        _address = candidate;
        _plainPort = probe.serverPort();
        _privileged = root;
        return true;
    }
    *error = QStringLiteral("no free loopback address for slapd");
    return false;
}

bool SlapdPeer::writeFiles(QString *error)
{
    // Two independent certificates: slapd serves the first, while the second is only written out
    // as a trust file that does not vouch for the server.
    const TestCertificate server = TestCertificate::generate({ _address });
    const TestCertificate foreign = TestCertificate::generate({ _address });
    if (server.isNull() || foreign.isNull()) {
        *error = QStringLiteral("no test certificate");
        return false;
    }
    const QString dir = _dir.path();
    // %1 is the folder and %2 the size limit. Order matters to slapd: modules load before the
    // database and overlay that need them, sizelimit stands before the database line and so is
    // global, and the overlay belongs to the database above it. The first matching access rule
    // wins, so userPassword can be used to bind but not read, while the rest is readable even
    // without a bind.
    const QByteArray conf = QStringLiteral("include /etc/ldap/schema/core.schema\n"
                                           "include %1/zelo-ad.schema\n"
                                           "pidfile %1/slapd.pid\n"
                                           "modulepath /usr/lib/ldap\n"
                                           "moduleload back_mdb\n"
                                           "moduleload ppolicy\n"
                                           "rootDSE %1/rootdse.ldif\n"
                                           "sizelimit %2\n"
                                           "TLSCACertificateFile %1/tls.pem\n"
                                           "TLSCertificateFile %1/tls.pem\n"
                                           "TLSCertificateKeyFile %1/tls.key\n"
                                           "database mdb\n"
                                           "maxsize 16777216\n"
                                           "suffix \"dc=zelo,dc=test\"\n"
                                           "rootdn \"cn=admin,dc=zelo,dc=test\"\n"
                                           "directory %1/db\n"
                                           "overlay ppolicy\n"
                                           "ppolicy_default \"cn=default,ou=Policies,dc=zelo,dc=test\"\n"
                                           "ppolicy_use_lockout\n"
                                           "access to attrs=userPassword by anonymous auth by * none\n"
                                           "access to * by * read\n")
                                .arg(dir)
                                .arg(SizeLimit)
                                .toUtf8();
    // The chain stops at the first failure, and the folder is checked first. The db directory is
    // made here because slapd does not create its own database directory.
    const bool ok = _dir.isValid() && QDir().mkpath(dir + QStringLiteral("/db"))
        && writeFile(dir + QStringLiteral("/zelo-ad.schema"), kSchema)
        && writeFile(dir + QStringLiteral("/slapd.conf"), conf)
        && writeFile(dir + QStringLiteral("/rootdse.ldif"), "dn:\nrootDomainNamingContext: dc=zelo,dc=test\n")
        && writeFile(dir + QStringLiteral("/directory.ldif"), directoryLdif())
        && writeFile(caFile(), server.certificatePem)
        && writeFile(dir + QStringLiteral("/tls.key"), server.key.toPem())
        && writeFile(foreignCaFile(), foreign.certificatePem);
    if (!ok)
        *error = QStringLiteral("cannot write the slapd configuration in ") + dir;
    return ok;
}

bool SlapdPeer::start(QString *error)
{
    if (!pickAddress(error) || !writeFiles(error))
        return false;
    const QString conf = _dir.filePath(QStringLiteral("slapd.conf"));

    // The data is loaded offline, before slapd opens the same database. Merged channels put what
    // slapadd prints to standard error into the message below.
    QProcess load;
    load.setProcessChannelMode(QProcess::MergedChannels);
    load.start(QStringLiteral("/usr/sbin/slapadd"),
        { QStringLiteral("-f"), conf, QStringLiteral("-l"),
            _dir.filePath(QStringLiteral("directory.ldif")) });
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    // A program that cannot be launched also ends up here, because waitForFinished() then returns
    // false.
    if (!load.waitForFinished(kToolTimeoutMs) || load.exitStatus() != QProcess::NormalExit
        || load.exitCode() != 0) {
        *error = QStringLiteral("slapadd failed: ") + QString::fromLocal8Bit(load.readAll());
        return false;
    }

    const QString host = _address.toString();
    QStringList urls = { QStringLiteral("ldap://%1:%2/").arg(host).arg(_plainPort) };
    if (_privileged)
        urls << QStringLiteral("ldap://%1:389/").arg(host) << QStringLiteral("ldaps://%1:636/").arg(host);
    _process = std::make_unique<QProcess>();
    _process->setProcessChannelMode(QProcess::MergedChannels);
    // -d keeps slapd in the foreground, so that it is this process and stops with it.
    _process->start(QStringLiteral("/usr/sbin/slapd"),
        { QStringLiteral("-f"), conf, QStringLiteral("-h"), urls.join(QLatin1Char(' ')), QStringLiteral("-d"),
            QStringLiteral("0") });
    if (!_process->waitForStarted(kToolTimeoutMs)) {
        *error = QStringLiteral("slapd did not start: ") + _process->errorString();
        return false;
    }
    // A failure here may leave slapd running; stop() or the destructor ends it.
    return waitUntilServing(error);
}

// Polls until a TCP connection succeeds, slapd exits or the deadline passes. No LDAP message is
// sent: an accepted connection is enough. An early exit is reported at once with slapd's output
// instead of after the full 15 seconds.
bool SlapdPeer::waitUntilServing(QString *error)
{
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (_process->state() == QProcess::NotRunning) {
            *error = QStringLiteral("slapd ended: ") + QString::fromLocal8Bit(_process->readAll());
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(_address, quint16(_plainPort));
        if (probe.waitForConnected(200)) {
            // The privileged listeners open together with the plain one.
            return true;
        }
        // Paces the retries when the connection is refused at once. It also lets QProcess collect
        // output and notice that slapd has ended, which state() would otherwise miss because no
        // event loop runs here.
        _process->waitForReadyRead(100);
    }
    *error = QStringLiteral("slapd did not answer in time: ") + QString::fromLocal8Bit(_process->readAll());
    return false;
}

// Asks slapd to end, gives it five seconds to close its database, then kills it. Once the pointer
// is reset a second call does nothing, so the destructor may follow an explicit stop().
void SlapdPeer::stop()
{
    if (!_process)
        return;
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        if (!_process->waitForFinished(5000)) {
            _process->kill();
            _process->waitForFinished(5000);
        }
    }
    _process.reset();
}
