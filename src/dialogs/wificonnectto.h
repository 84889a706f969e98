#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QTimer>

class MyLineEdit;
class QComboBox;
class QLabel;
class QWidget;

// One channel a device's hotspot may use.
struct WifiChannel
{
    int number = 0; // shown in the list
    int value = 0;  // stored as the item's data and returned by getChannel
    int band = 0;   // 1 = 5 GHz
};

namespace __WiFiConnectTo {

// Which field a refused client setting points at.
enum class WifiField { None, Ssid, Password, Identity };

struct WifiClientError
{
    int message = 0; // catalogue id, 0 when the settings are fine
    WifiField field = WifiField::None;
    QString text() const;
};

// The six client rules in their order: SSID given, SSID not too long (30 UTF-8 bytes when it
// holds non-ASCII characters, 32 otherwise), password of at least 8 characters and not empty
// when secured, identity given for 802.1x. security: 0 none, 1 WEP/WPA/WPA2, 2 802.1x.
WifiClientError validateWifiClient(const QString &ssid, const QString &password, const QString &identity,
                                   int security);

// What both Wi-Fi dialogs share: the masked password field, the security list, the channel list
// and the error label with its focus rule. The field shows what was typed in clear for a moment,
// then one asterisk per character; the clear text is kept in _password and follows every kind of
// edit, so it always holds exactly the characters the field shows.
class WifiDialogBase : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WifiDialogBase)

public:
    static constexpr int MaskDelayMs = 500;

    QString getPassword() const { return _password; }
    // The index of the chosen security: 0 none, 1 WEP/WPA/WPA2, 2 802.1x.
    int getSecurity() const;

public slots:
    void slot_forceQuit();

protected slots:
    void onLineEditTextChanged(const QString &text);
    void onPasswordFinished();
    void onPasswordTimeout();
    void onPasswordPasted(const QString &text);
    virtual void showWifiErrorMsg(bool show) = 0;
    void focussed(bool hasFocus);

protected:
    explicit WifiDialogBase(QWidget *parent);
    ~WifiDialogBase() override;

    struct Fields
    {
        MyLineEdit *ssid;
        MyLineEdit *identity;
        MyLineEdit *password;
        QLabel *error;
        QComboBox *security;
        QComboBox *channel;
        QWidget *channelRow;
        QWidget *hotspotPanel;
    };
    // Wires the fields once the form is set up.
    void connectFields(const Fields &fields);
    // The dialog's fixed width and heights for each state; more where its rows and texts need
    // more with the fonts at hand, so that no row is cut.
    void fitWidth(int width);
    void fitHeight(int height);
    void fillChannels(const QList<WifiChannel> &channels, int current);
    void fillSecurity(bool dot1xSupported);
    int channelValue() const;
    // The client network the device is on, as the page knows it: the security list opens on its
    // security, and Apply compares the client fields with it.
    void setCurrentClient(bool connected, const QString &ssid, int security);
    // The security the list shows for the device's network; "None" when the list lacks it.
    int currentClientSecurity() const;
    // The client fields still show the device's network: the same SSID and security, and nothing
    // typed as password or identity. Applying them would change nothing, and a secured network's
    // password, which no device reports, would otherwise go out empty.
    bool isClientUnchanged() const;
    // Validates the client fields; on a refusal shows it, focuses the field and answers false.
    // On success clears what the chosen security does not use.
    bool checkClientFields();

    Fields _f{};
    QString _password;
    QString _shown; // the field's text as the dialog last saw it
    QTimer _maskTimer;
    bool _errorJustShown = false;
    bool _clientConnected = false;
    QString _clientSsid;
    int _clientSecurity = 0;
};

} // namespace __WiFiConnectTo
