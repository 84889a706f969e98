/*
 * Takes the program from process entry to its exit code. A second instance only passes an
 * activation message to the first and ends; the first starts the background work, loads the
 * language, passes the login gate and shows the main window. Stored settings choose the language
 * and the gate, while the seams supply the login, window and worker parts. run() publishes its
 * instance guard in g_guard, through which restartProgram gives it up.
 */
#include "core/startup.h"

#include "core/languages.h"
#include "core/logfiles.h"
#include "core/mysetting.h"
#include "platform/environment.h"
#include "platform/privatefiles.h"
#include "platform/resourcelimits.h"
#include "platform/singleinstanceguard.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QThread>
#include <QWidget>

namespace {

constexpr int kEnglish = 5;

// The guard of the run in progress, for restartProgram.
QPointer<SingleInstanceGuard> g_guard;

bool skipStartupWait()
{
    return qEnvironmentVariable("ZELO_SKIP_STARTUP_WAIT") == QLatin1String("1");
}

} // namespace

Startup::Startup(StartupSeams seams)
    : _seams(std::move(seams))
{
}

Startup::~Startup() = default;

int Startup::run(int &argc, char **argv)
{
    // A restarted process waits here, so the one it replaces has time to end.
    if (!skipStartupWait())
        QThread::msleep(kStartupWaitMs);

    // The result is kept in a variable because the log handler that should receive it is set up
    // only further down.
    const long openFileLimit = Platform::raiseOpenFileLimit();
    QApplication app(argc, argv);

    deleteOldLogFiles();
    setupLogHandler();
    qDebug() << "main open file limit =" << openFileLimit;
    // Runs after setupLogHandler so that its messages reach the log handler.
    tightenPrivateFiles();

    // Declared after app, so it is destroyed before the application object.
    SingleInstanceGuard guard;
    if (guard.isRunning()) {
        const bool delivered = guard.sendMessage(kActivationMessage, _activationTimeoutMs);
        qDebug() << "main another instance is running, activation message delivered:" << delivered;
        return delivered ? 0 : 1;
    }
    // The QPointer clears itself when guard goes out of scope, so restartProgram never sees a
    // dangling pointer.
    g_guard = &guard;

    if (_seams.startBackground)
        _seams.startBackground();
    // Every way out from here ends the worker threads while the application object still exists.
    struct BackgroundStop
    {
        // A reference to the seam, not a copy, so this Startup must outlive run(). Locals are
        // destroyed in reverse order: the window declared below goes first, then this stops the
        // workers, then guard and app go.
        const std::function<void()> &stop;
        ~BackgroundStop()
        {
            if (stop)
                stop();
        }
    } backgroundStop{_seams.stopBackground};

    // Qt 6 converts 8-bit text, translations and the locale as UTF-8 already: no codec step.
    applyLook(app);

    const int languageId = languageIdFromSettings();
    qDebug().noquote() << QStringLiteral("language ID = ") + QString::number(languageId);
    Languages::getInstance()->load(languageId);

    // OpenSSL is linked when the program is built; there are no libraries to load by name.

    if (loginGateOn()) {
        // Both seams are checked before either is called, since calling an empty std::function
        // throws.
        if (!_seams.defaultLoginHandler || !_seams.runLoginDialog) {
            qWarning() << "main a login is configured but no login dialog is built in";
            return 0;
        }
        if (_seams.runLoginDialog(_seams.defaultLoginHandler()) == 0)
            return 0;
    }

    std::unique_ptr<QWidget> window = _seams.createMainWindow ? _seams.createMainWindow() : nullptr;
    if (!window) {
        qDebug() << "main no main window is built in";
        return 0;
    }
    QWidget *const shown = window.get();
    // With the window as context object, the connection ends when the window is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(&guard, &SingleInstanceGuard::messageReceived, shown, [shown] { activateWindow(shown); });
    window->setVisible(true);

    const int exitCode = QApplication::exec();
    // Destroyed before the return triggers backgroundStop, so the window's destructor runs before
    // the workers are told to stop.
    window.reset();
    return exitCode;
}

void Startup::restartProgram()
{
    if (g_guard)
        g_guard->close();
    QCoreApplication::quit();
    // quit() only tells the event loop to exit, so this line still runs. mid(1) drops the program
    // path, which startDetached supplies itself: arguments "app", "-x" pass on just "-x".
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

int Startup::languageIdFromSettings()
{
    MySetting *settings = MySetting::getInstance();
    const QString stored = settings->get(QStringLiteral("LanguageID"), QString());
    if (!stored.isEmpty()) {
        const int id = stored.toInt(); // text that is not a number gives 0
        // "7" selects 7 and "abc" selects 0, while "-1" falls through to the default below.
        if (id != -1)
            return id;
    }
    settings->set(QStringLiteral("LanguageID"), QString::number(kEnglish));
    return kEnglish;
}

// The comparison is case-sensitive, so "true" leaves the gate off; a missing setting reads as
// "False".
bool Startup::loginGateOn()
{
    MySetting *settings = MySetting::getInstance();
    const QString off = QStringLiteral("False");
    return settings->get(QStringLiteral("EnableAdCert"), off) == QLatin1String("True")
        || settings->get(QStringLiteral("EnableBackendServer"), off) == QLatin1String("True");
}

void Startup::activateWindow(QWidget *window)
{
    // Minimising first makes the window manager hand the restored window the focus.
    const Qt::WindowStates previous = window->windowState();
    window->showMinimized();
    window->setWindowState((previous & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->showNormal();
    window->setVisible(true);
    window->raise();
    window->activateWindow();
}

void Startup::applyLook(QApplication &app)
{
    _applyLookAndFeel(app);
    _loadStyleSheet(app);
}

void Startup::_applyLookAndFeel(QApplication &app)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(12);
    QApplication::setFont(font);

    // Qt 6 has no "cleanlooks"; the platform's default style then stays.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("cleanlooks")))
        QApplication::setStyle(style);
    // Read after the style is chosen, so that the palette belongs to the style in force.
    QApplication::setPalette(app.style()->standardPalette());
}

void Startup::_loadStyleSheet(QApplication &app)
{
    QFile file(QStringLiteral(":/style.qss"));
    // If the resource cannot be opened, the application keeps its current style sheet and start-up
    // goes on.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    app.setStyleSheet(stream.readAll());
}

// Counts just the paths for which tightenToOwner returns true, so the result lies between 0 and 3.
int Startup::tightenPrivateFiles()
{
    int tightened = 0;
    const QString paths[] = {MySetting::getInstance()->settingsFilePath(), Platform::publicFolder(),
                             LogFiles::logFolder()};
    for (const QString &path : paths) {
        if (Platform::tightenToOwner(path)) {
            ++tightened;
            qInfo() << "Startup: made owner-only" << path;
        }
    }
    return tightened;
}
