#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include "devopt/optioncatalogue.h"
#include "dialogs/resetdevicescheculesetting.h"
#include "dialogs/setsettingsprotection.h"
#include "dialogs/uploadconfigconfirm.h"
#include "dialogs/wificonnecttoindependentui.h"
#include "dialogs/wificonnecttoui.h"
#include "pages/devicesettings/devicesetting.h"
#include "pages/devicesettings/devicesettingdialogprovider.h"
#include "support/settingspeer.h"
#include "support/testdevicemanager.h"

// The settings page loaded for a simulated device, and a script that answers the page's modal
// dialogs as the user would.

namespace SettingsPeer {

// A gateway firmware that has every setting of the topics.
inline const QString PageModel = QStringLiteral("ZeloBeam-ZB-B8");
inline const QString PageFirmware = QStringLiteral("2.7.5");

// Answers the modal dialogs the page runs, in order: each step gets the dialog or message box
// that became the active modal widget, by its class name in seen. A modal with no step left is
// rejected, so a test that meets one more dialog than it expects fails instead of hanging.
class ModalScript final : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    ModalScript()
    {
        _timer.setInterval(5);
        QObject::connect(&_timer, &QTimer::timeout, this, [this] { tick(); });
        _timer.start();
    }
    ModalScript &then(Step step)
    {
        _steps.append(std::move(step));
        return *this;
    }
    bool done() const { return _steps.isEmpty(); }

    QStringList seen;

private:
    void tick()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == _current)
            return;
        _current = dialog;
        seen.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (_steps.isEmpty()) {
            dialog->reject();
            return;
        }
        const Step step = _steps.takeFirst();
        step(dialog);
    }

    QTimer _timer;
    QList<Step> _steps;
    QPointer<QDialog> _current;
};

// The dialogs the page runs, as the program makes them, for as long as it lives.
class PageDialogs final : public DeviceSettingDialogProvider
{
public:
    PageDialogs() { setInstance(this); }
    ~PageDialogs() override { setInstance(nullptr); }
    Q_DISABLE_COPY_MOVE(PageDialogs)

    QDialog *createDialog(int kind, QWidget *parent) override { return createStandardDialog(kind, parent); }
};

// Clicks the named button of a dialog; a dialog that stays open after it (its check refused
// what was typed) is rejected, so that a script never leaves one running.
inline void clickAndClose(QDialog *dialog, const char *button)
{
    if (auto *target = dialog->findChild<QAbstractButton *>(QLatin1String(button)))
        target->click();
    if (dialog->isVisible())
        dialog->reject();
}

// The page shown for one simulated device, loaded, its poll stopped so that a test decides
// what is asked; settings access is granted unless a test says otherwise.
struct LoadedPage
{
    PeerFixture peer;
    DeviceSetting page;

    bool start(const QString &firmware = PageFirmware, const QByteArray &features = R"({"blue_light_filter_support": true})",
               const QString &model = PageModel, const QString &settingsPassword = QString())
    {
        if (!peer.start(model, firmware, settingsPassword))
            return false;
        if (!features.isEmpty())
            setFeatures(peer.dev(), features);
        grantAccess(true);
        page.setSetReplyTimeout(3000);
        page.init(peer.dev());
        page.pollTimer()->stop();
        return QTest::qWaitFor([this] { return page.loadProgress()->isHidden() && peer.pagePort() != 0; }, Wait);
    }
    ~LoadedPage() { page.on_btn_ok_clicked(); }

    Ui_DeviceSetting *form() const { return page.form(); }
    void grantAccess(bool granted) { peer.device.manager().authAnswer.status = granted ? 0 : 1; }
    // Every request the page sent before this call has reached the device when it returns true:
    // the device hears the page's requests in order.
    bool settled()
    {
        const int before = peer.count(58, 0);
        peer.dev()->commandHandler(Device::e_PreferredHandler)->query(DevOptDef::DEVICE_NAME_OPT(false));
        return QTest::qWaitFor([&] { return peer.count(58, 0) > before; }, Wait);
    }
};

} // namespace SettingsPeer
