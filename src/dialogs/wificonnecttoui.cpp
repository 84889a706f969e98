/*
 * Presents a snapshot of a device's Wi-Fi settings for editing and gives the choices back through
 * getters. setWifiSetting() stores the snapshot, fills the widgets and then runs the click handler
 * of the current mode, which picks the visible panel and sets a matching height. The tests for an
 * unchanged configuration compare the widgets with that snapshot, so it has to be loaded before
 * their answers mean anything. OK accepts the dialog; only a changed client setup has its fields
 * checked first.
 */
#include "dialogs/wificonnecttoui.h"

#include "ui_wificonnecttoui.h"

namespace {
constexpr int RowHeight = 22;
} // namespace

WiFiConnectToUI::WiFiConnectToUI(QWidget *parent)
    : WifiDialogBase(parent)
    , _ui(new Ui::WiFiConnectToUI)
{
    _ui->setupUi(this);
    connectFields({_ui->leSsid, _ui->leIdentity, _ui->lePw, _ui->lbErrMsg, _ui->cbSecurity, _ui->cbChannel,
                   _ui->wgChannelBase, _ui->panelHotspot});
    fitWidth(280);
}

WiFiConnectToUI::~WiFiConnectToUI()
{
    delete _ui;
}

void WiFiConnectToUI::setWifiSetting(const WifiSetting &setting)
{
    // Stored before a mode handler runs, because miracastExtra() and on_radioBtn_H_clicked() read
    // _setting.
    _setting = setting;
    // The network the device is on is what a user edits or applies again.
    _ui->leSsid->setText(setting.ssid);
    _ui->cbEthHotspotBridge->setChecked(setting.bridgeEnabled);
    fillChannels(setting.channels, setting.channel);
    if (setting.fallbackSupported) {
        _ui->cbIfWifiFail->setChecked(setting.fallbackEnabled);
    } else {
        // Hiding the box also drives the layout: on_cbSecurity_currentIndexChanged() takes one row
        // off the height for it.
        _ui->cbIfWifiFail->setEnabled(false);
        _ui->cbIfWifiFail->hide();
    }
    if (!setting.hotspotConfigurable) {
        _ui->cbChannel->setEnabled(false);
        _ui->cbEthHotspotBridge->setEnabled(false);
    } else if (setting.bridgeLocked) {
        _ui->cbEthHotspotBridge->setEnabled(false);
    }
    _ui->radioBtn_Miracast->setVisible(setting.miracastSupported);
    if (!setting.hotspotSupported) {
        _ui->radioBtn_H->hide();
        _ui->panelHotspot->hide();
    }
    fillSecurity(setting.dot1xSupported);
    setCurrentClient(setting.mode == ClientMode, setting.ssid, setting.security);
    // setChecked() does not emit clicked(), so the handler is called by hand to bring panels and
    // height in line.
    switch (setting.mode) {
    case ClientMode:
        _ui->radioBtn_W->setChecked(true);
        on_radioBtn_W_clicked();
        break;
    case HotspotMode:
        _ui->radioBtn_H->setChecked(true);
        on_radioBtn_H_clicked();
        break;
    case OffMode:
        if (setting.hotspotSupported) {
            _ui->radioBtn_WifiOff->setChecked(true);
            on_radioBtn_WifiOff_clicked();
        }
        break;
    case MiracastMode:
        if (setting.miracastSupported) {
            _ui->radioBtn_Miracast->setChecked(true);
            on_radioBtn_Miracast_clicked();
        }
        break;
    default:
        break;
    }
    // For a configurable hotspot on_radioBtn_H_clicked() may just have shown the panel again, so
    // the hiding is repeated.
    if (!setting.hotspotSupported) {
        _ui->radioBtn_H->hide();
        _ui->panelHotspot->hide();
    }
}

int WiFiConnectToUI::getWifiMode() const
{
    if (_ui->radioBtn_Miracast->isChecked())
        return MiracastMode;
    if (_ui->radioBtn_W->isChecked())
        return ClientMode;
    if (_ui->radioBtn_H->isChecked())
        return HotspotMode;
    // Also the answer when no button is checked at all.
    return OffMode;
}

bool WiFiConnectToUI::isEthHotspotBridgeChecked() const
{
    return _ui->cbEthHotspotBridge->isChecked();
}

bool WiFiConnectToUI::isHotspotConfigUnchanged() const
{
    return _ui->cbEthHotspotBridge->isChecked() == _setting.bridgeEnabled && getChannel() == _setting.channel
        && _ui->cbIfWifiFail->isChecked() == _setting.fallbackEnabled;
}

QString WiFiConnectToUI::getSsid() const
{
    return _ui->leSsid->text();
}

QString WiFiConnectToUI::getIdentity() const
{
    return _ui->leIdentity->text();
}

bool WiFiConnectToUI::isSecurity8021x() const
{
    // Index 2 is also the one entry for which the identity field is shown.
    return _ui->cbSecurity->currentIndex() == 2;
}

bool WiFiConnectToUI::isUseHotspotIfFailChecked() const
{
    return _ui->cbIfWifiFail->isChecked();
}

bool WiFiConnectToUI::isClientConfigUnchanged() const
{
    return _ui->radioBtn_W->isChecked() && isClientUnchanged()
        && _ui->cbIfWifiFail->isChecked() == _setting.fallbackEnabled;
}

void WiFiConnectToUI::on_radioBtn_W_clicked()
{
    _ui->panelHotspot->hide();
    _ui->panelWiFi->show();
    // The device's own network keeps its security; showing "None" for it would invite an Apply
    // that takes the device off a secured network.
    const int security = currentClientSecurity();
    {
        // Without the blocker a changed index would run the slot once by signal and once by the
        // call below. The call is still needed, because an unchanged index emits no signal.
        const QSignalBlocker blocker(_ui->cbSecurity);
        _ui->cbSecurity->setCurrentIndex(security);
    }
    on_cbSecurity_currentIndexChanged(security);
}

void WiFiConnectToUI::on_cbSecurity_currentIndexChanged(int index)
{
    const int spacing = _ui->panelWiFi->layout()->spacing();
    _ui->lbErrMsg->hide();
    // The height starts from all rows shown and loses one spacing plus RowHeight for each hidden
    // row. With a spacing of 6, no Miracast and the fall-back box shown, index 0 gives 270 - 12 -
    // 44 = 214.
    int height = 270 + miracastExtra();
    // isHidden() reports an explicit hide() and so works before the dialog is on screen, when
    // isVisible() would still be false.
    if (_ui->cbIfWifiFail->isHidden())
        height -= spacing + RowHeight;
    if (index == 0) {
        _ui->leIdentity->hide();
        _ui->lePw->hide();
        height -= 2 * spacing + 2 * RowHeight;
    } else if (index == 1) {
        _ui->leIdentity->hide();
        _ui->lePw->show();
        height -= spacing + RowHeight;
    } else if (index == 2) {
        _ui->leIdentity->show();
        _ui->lePw->show();
    }
    _ui->panelWiFi->adjustSize();
    fitHeight(height);
}

void WiFiConnectToUI::on_radioBtn_H_clicked()
{
    _ui->panelWiFi->hide();
    if (_setting.hotspotConfigurable) {
        _ui->panelHotspot->show();
        fitHeight((_ui->wgChannelBase->isHidden() ? 160 : 180) + miracastExtra());
    } else {
        _ui->panelHotspot->hide();
        fitHeight(135 + miracastExtra());
    }
}

void WiFiConnectToUI::on_radioBtn_WifiOff_clicked()
{
    _ui->panelWiFi->hide();
    _ui->panelHotspot->hide();
    fitHeight(130 + miracastExtra());
}

void WiFiConnectToUI::on_radioBtn_Miracast_clicked()
{
    on_radioBtn_WifiOff_clicked();
}

void WiFiConnectToUI::showWifiErrorMsg(bool show)
{
    if (show) {
        // The height change is relative, so a repeated call must not add the 40 again.
        if (_ui->lbErrMsg->isHidden()) {
            fitHeight(height() + 40);
            _ui->lbErrMsg->show();
        }
        return;
    }
    if (!_ui->lbErrMsg->isHidden()) {
        _ui->lbErrMsg->hide();
        _ui->panelWiFi->adjustSize();
        fitHeight(height() - 40);
    }
}

void WiFiConnectToUI::on_btnCancel_clicked()
{
    reject();
}

void WiFiConnectToUI::on_btnOK_clicked()
{
    if (_ui->radioBtn_H->isChecked() || _ui->radioBtn_WifiOff->isChecked() || _ui->radioBtn_Miracast->isChecked()) {
        accept();
        return;
    }
    if (!_ui->radioBtn_W->isChecked())
        return;
    // The order matters: an unchanged client setup is accepted without running the field checks.
    if (isClientConfigUnchanged() || checkClientFields())
        accept();
}
