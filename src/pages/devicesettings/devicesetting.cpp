/*
 * Runs the settings form for one device or, in bulk mode, the display settings for a list of
 * devices. init() rebuilds the tabs, shows the rows the device supports, attaches its signals,
 * reply callback and delegates, and loads the values if the device is ready. unwireDevice() undoes
 * the attaching, and has to run while _device still names the old device. In bulk mode the bits of
 * _bulkMode stand in for the device's capabilities. Folding a section or changing the audio or
 * home screen part ends in on_tbMain_currentChanged(), which sets the tab's height again.
 */
#include "pages/devicesettings/devicesetting.h"

#include <QBoxLayout>
#include <QDebug>
#include <QGroupBox>
#include <QLayout>
#include <QProgressBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include "core/messages.h"
#include "core/singleshotcallback.h"
#include "devopt/devicetype.h"
#include "devopt/devicexmldata.h"
#include "mainwindow/uihelpers.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicesettings/devicesettingdelegates.h"
#include "ui_devicesetting.h"
#include "widgets/loadingframes.h"

namespace {

using Info = Device::DeviceInfo;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Draws the check mark of a checkable group box as an expand or collapse icon, so a checked box
// reads as an open section.
const QString CollapsibleStyle = QStringLiteral(
    "QGroupBox {border: 1px solid white;border-radius: 3px;margin-top: 6px;}QGroupBox::title {subcontrol-origin: "
    "margin;subcontrol-position: top left;padding: 0 6px;}QGroupBox::indicator {width: 18px;height: "
    "18px;}QGroupBox::indicator:checked {image: url(:/icons/icons/expanded_indicator.png);}QGroupBox::indicator:"
    "unchecked {image: url(:/icons/icons/collapsed_indicator.png);}");

// The form's tabs, in form order.
enum Tab { TabGeneral = 0, TabNetwork, TabDisplay, TabAudio, TabHomeScreen, TabSecurity, TabSignage, TabLogin, TabMisc, TabCount };

// Types and regions the gating names.
constexpr int TypeArc = 1;
constexpr int TypeRay = 3;
constexpr int TypeGw2 = 12;
constexpr int TypeGw3 = 13;
constexpr int TypeH26 = 22;
constexpr int RegionTw = 4;
constexpr int RegionFr = 6;
constexpr int TallestTabHeight = 615; // the Misc. tab with all of its rows

} // namespace

// The form was drawn for the English texts of one font. A group box draws its title in the
// six-pixel margin above its frame, so its first row starts below the title's full height; and a
// row that the form places at a fixed position grows to what its texts need in the language
// shown, instead of laying its label, edit and button over each other.
void DeviceSetting::fitTranslatedForm()
{
    for (QGroupBox *box : findChildren<QGroupBox *>()) {
        QLayout *layout = box->layout();
        if (!layout || box->title().isEmpty())
            continue;
        QMargins margins = layout->contentsMargins();
        // Takes off the part of the title that already fits in the margin above the frame. If
        // GroupTitleMargin is 6, a title 20 pixels high needs a top margin of 14; a larger margin
        // from the form stays.
        margins.setTop(qMax(margins.top(), box->fontMetrics().height() - GroupTitleMargin));
        layout->setContentsMargins(margins);
    }
    for (int tab = 0; tab < _form->tbMain->count(); ++tab) {
        // Only the direct children of a tab are looked at; what is nested deeper is placed by its
        // row's layout. A row grows in width and keeps its height.
        for (QWidget *row : _form->tbMain->widget(tab)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (row->layout() && row->width() < row->minimumSizeHint().width())
                row->resize(row->minimumSizeHint().width(), row->height());
        }
    }
}

DeviceSetting::DeviceSetting(QWidget *parent)
    : QWidget(parent)
    , _form(new Ui_DeviceSetting)
    , _pollTimer(new QTimer)
{
    _form->setupUi(this);
    _form->le_Device_Name->setMaxLength(20);
    // Device texts are plain text, whatever a device calls itself.
    _form->label_Title->setTextFormat(Qt::PlainText);
    _form->label_status_1->setTextFormat(Qt::PlainText);

    // The timer is started by init() and stopped when the page is closed, so it does not run
    // before a device is shown.
    _pollTimer->setInterval(PollIntervalMs);
    connect(_pollTimer, &QTimer::timeout, this, &DeviceSetting::timer_timeout);

    connect(_form->wgAudioConfig, &audioconfig::sig_settingsChanged, this,
            &DeviceSetting::slot_onAudioConfigSettingsChanged);
    connect(_form->wgHomeScreenConfig, &homescreenconfig::homescreenconfig::sig_settingsChanged, this,
            &DeviceSetting::slot_onHomeScreenConfigSettingsChanged);

    slideshowwidget *spinner = _form->lbSignageModeTransaction;
    for (int frame = 0; frame < 8; ++frame)
        spinner->frames.append(loadingFrame(frame));
    spinner->slot_onTimeout();
    spinner->timer.start(100);

    _form->cbSleepTimerSuspend->clear();
    for (int minutes : {5, 10, 15, 30})
        _form->cbSleepTimerSuspend->addItem(QStringLiteral("%1 %2").arg(minutes).arg(message(112)), minutes);
    _form->cbSleepTimerSuspend->addItem(QStringLiteral("1 %1").arg(message(113)), 60);

    // The data of these entries is in seconds, so 2 minutes is stored as 120, and -1 stands for
    // "Never". The sleep list above stores minutes instead.
    _form->cbAutoPlayStartTime->clear();
    for (int seconds : {5, 15, 30})
        _form->cbAutoPlayStartTime->addItem(QStringLiteral("%1 %2").arg(seconds).arg(tr("seconds")), seconds);
    for (int minutes : {2, 5, 15})
        _form->cbAutoPlayStartTime->addItem(QStringLiteral("%1 %2").arg(minutes).arg(message(112)), minutes * 60);
    _form->cbAutoPlayStartTime->addItem(tr("Never"), -1);

    // The load progress: a thin bar under the tabs, shown only while a load is out.
    _loadProgress = new QProgressBar(_form->frame_main);
    _loadProgress->setObjectName(QStringLiteral("pbLoadProgress"));
    _loadProgress->setTextVisible(false);
    _loadProgress->setFixedHeight(3);
    _loadProgress->hide();
    _form->frame_main->layout()->addWidget(_loadProgress);
    // The room the panel keeps for taller tabs lies below the tabs, which stay where they are.
    if (auto *tabsLayout = qobject_cast<QBoxLayout *>(_form->tbMain->parentWidget()->layout())) {
        _tabRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Placed right after the tab widget. If the parent has no box layout there is no such
        // spacer, and keepFormHeightAcrossTabs() does nothing.
        tabsLayout->insertSpacerItem(tabsLayout->indexOf(_form->tbMain) + 1, _tabRoom);
    }
    _loadProgressTimer = new QTimer(this);
    _loadProgressTimer->setSingleShot(true);
    connect(_loadProgressTimer, &QTimer::timeout, this, &DeviceSetting::finishLoadProgress);

    // The signage texts link to the password flow; it runs once the link's click is handled.
    connect(_form->lbSignageModeMsg, &QLabel::linkActivated, this,
            [this] { SingleShotCallback::post(&DeviceSetting::_authRequiredEntry, this, this, 0); });

    connectSleepClockEditor();
    initDevicePropertiesUIandVal();

    // The titles are read while the form still has its full set of tabs; rebuildTab() clears the
    // tab widget and takes the texts from this list.
    for (int tab = 0; tab < TabCount; ++tab)
        _tabTitles.append(_form->tbMain->tabText(tab));
    // This extra entry gets the index TabCount, one past the form's own tabs. rebuildTab() uses it
    // as the title of the signage tab, and tabHeight() accepts it as well as the form's title.
    _tabTitles.append(tr("Signage"));
    _autoConfigText = tr("Auto Config");

    for (QPushButton *button : {_form->btnEnableAirplay, _form->btnEnableAirplayPw, _form->btnEnableGoogleCast,
                                _form->btnEnableLogDownload, _form->btnEnableLogDownload_2, _form->btnEnableAppStore,
                                _form->btnHDMI_CEC, _form->btnHomeScreenSettings, _form->btnMiracastSetting,
                                _form->btnMiracastSettingPw, _form->btnPincodeSetting, _form->btnSetCasting,
                                _form->btnSetDeviceName, _form->btnSetEnableWifiBt, _form->btnSetDisplay,
                                _form->btnSetLanguage, _form->btnSetTimeZone, _form->btnSetNtpSource,
                                _form->btnSleepTimer, _form->btnBlueFilter, _form->btnMirroringTrafficIndicator,
                                _form->btnSetLoginSetting, _form->btnSetAutoPlay, _form->btnSetPresentation,
                                _form->btnSetSignage, _form->btnPresentAgreement})
        button->setText(message(139));

    _form->btnRemovePassword->hide();
    _form->btnZeloUpgradeReset->setToolTip(tr("Clear History"));
    _form->gbLogDownload->hide();
    // Has to follow the setting of the button texts, since the size hints it measures depend on
    // them.
    fitTranslatedForm();

    _form->tbMain->setCurrentIndex(0);
    // setCurrentIndex() emits nothing if tab 0 is current already, so the first height is set by a
    // direct call.
    on_tbMain_currentChanged(0);
    _form->frame_all->setFixedWidth(maximumPageWidth());
}

// Unwiring comes first because it still uses the form's widgets. Deleting _form frees the set of
// pointers to them; the widgets themselves are children of the page and go with it.
DeviceSetting::~DeviceSetting()
{
    unwireDevice();
    delete _pollTimer;
    delete _form;
}

// Languages are told apart by ID, and those listed get the wider page. Despite the name, callers
// set the result as a fixed width, so the page does not shrink below it either.
int DeviceSetting::maximumPageWidth()
{
    switch (currentLanguageId()) {
    case 50:
    case 60:
    case 65:
    case 85:
    case 90:
    case 95:
    case 100:
    case 110:
        return 680;
    default:
        return 600;
    }
}

// The result is null without a device, so callers test it before use.
QSharedPointer<InteractiveCmdHandler> DeviceSetting::handler() const
{
    return _device ? _device->commandHandler(Device::e_PreferredHandler) : QSharedPointer<InteractiveCmdHandler>();
}

QSharedPointer<InteractiveCmdHandler> DeviceSetting::handlerFor(int option, int subopt) const
{
    return _device ? _device->commandHandlerFor(option, subopt) : QSharedPointer<InteractiveCmdHandler>();
}

bool DeviceSetting::supported(int option) const
{
    // Asked of the handler that would carry the option's operations.
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(option);
    return carrier && carrier->isSupported(option, -1);
}

// Returns 0 without a device, which equals none of the types compared in this code.
int DeviceSetting::deviceType() const
{
    return _device ? DevDef::deviceTypeFromModelName(_device->getInfo(Info::e_Device_FirmwareName)) : 0;
}

int DeviceSetting::deviceRegion() const
{
    return _device ? DevDef::wifiRegionCode(_device->getInfo(Info::e_Device_FirmwareRegion)) : 0;
}

bool DeviceSetting::sleepTimerApplies() const
{
    // Bit 1 of the bulk mode stands for the sleep timer and bit 2 for the blue light filter, so
    // mode 3 has both. With mode 0 the device itself is asked.
    return _bulkMode != 0 ? (_bulkMode & 1) != 0 : (_device && _device->isSleepTimerSupported());
}

bool DeviceSetting::blueLightFilterApplies() const
{
    return _bulkMode != 0 ? (_bulkMode & 2) != 0 : (_device && _device->isBlueLightFilterSupported());
}

// Safe to repeat: each part is a reset, and the device is tested for null. init() calls it when
// the device changes, on_btn_ok_clicked() on closing, and the destructor at the end.
void DeviceSetting::unwireDevice()
{
    // A password typed here without "Keep" served this page only.
    if (_device)
        _device->endUnkeptRESTfulLogin();
    setDeviceSignalsConnected(false);
    // The callback is cleared on the device it was set on, which is remembered apart from _device.
    if (_wiredDevice) {
        if (const QSharedPointer<InteractiveCmdHandler> preferred =
                _wiredDevice->commandHandler(Device::e_PreferredHandler))
            preferred->clearReplyCallback();
    }
    _wiredDevice = nullptr;
    // The list is emptied before its entries are deleted, so nothing that runs during the deletion
    // finds a freed entry in it.
    qDeleteAll(std::exchange(_trackedSets, {}));
    finishLoadProgress();
    // The delegates were built around the device's address, so the widgets must let go of them
    // before the page moves on.
    _form->wgHomeScreenConfig->setConfigDelegate(nullptr);
    _form->wgHomeScreenConfig->setBackgroundSettingDelegate(nullptr);
    _form->wgAudioConfig->setConfigDelegate(nullptr);
}

void DeviceSetting::init(Device *device)
{
    if (!device)
        return;
    // A caller that moves on to another device without closing first must not leave the first
    // one's signals, callback and delegates pointing at this page.
    if ((_wiredDevice && _wiredDevice != device) || (_signalDevice && _signalDevice != device))
        unwireDevice();
    // Changed after unwireDevice(), which needs the old device to end its login.
    _device = device;
    _form->label_status_1->clear();
    _secureSessionMissing = false;
    // Leaves a former bulk use behind. The mode must be 0 before rebuildTab(), which chooses the
    // tabs by it, and before the tests that take the device's capabilities only in mode 0.
    _bulkDevices = HeldDevices();
    _bulkMode = 0;
    qDebug() << "init" << "_bulk_setting_mode" << 0;

    _form->label_connectStatus->show();
    _form->label_Title->setText(QStringLiteral("%1 (%2)").arg(device->getInfo(Info::e_Device_ID),
                                                              device->getInfo(Info::e_Device_IP)));
    // One width whatever the rows show, so that the centred panel never moves under the pointer.
    _form->frame_all->setFixedWidth(maximumPageWidth());
    _form->btnRefresh->show();

    rebuildTab();
    // The load below runs only for a device that is ready; one still waiting must not show the
    // previous device's values meanwhile, nor get its Set buttons back when the lock lifts.
    initDevicePropertiesUIandVal();
    // The controls stay locked unless the device turns out to be ready at the end of this method.
    setControlsEnabled(false);
    resetSettingsAccessResult();

    // A set of bits for the two audio groups. The tab widget height depends on it too: tabHeight()
    // takes 40 pixels off when the value is 1 or 2.
    _audioGroups = (device->isAudioSettingSupported() ? audioconfig::e_OutputConfig : 0)
                   | (device->isAudioSampleRateSupported() ? audioconfig::e_SamplingRateConfig : 0);
    _form->wgAudioConfig->setSupportedConfig(_audioGroups);

    const int type = deviceType();
    const int region = deviceRegion();
    // The same two types in this region also get no signage tab in rebuildTab().
    const bool frPanel = region == RegionFr && (type == TypeGw2 || type == TypeGw3);
    if (frPanel) {
        qDebug() << (type == TypeGw2 ? "GW2 FR SKU hide qdv upgrade" : "GW3 FR SKU hide qdv upgrade");
        _form->btnQDV_Upgrade->hide();
        _form->wgHomeScreenSettings->show();
    } else {
        _form->btnQDV_Upgrade->show();
        _form->wgHomeScreenSettings->hide();
    }

    applyHomeScreenGating();
    setDeviceSignalsConnected(true);
    // _wiredDevice is recorded together with the callback, so it names a device that really has
    // this page's callback to clear.
    if (const QSharedPointer<InteractiveCmdHandler> preferred = handler()) {
        preferred->setReplyCallback({&DeviceSetting::_statusCallbackEntry, this}, InteractiveCmdHandler::AllCodes,
                                    nullptr);
        _wiredDevice = device;
    }
    slot_onCryptoSessionStateChanged();
    // A RESTful device's settings password comes with its device information, not in a reply.
    if (const QSharedPointer<InteractiveCmdHandler> preferred = handler(); preferred && preferred->isRESTful())
        s_PASSWORD(device->getInfo(Info::e_Device_PasswordData));

    applyDisplayGroups();
    if (device->isAudioSettingSupported())
        _form->wgAudioConfig->setConfigDelegate(new __DeviceSetting::_AudioConfigDelegate(device));
    applySecurityGroups();
    applyRowVisibility();

    // A device that is offline or still waiting for an action gets no load here and keeps its
    // controls locked; the poll timer starts in either case.
    if (device->waitActionState() == Device::e_NoWait && device->isOnline()) {
        setControlsEnabled(true);
        on_btnRefresh_clicked();
    }
    _pollTimer->start();
}

void DeviceSetting::applyHomeScreenGating()
{
    homescreenconfig::homescreenconfig *home = _form->wgHomeScreenConfig;
    const bool layout = _device->isHomeScreenConfigSupported();
    qDebug().noquote() << "Device::isHomeScreenConfigSupported(device) : " << (layout ? "true" : "false");
    // A sum of two parts: 1 for the layout and 2 for the custom background. A device with both
    // ends up with 3, one with just the background with 2, one with neither with 0.
    int option = 0;
    if (layout) {
        home->setConfigDelegate(new __DeviceSetting::_HomeScreenConfigDelegate(_device));
        // The options of the device's model and region until the device says which it has, the
        // first how-to-present hint only where the device reports its dongle.
        homescreenconfig::LayoutOptions visible = DevDef::defaultHomeScreenLayoutOptions(
            _device->getInfo(Info::e_Device_FirmwareName), deviceRegion());
        // Narrows the default: the hint goes if the device does not report the dongle, and is not
        // added where the default lacks it.
        visible.kickstickDongle = visible.kickstickDongle && _device->isKickstickStatusSupported();
        home->setOptionVisibility(visible);
        option = 1;
    }
    if (_device->isHomeScreenCustomBackgroundSupported()) {
        home->setBackgroundSettingDelegate(new __DeviceSetting::_HomeScreenBGDelegate(_device));
        home->setOption(option + 2);
        // With both parts present and mode 0 current, mode 1 is chosen, so the tab opens with the
        // layout part's height instead of the 120 pixels tabHeight() gives mode 0.
        if (option + 2 == 3 && homescreenconfig::homescreenconfig::currentMode() == 0)
            home->setMode(1);
        home->reload();
    } else {
        home->setOption(option);
    }
}

// The cast is unchecked, so the widget passed must really be a QGroupBox. Qt disables the children
// of a checkable box that is unchecked, so a folded section takes no input either. An empty style
// sheet brings back the plain look.
void DeviceSetting::setCollapsible(QWidget *groupBox, bool collapsible)
{
    auto *box = static_cast<QGroupBox *>(groupBox);
    box->setCheckable(collapsible);
    box->setStyleSheet(collapsible ? CollapsibleStyle : QString());
}

// With both groups the boxes fold and one is open at a time; a single group is a plain box with
// its contents shown. With neither, nothing is changed here, and rebuildTab() adds no display tab
// for such a device.
void DeviceSetting::applyDisplayGroups()
{
    const bool sleep = sleepTimerApplies();
    const bool blue = blueLightFilterApplies();
    if (sleep && blue) {
        setCollapsible(_form->gbSleepTimer, true);
        setCollapsible(_form->gbBlueLightFilter, true);
        _form->gbSleepTimer->show();
        _form->gbBlueLightFilter->show();
        expandDisplayGroup(0);
    } else if (sleep) {
        setCollapsible(_form->gbSleepTimer, false);
        _form->gbSleepTimer->show();
        // The contents are shown explicitly because an earlier device with both groups may have
        // left them folded.
        _form->wgSleepTimer->show();
        _form->gbBlueLightFilter->hide();
        _form->wgBlueLightFilter->show();
    } else if (blue) {
        _form->gbSleepTimer->hide();
        setCollapsible(_form->gbBlueLightFilter, false);
        _form->gbBlueLightFilter->show();
        _form->wgBlueLightFilter->show();
    }
}

void DeviceSetting::applySecurityGroups()
{
    const bool screenLock = _device->isScreenLockSupported();
    // The boxes fold only on a device with a screen lock; on others they are plain boxes.
    for (QGroupBox *box : {_form->gbSettingsLock, _form->gbScreenLock, _form->gbCastAndPincode,
                           _form->gbCastScreenMethod})
        setCollapsible(box, screenLock);
    if (screenLock) {
        _form->gbScreenLock->show();
        expandSecurityGroup(0);
    } else {
        // Contents that an earlier device left folded are opened again, since a plain box offers
        // no way to unfold them.
        _form->wgSettingsLock->show();
        _form->wgCastAndPincode->show();
        _form->gbScreenLock->hide();
    }
}

void DeviceSetting::refreshMiracastRows()
{
    // Miracast needs the radios: not while the device has its Wi-Fi switched off.
    const bool wifiAvailable = _device && (!_device->isDisableWifiBluetoothDriverSupported() || !_wifiBtDisabled);
    const bool miracast = wifiAvailable && supported(86) && _device->isMiracastSettingSupported();
    _form->wgMiracastSetting->setVisible(miracast);
    // The password row needs the Miracast row, a device that supports the password, and Miracast
    // switched on.
    _form->wgMiracastSettingPw->setVisible(miracast && _device->isMiracastPasswordSupported() && _miracast);
}

void DeviceSetting::applyRowVisibility()
{
    const int type = deviceType();
    const bool airplay = supported(84);
    _form->gbSettingsLock->setVisible(supported(51));
    _form->wgEnableAirplay->setVisible(airplay);
    _form->wgEnableAirplayPw->setVisible(!airplay);
    // The left margin set below and this width add up to 290 either way (35 + 255 or 20 + 270), so
    // the indented and the plain check box end at the same distance from the row's edge.
    _form->cbEnableAirplayPw->setFixedWidth(airplay ? 255 : 270);
    if (QLayout *row = _form->wgEnableAirplayPw->layout()) {
        QMargins margins = row->contentsMargins();
        margins.setLeft(airplay ? 35 : 20);
        row->setContentsMargins(margins);
    }
    _form->wgEnableGoogleCast->setVisible(supported(85));
    refreshMiracastRows();
    _form->gbCastScreenMethod->setVisible(supported(81));
    _form->gbCastAndPincode->setTitle(airplay ? tr("Screen-Cast Configuration") : tr("PIN Code settings"));
    _form->wgDisplaySetting->setVisible(supported(52));
    _form->wgLangSetting->setVisible(supported(53) && !(type == TypeRay && deviceRegion() == RegionTw));
    _form->wgHdmiCec->setVisible(supported(71));
    _form->wgTimezone->setVisible(supported(74));
    _form->wgResetScheduleBase->setVisible(_device->isScheduledRebootSupported());
    _form->gbNTP->setVisible(supported(75));
    _form->wgEnableLogDownload->setVisible(_device->isLogDownloadSupported());
    _form->wgEnableAppStore->hide();
    // An empty or non-numeric user count converts to 0 and hides the button, just as a real count
    // of 0 does.
    _form->btnTerminateSession->setVisible(supported(33) && _device->getInfo(Info::e_Device_UserNumber).toInt() != 0);
    _form->btnSetModerator->hide();
    _form->btnRoutineTable->setVisible(supported(76));
    _form->btnIndependentRoutineTable->setVisible(supported(76));
    _form->btnSlideshow->setVisible(supported(63));
    _form->btnRfidLogin->setVisible(_device->isRfidLoginSupported());
    _form->wgMirroringTrafficIndicator->setVisible(_device->isMirroringTrafficMonitorSupported());
    _form->btnResetQDV->setVisible(supported(61));
    _form->btnZeloUpgradeReset->setVisible(_device->isCapability671Supported());
    _form->wgEnableWifiBt->setVisible(_device->isDisableWifiBluetoothDriverSupported());
}

// The tab bar is an inner child of the tab widget and is found by its type. Bulk mode hides it
// because its form has a single tab.
void DeviceSetting::setTabBarVisible(bool visible)
{
    if (QTabBar *bar = _form->tbMain->findChild<QTabBar *>())
        bar->setVisible(visible);
}

void DeviceSetting::rebuildTab()
{
    const QString lastName = _lastTabName;
    qDebug().noquote() << "rebuildTab" << "last_tab_name" << QStringLiteral("\"%1\"").arg(lastName);
    QTabWidget *tabs = _form->tbMain;
    // Removing tabs moves the current index, which must not overwrite the name kept above.
    const QSignalBlocker blocker(tabs);
    // clear() takes the pages out without deleting them, so the same page widgets can be added
    // again below.
    tabs->clear();

    QList<QPair<QWidget *, QString>> pages;
    // The tab that was open last is found again by its title. If this device has no such tab, the
    // first one is shown.
    int index = 0;
    if (_bulkMode == 0) {
        setTabBarVisible(true);
        const int type = deviceType();
        const int region = deviceRegion();
        Device *device = _device;
        pages.append({_form->tabGeneral, _tabTitles.at(TabGeneral)});
        pages.append({_form->tabNetwork, _tabTitles.at(TabNetwork)});
        if (device && (device->isSleepTimerSupported() || device->isBlueLightFilterSupported())) {
            pages.append({_form->tabDisplay, _tabTitles.at(TabDisplay)});
            // The choices of this list depend on the device type and on bulk mode, so it is filled
            // again with the tab.
            rebuildSleepSuspendList();
        }
        if (device && (device->isAudioSettingSupported() || device->isAudioSampleRateSupported()))
            pages.append({_form->tabAudio, _tabTitles.at(TabAudio)});
        if (device && (device->isHomeScreenConfigSupported() || device->isHomeScreenCustomBackgroundSupported()))
            pages.append({_form->tabHomeScreen, _tabTitles.at(TabHomeScreen)});
        if (device && device->isTypeKnown())
            pages.append({_form->tabSecurity, _tabTitles.at(TabSecurity)});
        if (device && (device->isSignageSettingSupported() || device->isDsServiceSupported())) {
            if (type == TypeGw2 && region == RegionFr)
                qDebug() << "J74 for FR : disable signage";
            else if (type == TypeGw3 && region == RegionFr)
                qDebug() << "J85 for FR : disable signage";
            else if (type == TypeH26)
                qDebug() << "H26: disable signage";
            else
                pages.append({_form->tabSignage, _tabTitles.at(TabCount)});
        }
        if (device && device->isLoginSettingSupported())
            pages.append({_form->tabLogin, _tabTitles.at(TabLogin)});
        pages.append({_form->tabMisc, _tabTitles.at(TabMisc)});
        for (int at = 0; at < pages.size(); ++at) {
            tabs->addTab(pages.at(at).first, pages.at(at).second);
            if (pages.at(at).second == lastName)
                index = at;
        }
    } else if (_bulkMode >= 1 && _bulkMode <= 3) {
        setTabBarVisible(false);
        tabs->addTab(_form->tabDisplay, _tabTitles.at(TabDisplay));
        rebuildSleepSuspendList();
    }
    qDebug().noquote() << "DeviceSetting::init set tab to" << QStringLiteral("\"%1\"").arg(lastName) << index;
    tabs->setCurrentIndex(index);
    // Signals are still blocked here, so the handler that sets the height and remembers the title
    // is called directly. Without a tab the index is -1 and the handler returns at once.
    on_tbMain_currentChanged(tabs->currentIndex());
}

// The sign of an entry's data carries its unit: negative values are seconds and positive ones
// minutes. So 5 seconds is stored as -5, 5 minutes as 5 and 1 hour as 60.
void DeviceSetting::rebuildSleepSuspendList()
{
    QComboBox *list = _form->cbSleepTimerSuspend;
    list->clear();
    // Bulk mode offers the seconds whatever the devices in the list are; for a single device they
    // are left out on panel types.
    const bool seconds = _bulkMode != 0 ? true : (_device && !DevDef::isPanelType(deviceType()));
    if (seconds) {
        for (int value : {5, 10})
            list->addItem(QStringLiteral("%1 %2").arg(value).arg(message(248)), -value);
    }
    for (int minutes : {5, 10, 15, 30})
        list->addItem(QStringLiteral("%1 %2").arg(minutes).arg(message(112)), minutes);
    list->addItem(QStringLiteral("1 %1").arg(message(113)), 60);
    // findData() gives -1 for a period that is not in the list, and the box then shows no choice
    // instead of a wrong one.
    list->setCurrentIndex(list->findData(_sleepSuspendPeriod));
}

void DeviceSetting::expandDisplayGroup(int which)
{
    // With a single group there is nothing to fold, and its contents must stay visible.
    if (!(sleepTimerApplies() && blueLightFilterApplies()))
        return;
    _form->gbSleepTimer->setChecked(which == 0);
    _form->wgSleepTimer->setVisible(which == 0);
    _form->gbBlueLightFilter->setChecked(which == 1);
    _form->wgBlueLightFilter->setVisible(which == 1);
}

// Opens one section by its index and folds the other three. An index outside 0 to 3 folds all
// four.
void DeviceSetting::expandSecurityGroup(int which)
{
    const std::array<std::pair<QGroupBox *, QWidget *>, 4> pairs = {{
        {_form->gbSettingsLock, _form->wgSettingsLock},
        {_form->gbScreenLock, _form->wgScreenLock},
        {_form->gbCastAndPincode, _form->wgCastAndPincode},
        {_form->gbCastScreenMethod, _form->wgCastScreenMethod},
    }};
    for (int at = 0; at < int(pairs.size()); ++at) {
        pairs[at].first->setChecked(at == which);
        pairs[at].second->setVisible(at == which);
    }
}

void DeviceSetting::on_gbSleepTimer_clicked(bool checked)
{
    // A click on the open section unchecks it and passes 2, which matches neither group, so both
    // end up folded.
    expandDisplayGroup(checked ? 0 : 2);
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_gbBlueLightFilter_clicked(bool checked)
{
    expandDisplayGroup(checked ? 1 : 2);
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_gbSettingsLock_clicked(bool checked)
{
    // 4 is one past the last section, so unchecking the open one leaves all of them folded.
    expandSecurityGroup(checked ? 0 : 4);
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_gbScreenLock_clicked(bool checked)
{
    expandSecurityGroup(checked ? 1 : 4);
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_gbCastAndPincode_clicked(bool checked)
{
    expandSecurityGroup(checked ? 2 : 4);
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_gbCastScreenMethod_clicked(bool checked)
{
    expandSecurityGroup(checked ? 3 : 4);
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::slot_onAudioConfigSettingsChanged()
{
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::slot_onHomeScreenConfigSettingsChanged()
{
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_tbMain_currentChanged(int index)
{
    if (index < 0)
        return;
    const QString title = _form->tbMain->tabText(index);
    // Comes before the contents are measured, because tabHeight() also shows and hides rows of the
    // network tab.
    const int height = tabHeight(title);
    // A height of -1 means there is no rule for this tab, and the widget keeps the height it has.
    // Otherwise the larger of the rule and the measured contents counts.
    if (height > 0)
        _form->tbMain->setFixedHeight(qMax(height, tabContentsHeight(index)));
    _lastTabName = title;
    // Reads the height just fixed, so it has to follow setFixedHeight().
    keepFormHeightAcrossTabs();
}

void DeviceSetting::keepFormHeightAcrossTabs()
{
    // The tab widget takes each tab's own height, and the room below it makes up the rest of the
    // tallest tab there is (the Misc. tab with every row), so the panel keeps one height: a
    // centred panel that changed height with the tab would move the tab bar under the pointer,
    // and the next click would land on another tab.
    if (!_tabRoom)
        return;
    // setFixedHeight() also sets the minimum height, so this reads the tab's own height. A tab of
    // 306 pixels leaves 615 - 306 = 309 below it; one taller than 615 leaves 0.
    const int room = qMax(0, TallestTabHeight - _form->tbMain->minimumHeight());
    if (_tabRoom->minimumSize().height() == room)
        return;
    // A spacer that changes its size does not tell its layout, so the layout is invalidated by
    // hand.
    _tabRoom->changeSize(0, room, QSizePolicy::Minimum, QSizePolicy::Fixed);
    _form->tbMain->parentWidget()->layout()->invalidate();
}

int DeviceSetting::tabContentsHeight(int index) const
{
    // Each tab has its height for its rows; rows whose buttons and fields need more with the
    // fonts at hand make the tab as tall as they are, so the tab widget never cuts a row.
    QWidget *page = _form->tbMain->widget(index);
    const auto *pages = _form->tbMain->findChild<QStackedWidget *>();
    // 0 lets the fixed height of tabHeight() win in the caller's qMax().
    if (!page || !page->layout() || !pages)
        return 0;
    // A row just shown or hidden reaches the page's layout only with the next layout pass: every
    // layout of the page is measured afresh.
    for (QLayout *inner : page->findChildren<QLayout *>())
        inner->invalidate();
    page->layout()->invalidate();
    // What the tab bar and the frame add around the pages: the hint of the whole widget less that
    // of the page stack.
    const int chrome = _form->tbMain->minimumSizeHint().height() - pages->minimumSizeHint().height();
    return page->minimumSizeHint().height() + qMax(0, chrome);
}

// Finds the tab by its title, because its index depends on which tabs the device has. The heights
// are for the rows as they are shown now, so rows must be shown or hidden before this is called.
int DeviceSetting::tabHeight(const QString &title) const
{
    // isHidden() tells whether a widget itself was hidden. isVisible() would also be false for
    // each row of a tab that is not on screen and would make the sums too small.
    const auto hiddenHeight = [](QWidget *widget) { return widget->isHidden() ? widget->height() : 0; };
    if (title == _tabTitles.at(TabGeneral))
        return 306;
    if (title == _tabTitles.at(TabNetwork)) {
        // The network tab has two alternative sets of rows, and the right one is switched in here
        // along with its height.
        if (!_device || !_device->isIndependentWirelessNetworkConfigureSupported()) {
            _form->wgWifiModeIndependent->hide();
            _form->wgWifiModeSelect->show();
            return 280;
        }
        _form->wgWifiModeSelect->hide();
        _form->wgWifiModeIndependent->show();
        const bool hotspot = supported(514);
        _form->wgIndependentHotspotSsidInfo->setVisible(hotspot);
        _form->wgIndependentHotspotIp->setVisible(hotspot);
        return hotspot ? 310 : 260;
    }
    if (title == _tabTitles.at(TabDisplay)) {
        const bool sleep = sleepTimerApplies();
        const bool blue = blueLightFilterApplies();
        if (blue && !sleep)
            return 200;
        // With both groups the height follows the open one: 270 for the sleep timer, 230 for the
        // blue light filter and 120 with both folded.
        if (sleep && blue) {
            if (_form->gbSleepTimer->isChecked())
                return 270;
            if (!_form->gbBlueLightFilter->isChecked())
                return 120;
            return 230;
        }
        return sleep ? 230 : -1;
    }
    if (title == _tabTitles.at(TabLogin))
        return 230;
    if (title == _tabTitles.at(TabAudio)) {
        int height = -1;
        switch (audioconfig::getMode()) {
        case 1: {
            const int choice = _form->wgAudioConfig->getOutputSetting().output;
            height = choice == 1 ? 270 : choice == 2 ? 360 : choice == 0 ? 210 : -1;
            break;
        }
        case 2:
            height = 210;
            break;
        default:
            height = 120;
            break;
        }
        // A device with one audio group lacks the other's box, so 40 pixels go: mode 1 with output
        // 2 gives 360 - 40 = 320. The test for a positive height keeps -1 as it is.
        if (height > 0 && (_audioGroups == 1 || _audioGroups == 2))
            height -= 40;
        return height;
    }
    if (title == _tabTitles.at(TabHomeScreen)) {
        homescreenconfig::homescreenconfig *home = _form->wgHomeScreenConfig;
        int height = 120;
        switch (homescreenconfig::homescreenconfig::currentMode()) {
        case 1:
            height = home->getLayoutOptions().usageInfo ? 350 : 270;
            break;
        case 2:
            height = home->getBackgroundSetting().images.isEmpty() && !home->isCustomBackgroundSelected() ? 210 : 450;
            break;
        default:
            return 120;
        }
        // Option 3 means layout and background are both there. With just one of them the tab is 35
        // pixels shorter, for example 350 - 35 = 315.
        if (home->option() != 3)
            height -= 35;
        home->scheduleResizeToContent();
        return height;
    }
    if (title == _tabTitles.at(TabMisc)) {
        int height = TallestTabHeight;
        bool first = true;
        for (QWidget *row : {static_cast<QWidget *>(_form->wgDisplaySetting), static_cast<QWidget *>(_form->wgLangSetting),
                             static_cast<QWidget *>(_form->wgTimezone), static_cast<QWidget *>(_form->wgHdmiCec),
                             static_cast<QWidget *>(_form->gbNTP), static_cast<QWidget *>(_form->wgEnableLogDownload),
                             static_cast<QWidget *>(_form->gbLogDownload), static_cast<QWidget *>(_form->wgEnableAppStore),
                             static_cast<QWidget *>(_form->wgResetScheduleBase),
                             static_cast<QWidget *>(_form->wgHomeScreenSettings)}) {
            if (!row->isHidden())
                continue;
            // The first hidden row takes off its height alone, each further one also 5 pixels of
            // spacing. Two hidden rows of 40 pixels give 615 - 40 - 45 = 530.
            height -= row->height() + (first ? 0 : 5);
            first = false;
        }
        return height;
    }
    if (title == _tabTitles.at(TabSecurity)) {
        int height = 550;
        // A hidden box takes off its whole height: the maximum height if one is set, otherwise the
        // present height, since QWIDGETSIZE_MAX means there is no limit. A box that is shown but
        // folded takes off just its contents. The other boxes follow the same pattern, with 5
        // pixels of spacing added when hidden.
        if (_form->gbSettingsLock->isHidden())
            height -= _form->gbSettingsLock->maximumHeight() == QWIDGETSIZE_MAX ? _form->gbSettingsLock->height()
                                                                                  : _form->gbSettingsLock->maximumHeight();
        else
            height -= hiddenHeight(_form->wgSettingsLock);
        if (_form->gbScreenLock->isHidden())
            height -= 5 + (_form->gbScreenLock->maximumHeight() == QWIDGETSIZE_MAX ? _form->gbScreenLock->height()
                                                                                     : _form->gbScreenLock->maximumHeight());
        else
            height -= hiddenHeight(_form->wgScreenLock);
        // Folded contents take off one fixed amount, and the rows inside are then not counted
        // again one by one.
        if (_form->wgCastAndPincode->isHidden()) {
            height -= 284;
        } else {
            height += _form->wgSetPresentation->isHidden() ? 35 - _form->wgSetPresentation->height() : 40;
            if (_form->wgScreenCastConfig->isHidden()) {
                height -= 253;
            } else {
                for (QWidget *row : {_form->wgEnableAirplay, _form->wgEnableAirplayPw, _form->wgEnableGoogleCast,
                                     _form->wgMiracastSetting, _form->wgMiracastSettingPw,
                                     static_cast<QWidget *>(_form->gbCastScreenMethod), _form->wgPresentAgreement,
                                     _form->wgMirroringTrafficIndicator}) {
                    if (row->isHidden())
                        height -= row->height() + 5;
                }
            }
        }
        if (_form->gbCastScreenMethod->isHidden())
            height -= 5 + (_form->gbCastScreenMethod->maximumHeight() == QWIDGETSIZE_MAX
                               ? _form->gbCastScreenMethod->height()
                               : _form->gbCastScreenMethod->maximumHeight());
        else
            height -= hiddenHeight(_form->wgCastScreenMethod);
        return height;
    }
    if (title == _tabTitles.at(TabCount) || title == _tabTitles.at(TabSignage)) {
        // Starts from the height with auto play open and then corrects it. With the setup and mode
        // boxes shown and auto play hidden this gives 365 + 55 - 235 = 185.
        int height = _form->gbSignageSetup->isHidden() ? 295 : 365;
        if (!_form->gbSignageMode->isHidden())
            height += 55;
        if (_form->gbAutoPlaySetup->isHidden()) {
            height -= 235;
        } else {
            if (_form->wgAutoPlayExtraSettings->isHidden())
                height -= 70;
            height -= hiddenHeight(_form->wgAutoPlayFromExtStorage);
            height -= 5;
        }
        return height;
    }
    // An unknown title leaves the height as it is.
    return -1;
}

void DeviceSetting::sendToEachBulkDevice(const QList<QPointer<Device>> &devices, int cmd, int subopt,
                                         const std::function<void(InteractiveCmdHandler &handler)> &send)
{
    // Without a manager page or table the sets are still sent; there is just no row to mark as
    // waiting.
    DM *manager = DM::existingInstance();
    GroupedDeviceListUI *table = manager ? manager->groupedTable() : nullptr;
    for (const QPointer<Device> &device : devices) {
        // Gone while a prompt was open.
        if (!device)
            continue;
        // Each device's own choice: in one list, one device may carry the set over its HTTPS API
        // and the next over its legacy channel.
        const QSharedPointer<InteractiveCmdHandler> carrier = device->commandHandlerFor(cmd, subopt);
        if (!carrier)
            continue;
        // Pending first: a handler may report a refusal before it returns.
        if (table)
            table->awaitReply(device.data(), cmd);
        send(*carrier);
    }
}

void DeviceSetting::initBulk(const QList<Device *> &devices, int mode, const QString &caption)
{
    if (devices.isEmpty() || mode == 0)
        return;
    qDebug() << "init" << "_bulk_setting_mode" << mode;
    _form->label_status_1->clear();
    _bulkDevices = HeldDevices(devices);
    // Set before the form is reset and the tabs are rebuilt, since both capability tests read it.
    _bulkMode = mode;
    _bulkCaption = caption;
    _form->label_connectStatus->hide();
    _form->btnRefresh->hide();
    initDevicePropertiesUIandVal();
    // A mode outside 1 to 3 has no form of its own: the devices and the mode are kept, but title
    // and tabs stay as they are.
    if (mode < 1 || mode > 3)
        return;
    _form->label_Title->setText(QStringLiteral("%1 - %2").arg(_tabTitles.at(TabDisplay), caption));
    _form->frame_all->setFixedWidth(580);
    rebuildTab();
    switch (mode) {
    case 1:
        setCollapsible(_form->gbSleepTimer, false);
        _form->gbSleepTimer->show();
        _form->wgSleepTimer->show();
        _form->gbBlueLightFilter->hide();
        _form->wgBlueLightFilter->show();
        _form->rbSleepTimerOff->setChecked(true);
        // setChecked() does not emit clicked, so the slot that goes with the choice is called by
        // hand.
        on_rbSleepTimerOff_clicked();
        _form->btnSleepTimer->setEnabled(true);
        break;
    case 2:
        _form->gbSleepTimer->hide();
        setCollapsible(_form->gbBlueLightFilter, false);
        _form->gbBlueLightFilter->show();
        _form->wgBlueLightFilter->show();
        _form->rbBlueFilterDisable->setChecked(true);
        on_rbBlueFilterDisable_clicked(false);
        _form->btnBlueFilter->setEnabled(true);
        break;
    default:
        setCollapsible(_form->gbSleepTimer, true);
        setCollapsible(_form->gbBlueLightFilter, true);
        _form->gbSleepTimer->show();
        _form->gbBlueLightFilter->show();
        expandDisplayGroup(0);
        _form->rbSleepTimerOff->setChecked(true);
        on_rbSleepTimerOff_clicked();
        _form->btnSleepTimer->setEnabled(true);
        _form->btnBlueFilter->setEnabled(true);
        break;
    }
    // rebuildTab() measured the tab before the groups were shown, hidden or folded above, so the
    // height is worked out again.
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::on_btn_ok_clicked()
{
    // Runs while _device is still set, because ending a login that was not kept goes through it.
    unwireDevice();
    _device = nullptr;
    _pollTimer->stop();
    resetSettingsAccessResult();
    // After closing, the next device starts on its first tab. Moving to another device without
    // closing keeps the title, so the same tab opens again.
    _lastTabName.clear();
    emit myClose(QStringLiteral("DeviceSetting"), true);
}
