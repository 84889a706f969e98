#include "depotmainwindow.h"

#include "localUpgradeServer/communication/cupgradecommandclient.h"
#include "localUpgradeServer/communication/httplistener.h"
#include "localUpgradeServer/communication/requestmapper.h"
#include "localUpgradeServer/communication/upgradetiming.h"
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradefolder.h"
#include "platform/quitsignals.h"
#include "platform/resourcelimits.h"
#include "platform/singleinstanceguard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

// Test runs only: waits of seconds instead of minutes, so a simulated fleet finishes quickly.
constexpr const char *ShortWaitsVariable = "ZELO_DEPOT_SHORT_WAITS";
// Test runs only: the port tried after the configured one, so parallel runs never meet on 8081.
constexpr const char *FallbackPortVariable = "ZELO_DEPOT_FALLBACK_PORT";
constexpr int DefaultFallbackPort = 8081;

UpgradeTiming workerTiming()
{
    return qEnvironmentVariable(ShortWaitsVariable) == QLatin1String("1") ? UpgradeTiming::shortWaits()
                                                                            : UpgradeTiming();
}

int fallbackPort()
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue(FallbackPortVariable, &ok);
    return ok && port > 0 && port <= 65535 ? port : DefaultFallbackPort;
}

// What serves the task API; kept until the process ends.
struct TaskApi
{
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<RequestMapper> mapper;
    std::unique_ptr<HttpListener> listener;
};

// Binds the task API: the configured port first, then the fallback port (one higher when that is
// the configured one), then one higher after every port that is in use. Each candidate is written
// to the settings file before it is tried, so the file always names the port that is finally
// bound; ZeloDesk reads it there. Any other failure (no usable key or certificate, a host that is
// not an address) would fail on every port alike: it ends the search at once. Empty when nothing
// binds, and then the file holds the port it held before.
std::unique_ptr<TaskApi> bindTaskApi(LocalUpgradeServer::MySetting &setting, CUpgradeHandler *handler)
{
    using LocalUpgradeServer::MySetting;
    const QString configured = setting.get(MySetting::port, QString::number(DefaultFallbackPort));
    const int firstPort = configured.toInt();
    int candidate = fallbackPort();
    bool fallbackTried = false;
    bool rewritten = false;
    const auto giveUp = [&](const QString &reason) {
        qCritical().noquote() << "main the task API does not start:" << reason;
        if (rewritten)
            setting.set(MySetting::port, configured);
        return nullptr;
    };
    for (;;) {
        auto api = std::make_unique<TaskApi>();
        api->settings = setting.getGroup(MySetting::listener);
        api->mapper = std::make_unique<RequestMapper>(handler);
        api->listener = std::make_unique<HttpListener>(api->settings.get(), api->mapper.get());
        if (api->listener->isListening()) {
            // Port 0 (or none) lets the system choose; ZeloDesk finds the API only by the file.
            const QString bound = QString::number(api->listener->serverPort());
            if (setting.get(MySetting::port, QString()).trimmed() != bound)
                setting.set(MySetting::port, bound);
            return api;
        }
        if (!api->listener->isPortInUse())
            return giveUp(api->listener->errorString() + QStringLiteral("; check the [listener] group of ")
                + api->settings->fileName());
        // The listener goes before the router it calls.
        api->listener.reset();
        if (fallbackTried) {
            ++candidate;
        } else {
            fallbackTried = true;
            if (firstPort == candidate)
                ++candidate;
        }
        if (candidate > 65535)
            return giveUp(QStringLiteral("no port up to 65535 can be bound"));
        setting.set(MySetting::port, QString::number(candidate));
        rewritten = true;
    }
}

// A settings file Qt cannot read as INI yields no listener settings and takes no access
// settings, so nothing could be served from it: it is kept aside as a damaged task store is, and
// the program starts on a new one. False when it cannot be moved.
bool keepUnreadableSettingsAside(const QString &path)
{
    if (!QFileInfo(path).isFile() || QSettings(path, QSettings::IniFormat).status() != QSettings::FormatError)
        return true;
    const QString kept = LocalUpgradeFolder::keepDamagedFile(path);
    if (kept.isEmpty()) {
        qCritical().noquote() << "main the task API does not start: the settings file" << path
                              << "cannot be read and cannot be moved aside";
        return false;
    }
    qWarning().noquote() << "main the settings file" << path << "cannot be read; it was kept as" << kept
                         << "and a new one is made";
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const long openFileLimit = Platform::raiseOpenFileLimit();
    QApplication app(argc, argv);
    // The main window ends the program when it is closed, shown or hidden; no other window
    // (the tray menu among them) does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Ended by the session or by another program, it quits as from its own Exit.
    Platform::quitOnTerminationSignals(&app);
    qDebug() << "main open file limit =" << openFileLimit;

    SingleInstanceGuard guard;
    if (guard.isRunning()) {
        qDebug() << "main run exit";
        return 0;
    }

    if (!keepUnreadableSettingsAside(LocalUpgradeFolder::settingsFilePath()))
        return 1;
    LocalUpgradeServer::MySetting *setting = LocalUpgradeServer::MySetting::getInstance();
    // The workers' factory outlives the handler, which is shut down but never destroyed.
    static CUpgradeCommandClientFactory factory(workerTiming());
    CUpgradeHandler::setProgramWorkerFactory(&factory);
    // The task API lets in only what the shared settings file names, so the file must name
    // something before the first request can come; ZeloDesk reads the same values there.
    if (!LocalUpgradeAccess::ensure(setting->settingsFilePath()).isComplete()) {
        qCritical().noquote() << "main the task API does not start: no access settings can be written to"
                              << setting->settingsFilePath();
        return 1;
    }
    // The handler restores the stored tasks before the first request can ask for them.
    CUpgradeHandler *handler = CUpgradeHandler::getInstance();

    std::unique_ptr<TaskApi> api = bindTaskApi(*setting, handler);
    if (!api)
        return 1;
    qDebug() << "https server start";
    qDebug().noquote() << "main task API on port" << api->listener->serverPort();

    int exitCode = 0;
    {
        MainWindow window;
        window.hide();
        exitCode = QApplication::exec();
    }
    // A clean quit: no new work, then the workers' reports already sent reach the handler, which
    // writes every change to its store before it ends; what ended stays ended after a restart.
    api.reset();
    QCoreApplication::sendPostedEvents(handler);
    handler->shutDown();
    return exitCode;
}
