#pragma once

#include "dialogs/wificonnectto.h"

namespace Ui {
class WiFiConnectToIndependentUI;
}

// "Configure WiFi" for devices whose hotspot and Wi-Fi client are switched independently, so both
// may run at once.
class WiFiConnectToIndependentUI final : public __WiFiConnectTo::WifiDialogBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WiFiConnectToIndependentUI)

public:
    struct WifiSetting
    {
        bool hotspotConfigurable = false;
        int channel = 0;
        QList<WifiChannel> channels;
        bool bridgeEnabled = false;
        bool dot1xSupported = false;
        bool hotspotSupported = false;
        bool wifiOn = false;
        bool hotspotOn = false;
        QString ssid; // the network the device's client is on; empty when it is none
        int security = 0; // that network's security as far as the page knows it (0 none)
    };

    explicit WiFiConnectToIndependentUI(QWidget *parent = nullptr);
    ~WiFiConnectToIndependentUI() override;

    void setWifiSetting(const WifiSetting &setting);

    bool isHotspotOn() const;
    bool isWifiOn() const;
    int getChannel() const { return channelValue(); }
    bool isEthHotspotBridgeChecked() const;
    bool isHotspotConfigUnchanged() const;
    QString getSsid() const;
    QString getIdentity() const;
    bool isSecurity8021x() const;
    // Wi-Fi ticked with the device's network as it was: nothing to send for the client.
    bool isClientConfigUnchanged() const;

protected slots:
    void showWifiErrorMsg(bool show) override;

private slots:
    void on_cbHotspotOn_clicked();
    void on_cbWifiOn_clicked();
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void on_cbSecurity_currentIndexChanged(int index);

private:
    void setHeight();

    Ui::WiFiConnectToIndependentUI *_ui;
    WifiSetting _setting;
};
