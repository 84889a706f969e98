// zelo-simdevice: plays one or many devices of a chosen model and firmware on loopback
// addresses, for manual runs and benchmarks. Runs until SIGINT or SIGTERM.

#include "peers/device/simulateddevicefleet.h"
#include "peers/device/simulateddevicerestapi.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Read end first, write end second. They sit at file scope because a signal handler receives
// nothing but the signal number; both are -1 until main creates the pipe.
int s_signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls and memory allocation are not allowed, so it does no more
// than write one byte. The notifier in main picks the byte up and does the real work in the event
// loop.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_signalPipe[1], &byte, 1);
}

// Every device holds several sockets.
void raiseDescriptorLimit()
{
    rlimit limit {};
    // A process may raise its soft limit up to the hard one without extra rights. A failure here
    // is ignored and the program goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Creates the target's parent folders, then writes the document in one go. On failure it returns
// false with a message in error for main to print; on success error is left as it was.
bool writeDeviceList(const QString &path, const QByteArray &document, QString &error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = QStringLiteral("cannot make the folder of ") + path;
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves an existing list at this path as it was.
    QSaveFile file(path);
    // The order matters: commit is reached only after the file opened and the full byte count was
    // written, so a short write never replaces the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit()) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace

// Works in phases: parse and check the options, set up signal handling, start the fleet, apply the
// extras that need running devices, then sit in the event loop until a signal. It returns 2 for
// arguments it rejects itself and 1 when the pipe, the fleet or the device list fails.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelo-simdevice"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays simulated devices on loopback addresses. Out of the box each device answers like a "
                       "healthy one: it completes the crypto session it asks for, has no password, takes "
                       "on-premises upgrades, can join hub sessions and offers every page's features (see "
                       "--features)."));
    parser.addHelpOption();
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("How many devices."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption first(QStringLiteral("first"), QStringLiteral("The first address, in 127.0.0.0/8."),
                                   QStringLiteral("address"), QStringLiteral("127.0.1.1"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("The model name the devices report."),
                                   QStringLiteral("name"), QStringLiteral("ZeloBeam-ZB-B8"));
    const QCommandLineOption firmware(QStringLiteral("firmware"), QStringLiteral("The app version the devices report."),
                                      QStringLiteral("version"), QStringLiteral("3.1.0"));
    const QCommandLineOption key(QStringLiteral("session-key"),
                                 QStringLiteral("The base key text the devices complete their crypto sessions with; by "
                                                "default each device's own id, the key the console uses. Any other "
                                                "key leaves every session negotiating."),
                                 QStringLiteral("text"));
    const QCommandLineOption plain(QStringLiteral("plain"),
                                   QStringLiteral("The devices ask for no crypto session and take every request plain."));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("One password for every device: its settings lock and the password "
                                                     "its upgrade service checks. None when not given."),
                                      QStringLiteral("text"));
    const QCommandLineOption noUpgradeService(QStringLiteral("no-upgrade-service"),
                                              QStringLiteral("No upgrade web service (HTTPS, port %1 of each device's "
                                                             "address), which on-premises upgrades need.")
                                                  .arg(SimulatedDevice::UpgradeServicePort));
    const QCommandLineOption restPort(QStringLiteral("rest-port"),
                                      QStringLiteral("Serve the HTTPS REST API on this port of each device's address: "
                                                     "%1 or 9440, the one the console uses for the model. With "
                                                     "--password every request but the login needs its token.")
                                          .arg(SimulatedDeviceRestApi::DefaultPort),
                                      QStringLiteral("port"));
    const QCommandLineOption wifiSecurity(
        QStringLiteral("wifi-security"),
        QStringLiteral("The devices report their Wi-Fi network's security in their network answers, in the "
                       "firmware's codes: 0 open, 1 WEP, 2 WPA/WPA2, 3 802.1x. Not reported when not given."),
        QStringLiteral("code"));
    const QCommandLineOption noHubs(QStringLiteral("no-hubs"),
                                    QStringLiteral("The devices take no part in hubs and run no data channel (ports "
                                                   "20131, 20132, 20194 and 20110 of each device's address)."));
    // Taken from the fleet's own table, so the help text and the error message for an unknown name
    // follow it when a feature is added.
    QStringList featureNames;
    for (int feature = 0; feature < SimulatedDeviceFleet::FeatureCount; ++feature)
        featureNames << SimulatedDeviceFleet::featureName(feature);
    const QCommandLineOption features(
        QStringLiteral("features"),
        QStringLiteral("What the devices' feature lists offer to the console's pages, comma-separated: %1; "
                       "\"all\" (the default) or \"none\". announcements: the announcements page; credentials: "
                       "the moderator and RFID login lists; signage: the settings page's signage entry; audio: "
                       "the audio tab (output and sample rate); home-screen: home-screen layout and backgrounds "
                       "on the settings page. The house button opens the signage page on firmware that plays "
                       "signage (the default model and firmware) and the home-screen page on other firmware, for "
                       "example --model ZeloBeam-ZB-P71 --firmware 3.2.1.")
            .arg(featureNames.join(QStringLiteral(", "))),
        QStringLiteral("list"), QStringLiteral("all"));
    const QCommandLineOption progressPort(QStringLiteral("progress-port"), QStringLiteral("Where the program hears upgrade progress."),
                                          QStringLiteral("port"), QString::number(SimulatedDevice::DefaultProgressPort));
    const QCommandLineOption perThread(QStringLiteral("per-thread"), QStringLiteral("Devices per worker thread."),
                                       QStringLiteral("n"), QStringLiteral("256"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print every address."));
    const QCommandLineOption reportTo(QStringLiteral("report-to"),
                                      QStringLiteral("Send status reports to this port of 127.0.0.1."), QStringLiteral("port"));
    const QCommandLineOption reportEvery(QStringLiteral("report-every"),
                                         QStringLiteral("Milliseconds between two reports; 0 sends one."),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption writeList(QStringLiteral("write-list"),
                                       QStringLiteral("Write the devices' addresses and names as a device list the "
                                                      "console imports."),
                                       QStringLiteral("file"));
    parser.addOptions({count, first, model, firmware, key, plain, password, noUpgradeService, restPort, wifiSecurity,
                       noHubs, features, progressPort, perThread, list, reportTo, reportEvery, writeList});
    // Handles --help and unknown options itself by printing and ending the process, so the code
    // below sees only options that were declared above.
    parser.process(app);

    SimulatedDeviceFleet::Options options;
    // Text that is not a number turns into 0, which the check on count further down rejects.
    options.count = parser.value(count).toInt();
    options.first = QHostAddress(parser.value(first));
    options.model = parser.value(model);
    options.firmware = parser.value(firmware);
    options.sessionKeyText = parser.value(key);
    options.plain = parser.isSet(plain);
    options.devicePassword = parser.value(password);
    // With --no-upgrade-service the field is not touched and keeps the default of Options.
    if (!parser.isSet(noUpgradeService))
        options.upgradeServicePort = SimulatedDevice::UpgradeServicePort;
    // The option has no default value, so leaving it out gives an empty text and port 0.
    options.restApiPort = quint16(parser.value(restPort).toUInt());
    options.hubs = !parser.isSet(noHubs);
    QTextStream err(stderr);
    const QString featureList = parser.value(features).trimmed();
    // "all" and "none" count only when they are the entire value. In "all,audio" the word is
    // looked up as a feature name like the others.
    if (featureList == QLatin1String("all")) {
        for (int feature = 0; feature < SimulatedDeviceFleet::FeatureCount; ++feature)
            options.features << feature;
    } else if (featureList != QLatin1String("none")) {
        // Empty parts are skipped and names trimmed, so "audio, signage," yields audio and
        // signage.
        for (const QString &name : featureList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int feature = SimulatedDeviceFleet::featureFromName(name.trimmed());
            // An unknown name ends the program before any device has started, rather than running
            // a fleet without the feature asked for.
            if (feature < 0) {
                err << "zelo-simdevice: --features knows " << featureNames.join(QStringLiteral(", "))
                    << ", all and none, not " << name.trimmed() << '\n';
                return 2;
            }
            options.features << feature;
        }
    }
    options.progressPort = quint16(parser.value(progressPort).toUInt());
    options.devicesPerThread = parser.value(perThread).toInt();
    if (options.count < 1 || (options.first.toIPv4Address() >> 24) != 127) {
        err << "zelo-simdevice: --count must be positive and --first a loopback address\n";
        return 2;
    }

    // Must come before the fleet starts, since its sockets count against the limit.
    raiseDescriptorLimit();
    // The pipe has to exist before the handlers are installed, because onSignal writes to it.
    if (::pipe(s_signalPipe) != 0)
        return 1;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Turns the byte from onSignal into an ordinary quit. A signal that arrives while the fleet is
    // still starting is not lost: its byte waits in the pipe and ends the program once the event
    // loop runs.
    QSocketNotifier stopper(s_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopper, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    SimulatedDeviceFleet fleet;
    // Only a result of 0 is treated as failure. The line printed below gives the number that start
    // returned, not the number asked for.
    const int started = fleet.start(options);
    QTextStream out(stdout);
    if (started == 0) {
        err << "zelo-simdevice: no device could start\n";
        return 1;
    }
    const QList<QHostAddress> addresses = fleet.addresses();
    // Qt::endl flushes, so a script reading this output through a pipe sees the line at once
    // instead of when the buffer fills.
    out << "zelo-simdevice: " << started << " devices from " << addresses.first().toString() << " to "
        << addresses.last().toString() << Qt::endl;
    if (parser.isSet(list)) {
        // Lines end in a plain newline and are flushed once after the loop, which avoids a write
        // per address with a large fleet.
        for (const QHostAddress &address : addresses)
            out << address.toString() << '\n';
        out.flush();
    }
    if (parser.isSet(writeList)) {
        // Made absolute so that the messages name the full location, whatever folder the program
        // was started in.
        const QString path = QFileInfo(parser.value(writeList)).absoluteFilePath();
        QString error;
        if (!writeDeviceList(path, fleet.deviceListDocument(), error)) {
            err << "zelo-simdevice: " << error << Qt::endl;
            // The devices are already running here, so this early exit stops them just as the
            // normal end does.
            fleet.stop();
            return 1;
        }
        out << "zelo-simdevice: device list written to " << path << Qt::endl;
    }
    // Set on the running devices, as this value goes into each device's state and not through the
    // start options. Without the option that state is left alone.
    if (parser.isSet(wifiSecurity)) {
        const int code = parser.value(wifiSecurity).toInt();
        fleet.forEachDevice([code](SimulatedDevice &device) { device.state().reportedWifiSecurity = code; });
    }
    if (parser.isSet(reportTo)) {
        const quint16 port = quint16(parser.value(reportTo).toUInt());
        const int every = parser.value(reportEvery).toInt();
        const QHostAddress host(QStringLiteral("127.0.0.1"));
        fleet.forEachDevice([&](SimulatedDevice &device) {
            // With --report-every 0, the default, each device sends a single report; with 5000 it
            // repeats them every five seconds.
            if (every > 0)
                device.startStatusReports(host, port, every);
            else
                device.sendStatusReport(host, port);
        });
        out << "zelo-simdevice: status reports to 127.0.0.1:" << port << Qt::endl;
    }
    // Blocks here until a signal byte triggers quit; the fleet is stopped only afterwards, while
    // the application object still exists.
    const int result = app.exec();
    fleet.stop();
    return result;
}
