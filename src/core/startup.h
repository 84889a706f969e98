#pragma once

#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QWidget;
class LoginHandler;
class SingleInstanceGuard;

// What later parts of the program plug into start-up. An empty seam means that part is not built
// in: without a login dialog a configured login gate ends the run (nobody signs in unchecked),
// without a main window the run ends once every other step is done.
struct StartupSeams
{
    // The program's login handler; never null once supplied.
    std::function<LoginHandler *()> defaultLoginHandler;
    // Runs the start-up login dialog modally with that handler and no parent and returns its
    // result: 0 when nobody signed in.
    std::function<int(LoginHandler *)> runLoginDialog;
    // Builds the main window with no parent; start-up shows it and runs the event loop.
    std::function<std::unique_ptr<QWidget>()> createMainWindow;
    // Starts the program's worker threads (the routine handlers) once this is the running
    // instance and the log is set up; stopBackground ends them on the way out, after the main
    // window is gone and before the application object goes.
    std::function<void()> startBackground;
    std::function<void()> stopBackground;
};

// The main program's start-up and shutdown, step by step: the 3000 ms wait (skipped when
// ZELO_SKIP_STARTUP_WAIT is 1), the application object, old logs and the log handler, the
// single-instance check, font, style, style sheet, language, login gate, main window and event
// loop. Runs on the thread that calls run; its result is the process exit code.
class Startup final
{
public:
    static constexpr int kStartupWaitMs = 3000;
    static constexpr int kActivationTimeoutMs = 5000;
    static inline const QString kActivationMessage = QStringLiteral("activateWindow");

    explicit Startup(StartupSeams seams);
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    void setActivationTimeout(int ms) { _activationTimeoutMs = ms; }

    int run(int &argc, char **argv);

    // Ends the event loop and starts this executable anew with the same arguments. The guard is
    // given up first, so the new process becomes the running instance even while this one is
    // still shutting down.
    static void restartProgram();
    // Takes group and other access away from the settings file, the data folder and the log
    // folder where an earlier run or a loose umask left them open, logging each; the count.
    static int tightenPrivateFiles();

    // The language id LanguageID selects: empty or -1 mean English and store "5"; other text that
    // is not a number means 0.
    static int languageIdFromSettings();

    // True when EnableAdCert or EnableBackendServer is exactly "True".
    static bool loginGateOn();

    // Brings window to the front, also from a minimised state.
    static void activateWindow(QWidget *window);

    // The program's font, style and application style sheet, which every form is laid out with;
    // a test that judges a form's sizes lays it out with the same.
    static void applyLook(QApplication &app);

private:
    static void _applyLookAndFeel(QApplication &app);
    static void _loadStyleSheet(QApplication &app);

    StartupSeams _seams;
    int _activationTimeoutMs = kActivationTimeoutMs;
};
