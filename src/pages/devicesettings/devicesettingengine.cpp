// The settings page's engine: the load burst, the one-second poll, the report dispatcher and its
// owner table, the control lock, the device's signals and wait actions, and the password flow of
// the signage requests.

#include "pages/devicesettings/devicesetting.h"

#include <QCheckBox>
#include <QDebug>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

#include "command/interface/operationcodes.h"
#include "core/messages.h"
#include "core/singleshotcallback.h"
#include "devopt/optioncatalogue.h"
#include "mainwindow/uihelpers.h"
#include "ui_devicesetting.h"

namespace {

using Info = Device::DeviceInfo;
namespace Opt = DevOptDef;

// Looks up a text of the shared message table by its number. Inside statusCallback the parameter
// of the same name hides this helper, so it cannot be called there.
QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Reports of this option leave statusCallback at its first check, before any counting or
// dispatching.
constexpr int OptionIdleMode = 39;
// Low byte of a report key that stands for the option as a whole. A real sub-option 255 would get
// the same key.
constexpr int AnySubKey = 255;
// Compared with deviceType(): cbSetCasting can be enabled for this type alone, and then only if
// option 81 is supported.
constexpr int TypeArc = 1;
// Compared with deviceType(): this type gets the screen cast panel instead of the presentation
// panel, even where the handler supports the presentation option.
constexpr int TypeRv2 = 5;

// Packs option and sub-option into one integer, the key of the pending load queries and of the
// tracked sets. Option 67 with sub-option 4 gives 67 * 256 + 4 = 17156; option 50 with -1 gives
// 12800 + 255 = 13055. Sub-options above 255 are cut to their low byte, so 256 falls together with
// 0. onTrackedSetTimeout undoes the packing with / and %, so both must change together.
int reportKey(int option, int subopt)
{
    return option * 256 + (subopt < 0 ? AnySubKey : (subopt & 0xff));
}

// Options whose reports belong to their own pages, never to this one.
bool isForeignOption(int option)
{
    // The same numbers decide in setControlsEnabled whether btnSlideshow (63), the routine table
    // buttons (76) and btnSetModerator (103) can be used.
    return option == 63 || option == 76 || option == 103;
}

// The device's language code for the time-zone list, by the UI language id.
struct LanguageCode
{
    int uiLanguage;
    int deviceCode;
};
// Searched from the top by languageCodeForUi; UI language 50, for example, gives device code 5.
// queryBurst narrows the code to quint8, so the values have to stay below 256.
constexpr LanguageCode LanguageCodes[] = {
    {0, 2}, {1, 1}, {5, 0}, {50, 5}, {60, 4}, {65, 9}, {70, 3}, {75, 13},
    {85, 7}, {90, 10}, {95, 6}, {100, 8}, {105, 11}, {110, 12},
};

} // namespace

// Which topic owns which option's reports. A topic adds its row here and its handler beside the
// others; a report whose option has no row gets only the common rules of statusCallback.
const DeviceSetting::ReportOwner *DeviceSetting::findReportOwner(int option, int subopt)
{
    // The first matching row wins, so the ranges of one option must not overlap. Option 67 is
    // split into 0-3, 4-6 and 7-8 for three handlers, and a report with sub-option 9 finds no row.
    // The table is static, so the pointers handed out stay valid after the call.
    static const ReportOwner owners[] = {
        {11, 0, 255, &DeviceSetting::onInformationReport},   // HOST_NAME
        {12, 0, 255, &DeviceSetting::onInformationReport},   // WIFI_MAC_ADDRESS
        {13, 0, 255, &DeviceSetting::onInformationReport},   // ETHERNET_MAC_ADDRESS
        {50, 0, 255, &DeviceSetting::onNetworkReport},       // NETWORK_INTERFACE
        {51, 0, 255, &DeviceSetting::onSettingsPasswordReport}, // SETTINGS_PASSWORD
        {52, 0, 255, &DeviceSetting::onDisplayReport},       // DISPLAY_SETTING
        {53, 0, 255, &DeviceSetting::onLanguageReport},      // DISPLAY_LANGUAGE
        {54, 0, 255, &DeviceSetting::onInformationReport},   // QDV_EDITION
        {55, 0, 255, &DeviceSetting::onInformationReport},   // QDV_VERSION
        {56, 0, 255, &DeviceSetting::onInformationReport},   // BSP_VERSION
        {57, 0, 255, &DeviceSetting::onInformationReport},   // ZLB_MODEL
        {58, 0, 255, &DeviceSetting::onDeviceNameReport},    // DEVICE_NAME
        {67, 0, 3, &DeviceSetting::onPictureReport},         // DISPLAY_SETTING_2: filter, indicator
        {67, 4, 6, &DeviceSetting::onScreenLockReport},      // DISPLAY_SETTING_2: screen lock
        {59, 0, 255, &DeviceSetting::onWifiSettingReport},   // WIFI_SETTING
        {69, 0, 255, &DeviceSetting::onWifiBtReport},        // DEVICE_HARDWARE_SETTINGS
        {70, 0, 255, &DeviceSetting::onNetworkReport},       // NETWORK_INTERFACE_1
        {71, 0, 255, &DeviceSetting::onHdmiCecReport},       // HDMI_CEC
        {72, 0, 255, &DeviceSetting::onInformationReport},   // SW_EDITION
        {74, 0, 255, &DeviceSetting::onTimeZoneReport},      // TIME_ZONE
        {75, 0, 255, &DeviceSetting::onNtpReport},           // NTP_SETTING
        {79, 0, 255, &DeviceSetting::onPasswordResetReport}, // ZELO_PASSWORD_RESET
        {82, 0, 255, &DeviceSetting::onCastReport},          // PIN_CODE_SETTING
        {83, 0, 255, &DeviceSetting::onCastReport},          // AIRPLAY_PASSWORD_SETTING
        {84, 0, 255, &DeviceSetting::onCastReport},          // AIRPLAY_SETTING
        {85, 0, 255, &DeviceSetting::onCastReport},          // GOOGLECAST_SETTING
        {86, 0, 255, &DeviceSetting::onCastReport},          // MIRACAST_SETTING
        {91, 2, 3, &DeviceSetting::onCastReport},            // PRESENTATION_SETTING: agreement
        {129, 0, 255, &DeviceSetting::onTokenReport},        // GET_TOKEN
        // Presentation, casting method, login role, signage, auto-play and the app store.
        {81, 0, 255, &DeviceSetting::onCastingMethodReport}, // MIRACAST_GOOGLECAST
        {90, 0, 255, &DeviceSetting::onSignageReport},       // SIGNAGE_SETTING
        {91, 0, 1, &DeviceSetting::onPresentationReport},    // PRESENTATION_SETTING
        {102, 10, 11, &DeviceSetting::onAppStatusReport},    // SERVICE_OPERATION: app store
        {104, 0, 255, &DeviceSetting::onLoginReport},        // LOGIN_SETTING
        {400, 0, 255, &DeviceSetting::onDsPlaylistReport},   // DS_PLAYLIST
        {401, 0, 255, &DeviceSetting::onAutoPlayReport},     // DS_AUTOPLAY_SETTING
        // Sleep timer and reboot schedule.
        {62, 1, 2, &DeviceSetting::onResetScheduleReport},   // RESET_DEVICE: schedule
        {66, 0, 255, &DeviceSetting::onSleepTimerReport},    // DEVICE_SLEEP_TIMER
        // Maintenance.
        {10, 0, 255, &DeviceSetting::onSessionReport},       // USER_NUMBER
        {33, 0, 255, &DeviceSetting::onSessionReport},       // REQUEST_SESSION_END
        {60, 0, 255, &DeviceSetting::onAppUpgradeReport},    // QDV_UPGRADE
        {73, 0, 255, &DeviceSetting::onLogDownloadReport},   // LOG_DOWNLOAD
        // Home screen and audio.
        {67, 7, 8, &DeviceSetting::onHomeScreenSettingReport}, // DISPLAY_SETTING_2: home screen
        {68, 0, 255, &DeviceSetting::onAudioReport},         // AUDIO_SETTING
        {80, 3, 4, &DeviceSetting::onHomeScreenConfigReport}, // ZELO_CONFIGURATION: home screen
        {455, 0, 255, &DeviceSetting::onHomeScreenBackgroundReport}, // HOME_SCREEN_BACKGROUND
    };
    for (const ReportOwner &owner : owners) {
        // A negative sub-option skips the range check and takes the option's first row, so row
        // order matters here: 67 with -1 goes to onPictureReport, and 91 with -1 to onCastReport,
        // because its 2-3 row stands above the 0-1 row.
        if (owner.option == option && (subopt < 0 || (subopt >= owner.firstSub && subopt <= owner.lastSub)))
            return &owner;
    }
    return nullptr;
}

// Bridges a plain callback with an untyped context to the page object. The context must be the
// DeviceSetting pointer itself, as the cast is unchecked. The flag changes its sense on the way:
// the caller says whether the operation failed, statusCallback wants to know whether it went well.
void DeviceSetting::_statusCallbackEntry(void *context, const QString &message, bool failed, int status, int option,
                                         int subopt, const QByteArray *data)
{
    static_cast<DeviceSetting *>(context)->statusCallback(message, !failed, status, option, subopt, data);
}

// Same bridge for the password request; the integer argument is not used.
void DeviceSetting::_authRequiredEntry(void *context, int)
{
    static_cast<DeviceSetting *>(context)->authRequiredCallback();
}

// Shows a status line in red or blue and starts its countdown, which timer_timeout runs down
// before it clears the text. Each call starts the countdown afresh, so the latest message gets its
// full time.
void DeviceSetting::showStatusMessage(const QString &text, bool isError)
{
    _form->label_status_1->setStyleSheet(isError ? QStringLiteral("QLabel{color: red;}")
                                                 : QStringLiteral("QLabel{color: blue;}"));
    _form->label_status_1->setText(text);
    // Zero means that nothing is to be cleared. A caller that wants its text to stay sets the
    // countdown to 0 after this call, as onWaitActionStateChanged does for the failed secure
    // session.
    _statusCountdown = text.isEmpty() ? 0 : StatusTicks;
}

// Keeps the path as well as showing the picture, since a QPixmap cannot be asked which file it
// came from.
void DeviceSetting::setConnectionIcon(const QString &path)
{
    _connectionIcon = path;
    _form->label_connectStatus->setPixmap(QPixmap(path));
}

// The status countdown and the poll counters count ticks, not time, so another interval stretches
// or shortens all of them.
void DeviceSetting::setPollInterval(int msecs)
{
    _pollTimer->setInterval(msecs);
}

// Translates the UI language id through the table, for example 75 to 13. An id that is not listed
// gives 0, the same code that UI language 5 has.
int DeviceSetting::languageCodeForUi() const
{
    const int id = currentLanguageId();
    for (const LanguageCode &code : LanguageCodes) {
        if (code.uiLanguage == id)
            return code.deviceCode;
    }
    return 0;
}

// Sends one read without waiting; the answer comes back through statusCallback. If no handler can
// carry the operation, the read is dropped without a message.
void DeviceSetting::query(const Operation &operation)
{
    // Each read goes to the handler that can carry it, so none is lost on the preferred path.
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(operation.optionId(), operation.subOperationId()))
        carrier->query(operation);
}

// Loads the page anew: old values are reset, the query burst goes out, then the open tab gets its
// turn. It serves the button and is also called directly when a wait ends or a late secure session
// comes up.
void DeviceSetting::on_btnRefresh_clicked()
{
    // The device asked for a secure session that has not come up: nothing would load, so wait
    // for it once more instead.
    if (_secureSessionMissing && _device && _device->retryCryptoSessionWait())
        return;
    // Reached with the flag set only when the device did not start another wait. Clearing it keeps
    // slot_onCryptoSessionStateChanged from loading the page a second time.
    _secureSessionMissing = false;
    // Gray holds until a device slot picks another icon: green when awake, orange when not, red on
    // disconnect.
    setConnectionIcon(QStringLiteral(":/icons/icons/led_gray.png"));
    showStatusMessage(QString(), false);
    _loginNotice.clear();
    qDebug() << "on_btnRefresh_clicked";
    // Loading the page anew may ask for a login that was declined or refused, once.
    if (_device)
        _device->allowRESTfulLoginPrompt();
    // The reset has to come before the burst; after it, it would wipe values the device had
    // already reported.
    initDevicePropertiesUIandVal();
    queryBurst();
    // The tab does not change here, so the tab widget emits no signal and its handler is called by
    // hand.
    on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

// Asks the device for the values it supports and notes a key for each query, so that the progress
// bar can follow the answers. The capability checks keep out reads the device has no use for.
// Without a device or a preferred handler nothing is sent, and the bar stays as it is.
void DeviceSetting::queryBurst()
{
    const QSharedPointer<InteractiveCmdHandler> preferred = handler();
    if (!_device || !preferred)
        return;
    Device *device = _device;
    QList<int> sent;
    // Sends an operation and notes its key in one step, so that the key always fits what was
    // asked.
    const auto send = [&](const Operation &operation) {
        query(operation);
        sent.append(reportKey(operation.optionId(), operation.subOperationId()));
    };
    // For reads that go out through a dedicated handler method instead of query(): the key has to
    // be noted by hand, and it must be the one the answer will carry. It is noted even if no
    // handler was found.
    const auto sentAs = [&](int option, int subopt) { sent.append(reportKey(option, subopt)); };

    send(Opt::ALL_DATA_OPT(false));
    // A device with independent wireless configuration is asked for its network info under 50/5,
    // others through the plain network option. timer_timeout makes the same choice, so the two
    // have to stay in step.
    if (device->isIndependentWirelessNetworkConfigureSupported()) {
        if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(50, 5))
            carrier->queryNetworkInfo();
        sentAs(50, 5);
    } else {
        send(Opt::NETWORK_INTERFACE_OPT(false));
    }
    send(Opt::NETWORK_INTERFACE_1_OPT(false));
    if (device->isLogDownloadSupported())
        send(Opt::LOG_DOWNLOAD_OPT(false));
    if (device->isAppStatusSupported()) {
        if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(102, 10))
            carrier->queryAppStatus();
        sentAs(102, 10);
    }
    if (device->isSleepTimerSupported())
        send(Opt::DEVICE_SLEEP_TIMER_OPT(false));
    if (device->isBlueLightFilterSupported())
        send(Opt::DISPLAY_SETTING_2_OPT::QUERY_BLUE_LIGHT_FILTER_VAL_OPT(false));
    if (device->isMirroringTrafficMonitorSupported())
        send(Opt::DISPLAY_SETTING_2_OPT::QUERY_MIRRORING_TRAFFIC_INDICATOR_ENABLE_OPT(false));
    if (device->isHomeScreenSettingSupported()) {
        qDebug() << "query isHomeScreenSettingSupported";
        send(Opt::DISPLAY_SETTING_2_OPT::QUERY_HOME_SCREEN_SETTING_OPT(false));
    }
    if (device->isScreenLockSupported())
        send(Opt::DISPLAY_SETTING_2_OPT::QUERY_SCREEN_LOCK_STATE_OPT(false));
    send(Opt::WIFI_MAC_ADDRESS_OPT(false));
    send(Opt::ETHERNET_MAC_ADDRESS_OPT(false));
    // With a dynamic list the device is told the language code for the zone names; otherwise the
    // plain time-zone option is read.
    if (device->isDynamicTimezoneListSupported()) {
        if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(74, 2))
            carrier->queryTimezoneList(quint8(languageCodeForUi()));
        sentAs(74, 2);
    } else {
        send(Opt::TIME_ZONE_OPT(false));
    }
    send(Opt::NTP_SETTING_OPT::QUERY_OPT(false));
    send(Opt::USER_NUMBER_OPT(false));
    if (device->isScheduledRebootSupported())
        send(Opt::RESET_DEVICE_OPT::QUERY_SCHEDULE_OPT(false));
    // The cast options are read only once the device type is known. The Miracast password state is
    // nested further: it is asked for only when Miracast itself is supported.
    if (device->isTypeKnown()) {
        send(Opt::AIRPLAY_SETTING_OPT(false));
        send(Opt::GOOGLECAST_SETTING_OPT(false));
        send(Opt::MIRACAST_GOOGLECAST_OPT(false));
        send(Opt::PIN_CODE_SETTING_OPT(false));
        send(Opt::AIRPLAY_PASSWORD_SETTING_OPT(false));
        if (supported(86) && device->isMiracastSettingSupported()) {
            send(Opt::MIRACAST_SETTING_OPT::QUERY_ENABLED_OPT(false));
            if (device->isMiracastPasswordSupported())
                send(Opt::MIRACAST_SETTING_OPT::QUERY_PW_ENABLED_OPT(false));
        }
        refreshMiracastRows();
    }
    if (device->isSignageSettingSupported() || device->isDsServiceSupported()) {
        reloadSignage();
        // The chain starts at the signage switch when the handler has one, else at the playlists.
        sentAs(supported(Opt::SIGNAGE_SETTING_OPT(false).optionId()) ? 90 : 400, -1);
    }
    const Opt::PRESENTATION_SETTING_OPT presentation(false);
    // The two panels exclude each other: exactly one of them is shown after this step.
    // setControlsEnabled uses the same condition for the presentation radio buttons, so a change
    // here belongs there too.
    if (supported(presentation.optionId()) && deviceType() != TypeRv2) {
        _form->wgSetPresentation->show();
        _form->wgScreenCastConfig->hide();
        send(Opt::PRESENTATION_SETTING_OPT::QUERY_OPT(false));
    } else {
        _form->wgSetPresentation->hide();
        _form->wgScreenCastConfig->show();
    }
    if (device->isPresentAgreementSupported()) {
        _form->wgPresentAgreement->show();
        send(Opt::PRESENTATION_SETTING_OPT::QUERY_PRESENT_AGREEMENT_OPT(false));
    } else {
        _form->wgPresentAgreement->hide();
    }
    if (device->isLoginSettingSupported())
        send(Opt::LOGIN_SETTING_OPT(false));
    send(Opt::DEVICE_NAME_OPT(false));
    if (device->isHomeScreenConfigSupported()) {
        // Emptied before asking, so that nothing of an earlier reply is left in the buffer.
        _homeScreenConfigBuffer.clear();
        if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(80, 3))
            carrier->queryHomeScreenConfig();
        sentAs(80, 3);
    }
    send(Opt::DISPLAY_SETTING_OPT::QUERY_SUPPORTED_LIST_OPT(false));
    if (device->isAudioSettingSupported())
        send(Opt::AUDIO_SETTING_OPT::QUERY_OUTPUT_OPT(false));
    if (device->isAudioSampleRateSupported())
        send(Opt::AUDIO_SETTING_OPT::QUERY_SAMPLING_RATE_OPT(false));
    if (device->isDisableWifiBluetoothDriverSupported())
        send(Opt::DEVICE_HARDWARE_SETTINGS_OPT::QUERY_DISABLE_WIFI_BT_STATE_OPT(false));

    // Replaces whatever an earlier burst left pending. A late answer to that burst now counts only
    // if the new one asked for the same key.
    _pendingLoadQueries = sent;
    // Kept apart from the list, which shrinks with the answers: the bar's value is this total
    // minus what is still pending.
    _loadQueriesSent = int(sent.size());
    startLoadProgress(_loadQueriesSent);
}

void DeviceSetting::reloadSignage()
{
    refreshSignageSetup();
}

// Shows the bar with one step for each query sent; countLoadReport moves it on and
// finishLoadProgress takes it down.
void DeviceSetting::startLoadProgress(int expected)
{
    // Nothing to wait for. A QProgressBar whose range is 0 to 0 would show its endless busy state,
    // so the bar is hidden instead.
    if (expected <= 0) {
        finishLoadProgress();
        return;
    }
    _loadProgress->setRange(0, expected);
    _loadProgress->setValue(0);
    _loadProgress->show();
    // A query the handler never answers must not leave the bar up for good.
    _loadProgressTimer->start(_loadTimeoutMs);
}

// Ticks off one pending query for a report. A failed report counts as well, since the query has
// had its answer; status 1 does not, because the final report is still to come. Reports that
// nobody in the burst asked for leave the bar alone.
void DeviceSetting::countLoadReport(const Report &report)
{
    if (_pendingLoadQueries.isEmpty() || report.status == 1)
        return;
    // The exact key is tried first and the whole-option key only if that fails, so one report
    // settles at most one query. removeOne takes a single entry, so a key sent twice needs two
    // reports.
    if (!_pendingLoadQueries.removeOne(reportKey(report.option, report.subopt))
        && !_pendingLoadQueries.removeOne(reportKey(report.option, -1)))
        return;
    // With 20 queries sent and 15 still pending the bar stands at 5.
    _loadProgress->setValue(_loadQueriesSent - int(_pendingLoadQueries.size()));
    if (_pendingLoadQueries.isEmpty())
        finishLoadProgress();
}

// Ends the load display, whether all answers came or not. With the list empty, countLoadReport
// turns away at its first check, so stragglers do not move a hidden bar.
void DeviceSetting::finishLoadProgress()
{
    _pendingLoadQueries.clear();
    _loadProgressTimer->stop();
    _loadProgress->hide();
}

// One tick of the poll. It ages the status message, then reads values that can change by
// themselves, each at its own pace: system time and screen lock on each tick, user number on every
// fourth, network data on every eleventh.
void DeviceSetting::timer_timeout()
{
    // Stands before the check for a device, so a message also fades when none is connected. A
    // countdown already at 0 is left alone, which is how a message is made to stay.
    if (_statusCountdown > 0 && --_statusCountdown == 0)
        showStatusMessage(QString(), false);

    const QSharedPointer<InteractiveCmdHandler> preferred = handler();
    if (!_device || !preferred)
        return;
    // Ten ticks raise the counter from 0 to 10, the eleventh sends the reads and starts again at
    // 0. A page refresh also sets the counter to 0, since the burst has just asked for network
    // data.
    if (_networkPollCounter < 10) {
        ++_networkPollCounter;
    } else {
        _networkPollCounter = 0;
        qDebug() << "DeviceSetting::timer_timeout network info update";
        if (_device->isIndependentWirelessNetworkConfigureSupported()) {
            if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(50, 5))
                carrier->queryNetworkInfo();
        } else {
            query(Opt::NETWORK_INTERFACE_OPT(false));
        }
        query(Opt::NETWORK_INTERFACE_1_OPT(false));
        query(Opt::WIFI_MAC_ADDRESS_OPT(false));
        query(Opt::ETHERNET_MAC_ADDRESS_OPT(false));
        qDebug() << "DeviceSetting::timer_timeout settings password update";
        query(Opt::SETTINGS_PASSWORD_OPT(false));
        query(Opt::QDV_EDITION_OPT(false));
    }
    if (const QSharedPointer<InteractiveCmdHandler> ntp = handlerFor(Opt::NTP_SETTING_OPT(false).optionId());
        ntp && ntp->canQuery(Opt::NTP_SETTING_OPT(false)))
        query(Opt::NTP_SETTING_OPT::FETCH_SYSTIME_OPT(false));
    if (_device->isScreenLockSupported())
        query(Opt::DISPLAY_SETTING_2_OPT::QUERY_SCREEN_LOCK_STATE_OPT(false));
    // Three ticks count up and the fourth sends. The return below leaves the whole function, so a
    // read added after this block would run only on every fourth tick.
    if (_userNumberPollCounter < 3) {
        ++_userNumberPollCounter;
        return;
    }
    _userNumberPollCounter = 0;
    query(Opt::USER_NUMBER_OPT(false));
}

// Takes each report of the device through fixed steps: count it for the load bar, settle a tracked
// set, leave out foreign options, then hand it to its owner and show the outcome of a set. Reads
// do not show a common message, whether they fail or not.
void DeviceSetting::statusCallback(const QString &message, bool ok, int status, int option, int subopt,
                                   const QByteArray *data)
{
    // The idle state reaches the page through the device's idle signal.
    if (option == OptionIdleMode)
        return;
    Report report;
    report.message = message;
    report.failed = !ok;
    report.status = status;
    report.option = option;
    report.subopt = subopt;
    // The pointer is only borrowed from the caller. A handler that needs the bytes after it
    // returns has to copy them.
    report.data = data;
    // Decides whether the report answers a set. Tracking and the common status message depend on
    // this flag.
    report.isSet = isWritableOperationCode(option, subopt);
    // Neither the message nor the data: either may carry a password.
    qDebug() << "DeviceSetting::statusCallback" << option << subopt << status << (ok ? "ok" : "failed");

    // Counting and settling come before the foreign and failure checks, because those return
    // early; a failed or foreign report must still move the bar and stop its timer.
    countLoadReport(report);
    if (report.isSet)
        settleTrackedSet(report);
    if (isForeignOption(option))
        return;
    const ReportOwner *owner = findReportOwner(option, subopt);
    // The owner also gets failed reports, of reads as well as sets, so a handler has to look at
    // the outcome before it uses the data. The message is shown first, which lets the owner put
    // its own text over it.
    if (report.isFailure()) {
        if (report.isSet)
            showStatusMessage(message, true);
        if (owner)
            (this->*owner->handle)(report);
        return;
    }
    // Status 1 is progress, so an owner can be called several times for one operation. A report
    // that is no failure and has another status ends here without effect.
    if (status == 1 || status == 2) {
        // A handler that returns true keeps the common message of a set from being shown, for
        // instance where it has put up its own text. With no owner the message is shown.
        const bool ended = owner && (this->*owner->handle)(report);
        if (report.isSet && !ended)
            showStatusMessage(message, false);
    }
}

// Starts the wait for the final report of a set. There is one timer for each key: a second set of
// the same option and sub-option restarts the running timer instead of adding another. The numbers
// must be those the device will report, or settleTrackedSet will not find the entry.
void DeviceSetting::trackSet(int option, int subopt)
{
    const int key = reportKey(option, subopt);
    // A reference into the map: a missing key is inserted with a null pointer, and the assignment
    // below stores the new timer straight in that entry. The map must not be changed while the
    // reference is in use.
    QTimer *&timer = _trackedSets[key];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        // The key is captured by value, because the slot runs long after this call has returned.
        connect(timer, &QTimer::timeout, this, [this, key] { onTrackedSetTimeout(key); });
    }
    timer->start(_setReplyTimeoutMs);
}

// Ends or extends the wait for a set, looked up by exact key; unlike countLoadReport there is no
// fallback to the whole option. Sets that were not tracked are ignored.
void DeviceSetting::settleTrackedSet(const Report &report)
{
    const int key = reportKey(report.option, report.subopt);
    QTimer *timer = _trackedSets.value(key);
    if (!timer)
        return;
    // A report with status 1 that has failed does not extend the wait but ends it below.
    if (report.status == 1 && !report.failed) {
        // Still under way: the wait starts again.
        timer->start(_setReplyTimeoutMs);
        return;
    }
    // Taken out of the map before the timer goes, so that the next trackSet for this key makes a
    // new one instead of using a dying object.
    _trackedSets.remove(key);
    timer->deleteLater();
}

// Stands in for a final report that did not come: it builds a failed report and gives it to the
// same owner that a real one would reach, so the owner can treat silence like a refusal. The
// report carries no data.
void DeviceSetting::onTrackedSetTimeout(int key)
{
    // This runs inside the timer's own timeout signal, so the timer must not be deleted on the
    // spot; deleteLater waits for the event loop.
    if (QTimer *timer = _trackedSets.take(key))
        timer->deleteLater();
    Report report;
    report.message = message(45);
    report.failed = true;
    report.status = 0;
    // Undoes reportKey: 17156 / 256 = 67 and 17156 % 256 = 4. A set tracked with a negative
    // sub-option comes back as 255, which rows with the range 0-255 accept.
    report.option = key / 256;
    report.subopt = key % 256;
    report.isSet = true;
    qDebug() << "DeviceSetting: no final report for the set" << report.option << report.subopt;
    showStatusMessage(report.message, true);
    if (const ReportOwner *owner = findReportOwner(report.option, report.subopt))
        (this->*owner->handle)(report);
}

// Puts fields, buttons and remembered values back to their defaults, so that nothing of an earlier
// load is taken for the device's present state. It sends nothing; on_btnRefresh_clicked follows it
// with the burst.
void DeviceSetting::initDevicePropertiesUIandVal()
{
    qDebug() << "initDevicePropertiesUIandVal";
    _networkPollCounter = 0;
    _userNumberPollCounter = 0;

    // These defaults are set first because the widgets further down are filled from them, such as
    // the blue filter slider and the suspend period.
    _sleepSuspendPeriod = 5;
    _blueFilterLevel = 10;
    _resetHour = 127;
    _resetMinute = 127;
    _autoPlayStartTime = -1;
    _autoPlayStartTarget = QStringLiteral("[Last Played]");
    _homeScreenConfigBuffer.clear();
    _deviceName.clear();
    resetTopicValues();
    resetSleepValues();
    resetMaintenanceValues();
    resetHomeScreenAudioValues();

    for (QLineEdit *field : {_form->le_Device_Name, _form->le_ZLB_Model, _form->le_QDV_Edition, _form->le_QDV_Version,
                             _form->le_BSP_Version, _form->le_software_edition, _form->tb_WiFi_Mode, _form->tb_SSID,
                             _form->tb_WiFi_IP, _form->tb_LAN_IP, _form->tb_IndependentWifiSSID,
                             _form->tb_IndependentWiFiIP, _form->tb_IndependentHotspotSSID,
                             _form->tb_IndependentHotspotIP, _form->leWifiMac, _form->leLanMac, _form->leNtpSysTime,
                             _form->leNtpSource})
        field->clear();
    // A shorter list than setButtons(): btnRemovePassword, btnSetPresentation and
    // btnPresentAgreement are not touched by this loop.
    for (QPushButton *button :
         {_form->btnSetDeviceName, _form->btnSetEnableWifiBt, _form->btnSetDisplay, _form->btnSetLanguage,
          _form->btnHDMI_CEC, _form->btnSetCasting, _form->btnEnableAirplayPw, _form->btnPincodeSetting,
          _form->btnEnableLogDownload_2, _form->btnEnableLogDownloadExplore_2, _form->btnSleepTimer,
          _form->btnBlueFilter, _form->btnMirroringTrafficIndicator, _form->btnHomeScreenSettings,
          _form->btnSetTimeZone, _form->btnSetNtpSource, _form->btnSetNtpSourceDefault, _form->btnEnableAirplay,
          _form->btnEnableGoogleCast, _form->btnMiracastSetting, _form->btnMiracastSettingPw,
          _form->btnSetLoginSetting, _form->btnSetAutoPlay})
        button->setEnabled(false);
    _form->btnEnableLogDownloadExplore_2->hide();

    _form->hsBlueFilterVal->setValue(_blueFilterLevel);
    _form->rbDisableSignage->setChecked(true);
    _form->rbDisablePresentation->setChecked(true);
    _form->rbLoginAsModerator->setChecked(true);
    _form->wgScreenCastConfig->hide();
    // Selects the last entry. For an empty box the index is -1, which Qt takes as no selection.
    _form->cbAutoPlayStartTime->setCurrentIndex(_form->cbAutoPlayStartTime->count() - 1);
    _form->cbAutoPlayStartTarget->clear();
    _form->cbAutoPlayShowConnInfo->setChecked(false);
    _form->wgAutoPlayExtraSettings->hide();
    _form->leResetSchedule->setText(message(153));
    _form->cb_Display_Setting->clear();
    _form->btnSetScreenLock->setIcon(QIcon(QStringLiteral(":/icons/icons/screen_lock_w.png")));

    // Selects by the stored item data, not by the text. If no entry carries the period, findData
    // gives -1 and the box shows no selection.
    _form->cbSleepTimerSuspend->setCurrentIndex(_form->cbSleepTimerSuspend->findData(_sleepSuspendPeriod));
    // setChecked does not emit clicked, so the slot is called by hand to bring the dependent
    // widgets in line. The blue filter button below is handled the same way.
    _form->rbSleepTimerOff->setChecked(true);
    on_rbSleepTimerOff_clicked();
    _form->rbBlueFilterDisable->setChecked(true);
    on_rbBlueFilterDisable_clicked(true);
    _form->cbTimeZone->clear();
    // The cast switches show the values just reset until the device reports its own.
    for (QCheckBox *box : {_form->cbPincodeSetting, _form->cbEnableAirplayPw, _form->cbEnableAirplay,
                           _form->cbEnableGoogleCast, _form->cbMiracastSetting, _form->cbMiracastSettingPw})
        box->setChecked(false);
}

// The buttons whose enabled state survives a lock. setControlsEnabled stores the states by
// position, so the order must be the same on each call, and SetButtonCount has to change along
// with the list.
QList<QPushButton *> DeviceSetting::setButtons() const
{
    return {_form->btnSetDeviceName, _form->btnSetEnableWifiBt, _form->btnSleepTimer, _form->btnRemovePassword,
            _form->btnEnableGoogleCast, _form->btnMiracastSetting, _form->btnMiracastSettingPw,
            _form->btnEnableAirplay, _form->btnEnableAirplayPw, _form->btnPincodeSetting, _form->btnSetCasting,
            _form->btnSetDisplay, _form->btnSetLanguage, _form->btnSetTimeZone, _form->btnSetNtpSource,
            _form->btnSetNtpSourceDefault, _form->btnHDMI_CEC, _form->btnEnableLogDownload_2,
            _form->btnEnableLogDownloadExplore_2, _form->btnSetLoginSetting, _form->btnSetAutoPlay,
            _form->btnSetPresentation, _form->btnPresentAgreement, _form->btnBlueFilter,
            _form->btnMirroringTrafficIndicator, _form->btnHomeScreenSettings};
}

// Locks or unlocks the page. Three kinds of control differ on unlock: set buttons return to the
// state they had when locked, page buttons and inputs are simply enabled, and the conditional ones
// come back only if the device supports their option.
void DeviceSetting::setControlsEnabled(bool enabled)
{
    const QList<QPushButton *> buttons = setButtons();
    // btnRefresh is among these, so a caller that wants to offer it on a locked page has to enable
    // it after the lock, as onWaitActionStateChanged does.
    const QList<QWidget *> pageButtons = {_form->btnRefresh, _form->btnQDV_Upgrade, _form->btnResetQDV,
                                          _form->btnResetDevice, _form->btnUploadConfigurationFile,
                                          _form->btnRfidLogin, _form->btnConnectTo, _form->btnIndependentConnectTo,
                                          _form->btnResetSchedule, _form->wgAudioConfig, _form->wgHomeScreenConfig,
                                          _form->btnSetScreenLockPw, _form->btnSetScreenLock};
    const QList<QWidget *> inputs = {_form->le_Device_Name, _form->le_password, _form->cb_Display_Setting,
                                     _form->cb_Display_Language, _form->cb_hdmi_cec, _form->cbEnableWifiBt};

    Device *device = _device;
    const QSharedPointer<InteractiveCmdHandler> preferred = handler();
    const int type = deviceType();
    const bool signage = device && (device->isSignageSettingSupported() || device->isDsServiceSupported());
    const bool sleep = device && device->isSleepTimerSupported();
    const bool blue = device && device->isBlueLightFilterSupported();
    const bool presentation = supported(Opt::PRESENTATION_SETTING_OPT(false).optionId())
                              && type != TypeRv2;
    // Each group of widgets with the condition for using it, worked out anew on each call. The
    // tests on device guard against a null pointer, so the function can also run without a device.
    const QList<QPair<QList<QWidget *>, bool>> conditional = {
        {{_form->btnSetPassword, _form->btnResetPassword}, supported(51)},
        {{_form->cbSetCasting}, supported(81) && type == TypeArc},
        {{_form->cbPincodeSetting}, supported(82)},
        {{_form->cbEnableAirplayPw}, supported(83)},
        {{_form->rbSleepTimerOff, _form->rbSleepTimerSuspend, _form->cbSleepTimerSuspend, _form->rbSleepTimerOn,
          _form->btnSleepTimerPeriod},
         sleep},
        {{_form->rbBlueFilterDisable, _form->rbBlueFilterEnable}, blue},
        {{_form->cbMirroringTrafficIndicator}, device && device->isMirroringTrafficMonitorSupported()},
        {{_form->cbEnableLogDownload_2}, device && device->isLogDownloadSupported()},
        {{_form->cbTimeZone}, supported(74)},
        {{_form->leNtpSource}, supported(75)},
        {{_form->cbEnableAirplay}, supported(84)},
        {{_form->cbEnableGoogleCast}, supported(85)},
        {{_form->cbMiracastSetting, _form->cbMiracastSettingPw}, supported(86)},
        {{_form->btnTerminateSession}, supported(33)},
        {{_form->btnSetModerator}, supported(103)},
        {{_form->btnRoutineTable, _form->btnIndependentRoutineTable}, supported(76)},
        {{_form->btnSlideshow}, supported(63)},
        {{_form->rbLoginAsModerator, _form->rbLoginAsUser}, device && device->isLoginSettingSupported()},
        {{_form->rbEnableSignage, _form->rbDisableSignage, _form->btnSetSignage},
         signage && supported(Opt::SIGNAGE_SETTING_OPT(false).optionId())},
        {{_form->cbAutoPlayStartTime, _form->cbAutoPlayStartTarget, _form->cbAutoPlayShowConnInfo,
          _form->cbAutoPlayFromExtStorage},
         signage},
        {{_form->rbEnablePresentation, _form->rbDisablePresentation}, presentation},
        {{_form->cbPresentAgreement}, device && device->isPresentAgreementSupported()},
    };

    // The states must be saved before the loops below disable the buttons; afterwards they would
    // all read as off. The forced dialog close also belongs to locking only.
    if (!enabled) {
        for (int at = 0; at < SetButtonCount; ++at)
            _savedSetButtonStates[at] = buttons.at(at)->isEnabled();
        emit forceWifiConfigDlgClose();
        _form->lbSignageModeMsg->setText(message(282));
    }
    for (QWidget *widget : {static_cast<QWidget *>(_form->lbSignageModeMsg), static_cast<QWidget *>(_form->gbSleepTimer),
                            static_cast<QWidget *>(_form->gbBlueLightFilter)})
        widget->setEnabled(enabled);
    // Unlocking does not enable a set button that was off before the lock, so a button without a
    // pending change stays off.
    for (int at = 0; at < SetButtonCount; ++at)
        buttons.at(at)->setEnabled(enabled && _savedSetButtonStates[at]);
    for (QWidget *widget : pageButtons)
        widget->setEnabled(enabled);
    for (QWidget *widget : inputs)
        widget->setEnabled(enabled);
    for (const auto &[widgets, condition] : conditional) {
        for (QWidget *widget : widgets)
            widget->setEnabled(enabled && condition);
    }
}

// Connects the page to the current device's signals or cuts it off again. A repeated call with the
// same value does nothing; without that check a second connect would make each slot run twice per
// signal.
void DeviceSetting::setDeviceSignalsConnected(bool on)
{
    if (_signalsConnected == on)
        return;
    if (!on) {
        // A device that is gone took its connections with it.
        if (_signalDevice)
            disconnect(_signalDevice, nullptr, this, nullptr);
        _signalDevice = nullptr;
        _signalsConnected = false;
        return;
    }
    Device *device = _device;
    // The connected flag stays false here, so a later call with a device can still connect.
    if (!device)
        return;
    connect(device, &Device::g_connected, this, &DeviceSetting::g_connected);
    connect(device, &Device::g_disconnected, this, &DeviceSetting::g_disconnected);
    connect(device, &Device::s_typeVersionVerified, this, &DeviceSetting::slot_typeVersionVerified);
    connect(device, &Device::s_idleModeStateChanged, this, &DeviceSetting::slot_onIdleModeStateChanged);
    connect(device, &Device::s_cryptoSessionStateChanged, this, &DeviceSetting::slot_onCryptoSessionStateChanged);
    connect(device, &Device::s_featureListUpdated, this, &DeviceSetting::slot_onDeviceFeatureListUpdated);
    connect(device, &Device::s_PROTOCOL_END, this, &DeviceSetting::activating);
    connect(device, &Device::onWaitActionStateChanged, this, &DeviceSetting::onWaitActionStateChanged);
    connect(device, &Device::onWaitActionStateCountChanged, this, &DeviceSetting::onWaitActionStateCountChanged);
    // Remembers the sender that was really connected. Disconnecting uses this pointer, not
    // _device, which may point to another device by then.
    _signalDevice = device;
    _signalsConnected = true;
}

// Enables Refresh alone; the other controls stay as setControlsEnabled left them.
void DeviceSetting::g_connected()
{
    showStatusMessage(message(3), false);
    _form->btnRefresh->setEnabled(true);
}

// Locks the page and turns the icon red. The message comes last and fades after its usual
// countdown, while the icon stays.
void DeviceSetting::g_disconnected()
{
    setConnectionIcon(QStringLiteral(":/icons/icons/led_red.png"));
    setControlsEnabled(false);
    _form->btnEnableLogDownloadExplore_2->setEnabled(false);
    showStatusMessage(message(2), true);
}

// Runs at the end of the protocol exchange and, if the device is online, only brings the icon up
// to date.
void DeviceSetting::activating()
{
    if (_device && _device->isOnline())
        slot_onIdleModeStateChanged();
}

void DeviceSetting::slot_onIdleModeStateChanged()
{
    if (!_device)
        return;
    setConnectionIcon(_device->isAwake() ? QStringLiteral(":/icons/icons/led_green.png")
                                         : QStringLiteral(":/icons/icons/led_orange.png"));
}

// Shows the secure session in the tooltip; the page takes state 2 as a session that is up. It also
// picks up a page left locked because the session was missing, but not while a wait is running,
// since the end of that wait unlocks and loads the page itself.
void DeviceSetting::slot_onCryptoSessionStateChanged()
{
    if (!_device)
        return;
    _form->label_connectStatus->setToolTip(_device->cryptoSessionState() == 2 ? tr("Secure Connection") : QString());
    // A session that comes up after the page gave up on it loads the page after all.
    if (_secureSessionMissing && _device->cryptoSessionState() == 2 && _device->waitActionState() == Device::e_NoWait) {
        // Cleared before the refresh: with the flag still set, on_btnRefresh_clicked would ask for
        // another session wait instead of loading.
        _secureSessionMissing = false;
        // Unlocking comes before the refresh. The other way round, the saved states could enable
        // set buttons that the reset had just turned off.
        setControlsEnabled(true);
        on_btnRefresh_clicked();
    }
}

// The device type steers which queries and controls the page uses, so a verified type sends the
// page through init again.
void DeviceSetting::slot_typeVersionVerified()
{
    if (_device)
        init(_device);
}

// The same goes for the feature list, on which the capability checks of the page depend.
void DeviceSetting::slot_onDeviceFeatureListUpdated()
{
    if (_device)
        init(_device);
}

// Gives the text for a wait the page has to show. An empty string tells the callers that the wait
// does not concern the page: it is neither locked nor given a message.
QString DeviceSetting::waitActionText(int id) const
{
    switch (id) {
    case 1:
        return tr("Configuration File is uploaded successfully, ") + tr("please wait ...");
    case 2:
        return tr("Password Reset File is uploaded successfully, ") + tr("please wait ...");
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return tr("please wait ...");
    default:
        return QString();
    }
}

// Locks the page while a wait with a text is running and loads it anew when the wait ends. If the
// device requires encryption and its session is not up, the end of a wait does not unlock the
// page.
void DeviceSetting::onWaitActionStateChanged(int id, bool running)
{
    qDebug() << "onWaitActionStateChanged" << "id : " << id;
    // A wait ended by its event names its state; one that ran out of ticks ends as no wait.
    const bool ranOut = !running && id == Device::e_NoWait && _runningWait == Device::e_CryptoSessionNegotiating;
    // Must follow the line above, which reads the previous value to learn which wait has run out.
    // Waits without a text are recorded too.
    _runningWait = running ? id : 0;
    if (running) {
        const QString text = waitActionText(id);
        if (text.isEmpty())
            return;
        setControlsEnabled(false);
        showStatusMessage(text, false);
        return;
    }
    if (!_device)
        return;
    // Without the encrypted session the device asks for, nothing can be loaded: the page stays
    // locked; once the wait for the session has run out it says why and offers Refresh to wait
    // for the session again.
    if (_device->isCmdProtoEncryptSupported() && _device->cryptoSessionState() != 2) {
        // Gives the message on show another full countdown. Unless the session wait itself has run
        // out, the page then stays locked without a new message.
        _statusCountdown = StatusTicks;
        if (!ranOut)
            return;
        showStatusMessage(tr("The device did not complete its secure session."), true);
        // Set after showStatusMessage, which starts the countdown: at 0 the explanation stays
        // until another message replaces it.
        _statusCountdown = 0;
        // Makes the next click on Refresh try the session wait again, and lets
        // slot_onCryptoSessionStateChanged load the page if the session comes up late.
        _secureSessionMissing = true;
        _form->btnRefresh->setEnabled(true);
        return;
    }
    setControlsEnabled(true);
    on_btnRefresh_clicked();
    _statusCountdown = StatusTicks;
}

// Shows the wait text with the count appended, such as "please wait ...5" for id 3 and count 5.
// Each count restarts the countdown, so the text does not fade between counts that follow closely.
void DeviceSetting::onWaitActionStateCountChanged(int id, int count)
{
    const QString text = waitActionText(id);
    if (!text.isEmpty())
        showStatusMessage(text + QString::number(count), false);
}

void DeviceSetting::resetSettingsAccessResult()
{
    _settingsAccess = Device::AuthResultEx();
}

// Answers the device's request for a password. If access had already been granted, the stored
// password is dropped without a prompt; otherwise the user is asked, and the signage chain is
// started again with the outcome.
void DeviceSetting::authRequiredCallback()
{
    if (!_device)
        return;
    if (_device->isPasswordAccessGranted()) {
        // The remembered password is the one the device refused: forget it, so that the next
        // activation asks again.
        _device->clearPassword();
        return;
    }
    const Device::AuthResultEx result = requestAccess(2);
    // A status other than 0 ends the attempt: the stored result stays as it was and signage is not
    // reloaded.
    if (result.status != 0)
        return;
    // An accepted result puts the stored one back to its defaults; one that was not accepted is
    // kept in _settingsAccess along with its password.
    if (result.accepted)
        resetSettingsAccessResult();
    else
        _settingsAccess = result;
    // The password itself is never logged: only whether one is held.
    qDebug() << "DeviceSetting::authRequiredCallback" << "password length" << _settingsAccess.password.size()
             << (_settingsAccess.accepted ? "true" : "false") << _settingsAccess.status
             << (_settingsAccess.binder ? "true" : "false");
    reloadSignage();
}
