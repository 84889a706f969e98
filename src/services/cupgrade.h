#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "services/cupgradecontroller.h"

class QWidget;
class UpgradeDialog;

// The GUI-thread front of the self-update. It owns the controller and the worker thread it
// lives in, starts checks, turns the controller's state codes into feedback for the user, opens
// the one upgrade dialog at a time, and relays the request to close the program, which waits
// for the user to close a manual-install message first. Everything here runs in the GUI thread;
// the controller is reached only by queued calls, apart from its two calls made while it is idle.
class CUpgrade final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUpgrade)

public:
    static CUpgrade *getInstance();

    explicit CUpgrade(const CUpgradeController::Options &options = CUpgradeController::Options(),
                      QObject *parent = nullptr);
    ~CUpgrade() override;

    // Starts a check of version ("v1.2.3") against the production or staging servers; −1 while
    // the controller is busy, then nothing is sent.
    int checkUpgrade(const QString &version, bool staging);
    // Runs the dialog modally over parent with the version found; nothing while one is open.
    void showUpgradeDialog(QWidget *parent);

    UpgradeDialog *dialog() const;
    CUpgradeController *controller() const;

Q_SIGNALS:
    void sigUpgradeAvailable();
    void sigCloseMainApp(int delayMs);

public Q_SLOTS:
    void onUpgradeState(int state);

private:
    struct _Private;

    void _showFailure(const QString &text);
    // A failure after the dialog has closed, shown on its own.
    void _showInstallFailure(const QString &text);
    void _onManualInstall(const QString &text);
    void _onCloseMainApp(int delayMs);

    std::unique_ptr<_Private> d;
};
