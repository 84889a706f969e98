#pragma once

#include "command/legacy/homescreenbackgroundupload.h"
#include "command/sequence/sequencedelegate.h"
#include "devicemanager/devicepasswordprompter.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicerestapi.h"
#include "peers/device/simulateddownloadserver.h"
#include "support/testdevicemanager.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <vector>

class SequentialOperation;

// Answers the group password prompt as scripted and counts the prompts; installed for its
// lifetime.
class ScriptedPrompter final : public DevicePasswordPrompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;
    Q_DISABLE_COPY_MOVE(ScriptedPrompter)

    Prompt *createPasswordPrompt(const QString &title) override;
    void showWarning(const QString &, const QString &) override { }

    bool accept = false;
    QString password;
    int prompts = 0;
};

// A background carrier that never finishes, so a job stays where the test put it.
class StuckUpload final : public HomeScreenBackgroundUpload {
public:
    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &) override { ++uploads; }
    void resetHomeScreenBackground() override { ++uploads; }
    void cancelHomeScreenBackground() override { }
    bool isHomeScreenBackgroundRunning() const override { return false; }
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override
    {
        _validator.reset(delegate);
    }

    int uploads = 0;

private:
    std::unique_ptr<CmdValidator::ValidatorDelegate> _validator;
};

// A queued job that stays in whatever state the test puts it, so counts can be read without
// uploads.
class StandingJob final : public _SequenceDelegate {
public:
    using _SequenceDelegate::_SequenceDelegate;
    Operation operation() const override;
    bool isRunning() const override { return _started && _state == e_Running; }
    int start() override;
    int cancel() override;
    void stand(int state, bool pending, double progress = 0.0);

protected:
    double progressFromText(const QString &, bool *ok) const override;

private:
    bool _started = false;
};

// Several simulated devices, each with its legacy service and data channel on its own loopback
// address and its own device ID, and the program's devices for them under one manager.
struct ContentFleet {
    static constexpr int Timeout = 15000;

    TestDeviceManager manager;
    std::vector<std::unique_ptr<SimulatedDevice>> peers;
    std::vector<std::unique_ptr<SimulatedDataChannel>> channels;
    // The devices' HTTPS APIs, when they prefer their RESTful handler.
    std::vector<std::unique_ptr<SimulatedDeviceRestApi>> apis;
    QList<Device *> devices;

    // Once per test program: short routine periods.
    static void setUpRoutineTiming();
    // Starts count devices with that settings password and waits until each knows it. With
    // restful, the devices prefer their RESTful handler (the password must not be empty): a type
    // and firmware that allow the HTTPS API, which each peer serves too.
    bool start(int count, const QString &password, bool restful = false);
    QString id(int i) const;
    void supportCustomBackgrounds(int i);
    // Device i takes custom backgrounds over its plain download service, which the returned
    // server plays on the device's own address; null when it does not listen.
    std::unique_ptr<SimulatedDownloadServer> serveBackgrounds(int i);
    // Background uploads of device i go nowhere and never end.
    std::shared_ptr<StuckUpload> stickBackgroundUploads(int i);
    // A standing job of device i registered with the queue; null when the queue refused it.
    QSharedPointer<StandingJob> standingJob(int i, SequentialOperation *queue);
};
