// zelo-simupdate: plays the update server on a loopback address so that the self-update can be
// tried in the running program. It prints the settings that point ZeloDesk at it (all base
// addresses and the CA file holding its certificate, made at start) and runs until interrupted.

#include "peers/update/simulatedupdateserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

// The settings of ZeloDesk's base addresses, every region, environment and address form.
const char *const BaseKeys[] = {
    "UpgradeServerUrl",   "UpgradeServerIp",   "UpgradeServerStagingUrl",   "UpgradeServerStagingIp",
    "UpgradeServerCnUrl", "UpgradeServerCnIp", "UpgradeServerCnStagingUrl", "UpgradeServerCnStagingIp",
};

} // namespace

// Returns 2 when the address or the installer file given is unusable and 1 when listening or
// writing the certificate fails. The settings are printed only after both have worked, so whoever
// reads them finds a listening server and a complete CA file.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelo-simupdate"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays the self-update server on a loopback address."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Where to listen, in 127.0.0.0/8."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The port; 0 takes a free one."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption installer(QStringLiteral("installer"),
                                       QStringLiteral("The file to offer; 256 KiB of random bytes when not given."),
                                       QStringLiteral("file"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("The installer's name (AppName)."),
                                  QStringLiteral("name"), QStringLiteral("ZeloDeskSetup.exe"));
    const QCommandLineOption version(QStringLiteral("offer"), QStringLiteral("The version offered."),
                                     QStringLiteral("version"), QStringLiteral("3.4.0.500"));
    const QCommandLineOption id(QStringLiteral("id"), QStringLiteral("The Info_id of the offer."), QStringLiteral("n"),
                                QStringLiteral("7"));
    const QCommandLineOption none(QStringLiteral("none"), QStringLiteral("Offer no newer version."));
    const QCommandLineOption caOut(QStringLiteral("ca-out"), QStringLiteral("Where to write the certificate."),
                                   QStringLiteral("file"),
                                   QDir::temp().filePath(QStringLiteral("zelo-simupdate-ca.pem")));
    parser.addOptions({address, port, installer, name, version, id, none, caOut});
    // process() ends the program by itself for --help and for an unknown option, so the code below
    // runs only with options that parsed.
    parser.process(app);

    // The stream flushes when it is destroyed, so the messages written before a return need no
    // explicit flush.
    QTextStream err(stderr);
    const QHostAddress host(parser.value(address));
    if ((host.toIPv4Address() >> 24) != 127) {
        err << "zelo-simupdate: --address must be a loopback address\n";
        return 2;
    }
    QByteArray body;
    if (parser.isSet(installer)) {
        QFile file(parser.value(installer));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "zelo-simupdate: cannot read " << file.fileName() << '\n';
            return 2;
        }
        body = file.readAll();
    } else {
        // The 262144 bytes are filled as 65536 words of 32 bits. The size must stay a multiple of
        // 4, or the last bytes would be left uninitialised.
        body.resize(256 * 1024);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(body.data()), body.size() / 4);
    }

    SimulatedUpdateServer server(host);
    if (!server.listen(quint16(parser.value(port).toUInt()))) {
        err << "zelo-simupdate: cannot listen on " << host.toString() << ':' << parser.value(port) << '\n';
        return 1;
    }
    // An id of 0 stands for "no newer version"; the version, name and body are handed over even
    // then.
    server.offer(parser.isSet(none) ? 0 : parser.value(id).toInt(), parser.value(version), parser.value(name), body);
    QFile ca(parser.value(caOut));
    // A write cut short counts as a failure too, since part of a PEM text would be useless as a CA
    // file.
    if (!ca.open(QIODevice::WriteOnly | QIODevice::Truncate) || ca.write(server.certificatePem()) != server.certificatePem().size()) {
        err << "zelo-simupdate: cannot write " << ca.fileName() << '\n';
        return 1;
    }
    // Closing flushes the file's buffer, so the certificate is on disk before its path is printed
    // and while the event loop runs.
    ca.close();

    QTextStream out(stdout);
    // baseUrl() is asked only after listen(), because with port 0 the real port is not known
    // earlier. Qt::endl also flushes, so the text appears at once even through a pipe.
    out << "zelo-simupdate: serving " << body.size() << " bytes at " << server.baseUrl() << Qt::endl;
    out << "Put these lines into ZDK_PUBLIC.ini in the public folder, then start ZeloDesk:" << Qt::endl;
    for (const char *key : BaseKeys)
        out << key << '=' << server.baseUrl() << '\n';
    // The path is made absolute because a relative --ca-out would mean another file to a program
    // started in a different directory. This flush also brings out the key lines above.
    out << "UpgradeServerCaFile=" << QFileInfo(ca).absoluteFilePath() << Qt::endl;
    // The lambda holds references to locals of main(), which live until exec() returns.
    // constLast() needs a non-empty list, so the server has to record a target before it emits the
    // signal.
    QObject::connect(&server, &SimulatedUpdateServer::requestReceived, &app, [&] {
        out << "zelo-simupdate: " << server.targets().constLast() << Qt::endl;
    });
    return app.exec();
}
