#pragma once

#include "dialogs/wificonnectto.h"

namespace Ui {
class WiFiConnectToUI;
}

// "Configure WiFi" for devices whose radio has one use at a time: Wi-Fi client, hotspot, off or
// Miracast. The settings page fills it from the device, runs it and sends what it reads back;
// the dialog itself talks to no device.
class WiFiConnectToUI final : public __WiFiConnectTo::WifiDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WiFiConnectToUI)

public:
    enum Mode { ClientMode = 0, HotspotMode = 1, OffMode = 2, MiracastMode = 3 };

    struct WifiSetting
    {
        bool hotspotConfigurable = false;
        bool bridgeLocked = false;
        int channel = 0;
        QList<WifiChannel> channels;
        bool bridgeEnabled = false;
        bool fallbackSupported = false;
        bool fallbackEnabled = false;
        bool dot1xSupported = false;
        bool miracastSupported = false;
        bool hotspotSupported = false;
        int mode = 0;
        QString ssid; // the network the device is a client of; empty when it is none
        int security = 0; // that network's security as far as the page knows it (0 none)
    };

    explicit WiFiConnectToUI(QWidget *parent = nullptr);
    ~WiFiConnectToUI() override;

    void setWifiSetting(const WifiSetting &setting);

    int getWifiMode() const;
    int getChannel() const { return channelValue(); }
    bool isEthHotspotBridgeChecked() const;
    bool isHotspotConfigUnchanged() const;
    QString getSsid() const;
    QString getIdentity() const;
    bool isSecurity8021x() const;
    bool isUseHotspotIfFailChecked() const;
    // Client mode with the device's network and fall-back as they were: nothing to send.
    bool isClientConfigUnchanged() const;

protected slots:
    void showWifiErrorMsg(bool show) override;

private slots:
    void on_radioBtn_H_clicked();
    void on_radioBtn_W_clicked();
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void on_cbSecurity_currentIndexChanged(int index);
    void on_radioBtn_WifiOff_clicked();
    void on_radioBtn_Miracast_clicked();

private:
    int miracastExtra() const { return _setting.miracastSupported ? 30 : 0; }

    Ui::WiFiConnectToUI *_ui;
    WifiSetting _setting;
};
