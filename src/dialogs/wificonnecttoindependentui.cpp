/*
 * Shows a device's hotspot and Wi-Fi client settings side by side and hides the rows that the
 * current choices do not use. setWifiSetting fills the form and then runs the click handlers to
 * bring it into a consistent state. Those handlers and the error display end in setHeight, which
 * works out the dialog's height from what is ticked, chosen and hidden. The getters read the
 * widgets directly, and the base class holds the password and checks the client fields.
 */
#include "dialogs/wificonnecttoindependentui.h"

#include "ui_wificonnecttoindependentui.h"

WiFiConnectToIndependentUI::WiFiConnectToIndependentUI(QWidget *parent)
    : WifiDialogBase(parent)
    , _ui(new Ui::WiFiConnectToIndependentUI)
{
    _ui->setupUi(this);
    // The order must be that of the members of Fields: the three line edits share a type, so
    // swapping them would still compile.
    connectFields({_ui->leSsid, _ui->leIdentity, _ui->lePw, _ui->lbErrMsg, _ui->cbSecurity, _ui->cbChannel,
                   _ui->wgChannelBase, _ui->panelHotspot});
    fitWidth(280);
}

WiFiConnectToIndependentUI::~WiFiConnectToIndependentUI()
{
    // Frees only the struct of pointers. The widgets belong to the dialog and live on, which the
    // base destructor needs when it disconnects them.
    delete _ui;
}

// The order matters: the handlers at the end read _setting, the filled security list and the
// current client. They are called by hand because setChecked emits no clicked signal.
void WiFiConnectToIndependentUI::setWifiSetting(const WifiSetting &setting)
{
    _setting = setting;
    _ui->leSsid->setText(setting.ssid);
    fillChannels(setting.channels, setting.channel);
    fillSecurity(setting.dot1xSupported);
    setCurrentClient(setting.wifiOn, setting.ssid, setting.security);
    if (setting.hotspotSupported) {
        _ui->panelHotspot->show();
        _ui->cbHotspotOn->setChecked(setting.hotspotOn);
        if (setting.hotspotConfigurable) {
            _ui->cbEthHotspotBridge->setEnabled(true);
            _ui->cbEthHotspotBridge->setChecked(setting.bridgeEnabled);
        } else {
            _ui->cbChannel->setEnabled(false);
            _ui->cbEthHotspotBridge->setEnabled(false);
            _ui->cbEthHotspotBridge->setChecked(false);
        }
    } else {
        // The hidden box also marks a device without hotspot support; setHeight and
        // on_cbHotspotOn_clicked test for it.
        _ui->cbHotspotOn->hide();
        _ui->cbHotspotOn->setChecked(false);
        _ui->panelHotspot->hide();
    }
    _ui->cbWifiOn->setChecked(setting.wifiOn);
    on_cbWifiOn_clicked();
    on_cbHotspotOn_clicked();
}

bool WiFiConnectToIndependentUI::isHotspotOn() const
{
    return _ui->cbHotspotOn->isChecked();
}

bool WiFiConnectToIndependentUI::isWifiOn() const
{
    return _ui->cbWifiOn->isChecked();
}

bool WiFiConnectToIndependentUI::isEthHotspotBridgeChecked() const
{
    return _ui->cbEthHotspotBridge->isChecked();
}

bool WiFiConnectToIndependentUI::isHotspotConfigUnchanged() const
{
    return _ui->cbEthHotspotBridge->isChecked() == _setting.bridgeEnabled && getChannel() == _setting.channel;
}

QString WiFiConnectToIndependentUI::getSsid() const
{
    return _ui->leSsid->text();
}

QString WiFiConnectToIndependentUI::getIdentity() const
{
    return _ui->leIdentity->text();
}

bool WiFiConnectToIndependentUI::isSecurity8021x() const
{
    return _ui->cbSecurity->currentIndex() == 2;
}

bool WiFiConnectToIndependentUI::isClientConfigUnchanged() const
{
    return _ui->cbWifiOn->isChecked() && isClientUnchanged();
}

// Starts from the full height and takes off what is hidden: 66 for the hotspot box, one row of 22
// plus spacing for the identity, two for identity and password, 40 for the error. With the box
// shown, security 1, no error and a spacing of 6 that is 310 - 28 - 40 = 242, which fitHeight
// raises if the layout needs more.
void WiFiConnectToIndependentUI::setHeight()
{
    const int spacing = _ui->panelWiFi->layout()->spacing();
    const int base = _ui->cbHotspotOn->isHidden() ? 244 : 310;
    const int security = _ui->cbSecurity->currentIndex();
    const int wifi = (!_ui->cbWifiOn->isChecked() || security == 0) ? 2 * spacing + 44
        : security == 1                                          ? spacing + 22
                                                                 : 0;
    const int error = _ui->lbErrMsg->isHidden() ? 40 : 0;
    fitHeight(base - wifi - error);
}

void WiFiConnectToIndependentUI::on_cbHotspotOn_clicked()
{
    if (!_ui->cbHotspotOn->isHidden())
        _ui->panelHotspot->setVisible(_ui->cbHotspotOn->isChecked() && _setting.hotspotConfigurable);
    setHeight();
}

void WiFiConnectToIndependentUI::on_cbWifiOn_clicked()
{
    if (_ui->cbWifiOn->isChecked()) {
        _ui->panelWiFi->show();
        const int security = currentClientSecurity();
        {
            // The signal would come only if the index really changed. Blocking it and calling the
            // handler below makes it run exactly once either way.
            const QSignalBlocker blocker(_ui->cbSecurity);
            _ui->cbSecurity->setCurrentIndex(security);
        }
        on_cbSecurity_currentIndexChanged(security);
    } else {
        _ui->panelWiFi->hide();
    }
    setHeight();
}

void WiFiConnectToIndependentUI::on_cbSecurity_currentIndexChanged(int index)
{
    // A refusal may concern a field that the new security hides.
    _ui->lbErrMsg->hide();
    _ui->leIdentity->setVisible(index == 2);
    _ui->lePw->setVisible(index == 1 || index == 2);
    _ui->panelWiFi->adjustSize();
    setHeight();
}

void WiFiConnectToIndependentUI::showWifiErrorMsg(bool show)
{
    if (show == !_ui->lbErrMsg->isHidden())
        return;
    _ui->lbErrMsg->setVisible(show);
    if (!show)
        _ui->panelWiFi->adjustSize();
    setHeight();
}

void WiFiConnectToIndependentUI::on_btnCancel_clicked()
{
    reject();
}

void WiFiConnectToIndependentUI::on_btnOK_clicked()
{
    if (!_ui->cbWifiOn->isChecked()) {
        accept();
        return;
    }
    // The unchanged test comes first because a secured network left as it was has an empty
    // password field, which checkClientFields would refuse with message 74.
    if (isClientConfigUnchanged() || checkClientFields())
        accept();
}
