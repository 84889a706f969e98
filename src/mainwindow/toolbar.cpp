/*
 * Builds the bar's widgets and turns clicks and menu entry ids into signals, while a repeating
 * poll timer refreshes the firmware and upload buttons from the state of the running work. The
 * poll only starts or stops the firmware animation; slot_onTimeout2 plays it by re-arming a single
 * shot until firmwareFrame is negative. The upload button animates on a timer of its own, which
 * the poll starts and stops. One delayed shot after construction asks the self-update provider for
 * a newer version, and the provider's signals lead back to the notice button or to closing the
 * main window.
 */
#include "mainwindow/toolbar.h"

#include "ui_toolbar.h"

#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/textutils.h"
#include "mainwindow/aboutclick.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/localupgradestateprovider.h"
#include "mainwindow/selfupdateprovider.h"
#include "mainwindow/toolbarbuttonstyle.h"
#include "mainwindow/toolbarresetpassworddeletgate.h"
#include "mainwindow/userrecord.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>

#include <iterator>

namespace {

constexpr int kUserName = 100;
constexpr int kAccessMode = 117;
constexpr int kUploadInProgress = 276;
// The bar's heights with and without the login line; taller where its buttons need more with
// the fonts at hand.
constexpr int kLoginHeight = 66;
constexpr int kPlainHeight = 34;
// The upload button is as wide as its counter plus room for its icon.
constexpr int kUploadTextMargin = 40;

const char *const kFirmwareIdle = ":/icons/icons/upgrade2.png";
// Played in this order. The first frame is also the still picture shown when entries remain but
// the current task has finished.
const char *const kFirmwareFrames[] = {
    ":/icons/icons/upgrade2-1.png",
    ":/icons/icons/upgrade2-2.png",
    ":/icons/icons/upgrade2-3.png",
    ":/icons/icons/upgrade2-4.png",
};
constexpr int kFirmwareFrameCount = int(std::size(kFirmwareFrames));

// The marker in the working folder that sends the update check to the staging service.
const char *const kStagingMarker = "enable_debug";

ToolBar *g_toolBar = nullptr;

// Menu entry ids and the signal each one stands for.
struct EntrySignal
{
    const char *id;
    void (ToolBar::*signal)();
};

// The ids must equal those the menu button passes with onItemSelected; an entry with a different
// spelling does nothing when chosen.
const EntrySignal kDeviceMenuEntries[] = {
    {"add", &ToolBar::Device_clciked},
    {"discover", &ToolBar::reporting_clicked},
    {"import", &ToolBar::importDeviceListClicked},
    {"export", &ToolBar::exportDeviceListClicked},
    {"discardDuplicateDevices", &ToolBar::discardDuplicateDevices},
    {"genConfigFile", &ToolBar::gen_config_file},
};
const EntrySignal kDiscoveryMenuEntries[] = {
    {"discover", &ToolBar::reporting_clicked},
    {"genConfigFile", &ToolBar::gen_config_file},
    {"discardDuplicateDevices", &ToolBar::discardDuplicateDevices},
};
const EntrySignal kMaintenanceMenuEntries[] = {
    {"import", &ToolBar::importDeviceListClicked},
    {"export", &ToolBar::exportDeviceListClicked},
};

// The signal of id in table, compared case-sensitively; null when none.
template<std::size_t N>
void (ToolBar::*signalOf(const EntrySignal (&table)[N], const QString &id))()
{
    for (const EntrySignal &entry : table) {
        if (id == QLatin1String(entry.id))
            return entry.signal;
    }
    return nullptr;
}

// The version text the update service expects, "v" and three numbers. A shorter version (a
// "DebugVersion" setting may hold one) is filled with zeros rather than checked as garbage.
QString updateCheckVersion(const QString &appVersion)
{
    QStringList parts = appVersion.split(QLatin1Char('.'));
    if (parts.size() < 3) {
        qWarning() << "ToolBar::upgradeTrigger short version" << appVersion << "filled with zeros";
        while (parts.size() < 3)
            parts.append(QStringLiteral("0"));
    }
    return QStringLiteral("v%1.%2.%3").arg(parts.at(0), parts.at(1), parts.at(2));
}

} // namespace

ToolBar::ToolBar(QWidget *parent)
    : ToolBar(Timing(), parent)
{
}

ToolBar::ToolBar(const Timing &timing, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ToolBar>())
    , _timing(timing)
{
    // Set before setupUi, so instance() already returns this bar, still half built, while the
    // child widgets are being created.
    g_toolBar = this;
    // Besides creating the widgets, setupUi connects the on_<widget>_<signal> slots by name.
    // Renaming such a slot or its widget breaks the connection without a compile error.
    ui->setupUi(this);
    ui->btnUpgrade->hide();

    // The button looks, one style sheet a button.
    const struct
    {
        QWidget *button;
        QString style;
    } styles[] = {
        {ui->btnDeviceMenu, lightButtonStyle()},
        {ui->btn_Device, splitLeftButtonStyle()},
        {ui->btn_DeviceListMaintenance, splitRightButtonStyle()},
        {ui->btnDeviceDiscovery, lightButtonStyle()},
        {ui->btn_firmwareUpdate, lightButtonStyle()},
        {ui->btnZpLiveHubs, lightButtonStyle()},
        {ui->btnZpAlert, lightButtonStyle()},
        {ui->btn_preferences, lightButtonStyle()},
        {ui->btn_sync, lightButtonStyle()},
        {ui->btnHomeScreenSettings, darkButtonStyle()},
        {ui->btnUpgrade, darkButtonStyle()},
    };
    for (const auto &entry : styles)
        entry.button->setStyleSheet(entry.style);

    const QString white = QStringLiteral("QLabel{color: #FFFFFF;}");
    ui->labelVerInfo->setStyleSheet(white);
    ui->lbLoginInfo->setStyleSheet(white);
    ui->lbLoginInfo_2->setStyleSheet(white);
    ui->labelVerInfo->setText(QStringLiteral("V") + getAppVersion());
    // Sends the label's events through eventFilter, which turns a click on the version into the
    // about click.
    ui->labelVerInfo->installEventFilter(this);

    showButtons();
    ui->wgDeviceMaintenance->hide();
    ui->btnDeviceDiscovery->hide();
    connect(ui->btnDeviceMenu, &ListMenuButton::onItemSelected, this, &ToolBar::slot_onDeviceMenuItemSelected);

    upgrade = SelfUpdateProvider::getInstance();
    if (upgrade) {
        connect(upgrade, &SelfUpdateProvider::sigUpgradeAvailable, this, &ToolBar::setUpgradeButtonEnable);
        connect(upgrade, &SelfUpdateProvider::sigCloseMainApp, this, &ToolBar::terminateApp);
    }

    // Import and export start disabled until setDeviceListMaintenanceEnabled turns them on.
    ui->btnDeviceMenu->setDeviceListMenuEnabled(false, false);
    ui->btn_sync->hide();

    ui->btnHomeScreenSettings->icons = {QIcon(QStringLiteral(":/icons/icons/upload_1.png")),
                                        QIcon(QStringLiteral(":/icons/icons/upload_2.png"))};
    ui->btnHomeScreenSettings->setToolTip(Messages::getInstance()->get(kUploadInProgress));
    ui->btnHomeScreenSettings->hide();

    // Starts without a user. This comes after the styles and the hiding above because the height
    // it fixes depends on the bar's minimum size hint.
    setLoginInfo(nullptr, nullptr);

    connect(&timer, &QTimer::timeout, this, &ToolBar::slot_onTimeout);
    // The first poll comes one full period after construction, 2 seconds by default, not at once.
    timer.start(_timing.pollMs);
    // Passing this as the receiver drops the pending shot if the bar is destroyed first.
    QTimer::singleShot(_timing.updateCheckDelayMs, this, &ToolBar::upgradeTrigger);
}

ToolBar::~ToolBar()
{
    // A bar built later may have taken over the pointer, and destroying the older one must not
    // clear it.
    if (g_toolBar == this)
        g_toolBar = nullptr;
}

ToolBar *ToolBar::instance()
{
    return g_toolBar;
}

void ToolBar::setSingleText(const QString &text)
{
    ui->label_singleText->setText(text);
}

// The exact reverse of showSingleText. Both set the same four widgets, so they can be called
// repeatedly and in any order.
void ToolBar::showButtons()
{
    ui->btnsPanel->show();
    ui->VerInfoPanel->show();
    ui->btnBack->hide();
    ui->singleTextPanel->hide();
}

void ToolBar::showSingleText()
{
    ui->btnsPanel->hide();
    ui->VerInfoPanel->hide();
    ui->btnBack->show();
    ui->singleTextPanel->show();
}

void ToolBar::setLoginInfo(const UserRecord *record, ToolBarResetPasswordDeletgate *delegate)
{
    if (!record) {
        // The delegate was handed over with the call; nothing would ever use it.
        delete delegate;
        ui->lbLoginInfo_2->setText(QString());
        ui->frmLoginInfo->hide();
        // The hint is read after the frame is hidden, so that it measures the bar without the
        // login line. The larger value wins: a hint of 20 gives 34, a hint of 40 gives 40.
        setFixedHeight(qMax(kPlainHeight, minimumSizeHint().height()));
        return;
    }
    Messages *messages = Messages::getInstance();
    ui->lbLoginInfo_2->setText(messages->get(kAccessMode) + QStringLiteral("  |  ") + messages->get(kUserName)
                               + QStringLiteral(" : ") + record->name);
    ui->btnUserInfo->setUserInfo(record, delegate);
    ui->frmLoginInfo->show();
    // Read after the frame is shown, so that the hint includes the login line.
    setFixedHeight(qMax(kLoginHeight, minimumSizeHint().height()));
}

void ToolBar::setFirmwareUpdateEnabled(bool enabled)
{
    ui->btn_firmwareUpdate->setEnabled(enabled);
}

void ToolBar::setBackButtonEnabled(bool enabled)
{
    ui->btnBack->setEnabled(enabled);
}

void ToolBar::setActionsEnabled(bool enabled)
{
    // The back button has its own switch, setBackButtonEnabled. A firmware button disabled through
    // setFirmwareUpdateEnabled stays disabled when the panel is enabled again, since Qt keeps a
    // child's explicit setting.
    ui->btnsPanel->setEnabled(enabled);
    ui->btnUserInfo->setEnabled(enabled);
}

void ToolBar::setUpgradeButtonEnable()
{
    ui->btnUpgrade->show();
}

void ToolBar::setSyncButtonEnable()
{
    ui->btn_sync->show();
}

void ToolBar::setDeviceDiscoveryWarning(bool on)
{
    // The mark goes on the device menu button, not on btnDeviceDiscovery, which the constructor
    // hides.
    ui->btnDeviceMenu->setDuplicateWarning(on);
}

void ToolBar::setDeviceListMaintenanceEnabled(bool importEnabled, bool exportEnabled)
{
    ui->btnDeviceMenu->setDeviceListMenuEnabled(importEnabled, exportEnabled);
}

void ToolBar::on_btn_Device_clicked()
{
    emit Device_clciked();
}

void ToolBar::on_btn_firmwareUpdate_clicked()
{
    emit FirmwareUpdate_clciked();
}

void ToolBar::on_btnUpgrade_clicked()
{
    // The notice stays away after the dialog closes, whatever the user chose, until
    // setUpgradeButtonEnable runs again.
    ui->btnUpgrade->hide();
    if (upgrade)
        upgrade->showUpgradeDialog(CustomWindow::instance());
}

void ToolBar::on_btn_sync_clicked()
{
    // Hidden before the signal, so a directly connected slot that calls setSyncButtonEnable can
    // show it again; hiding it afterwards would undo that.
    ui->btn_sync->hide();
    emit sync_clicked();
}

void ToolBar::on_btnBack_clicked()
{
    // Hidden first for a similar reason: a slot that answers with showSingleText must find the
    // button visible afterwards.
    ui->btnBack->hide();
    emit back_clicked();
}

void ToolBar::upgradeTrigger()
{
    const QString version = updateCheckVersion(getAppVersion());
    // Only the marker's existence counts, not its content. The folder is the one current when the
    // check runs, 5 seconds after construction by default.
    const bool staging = QFileInfo::exists(QDir::currentPath() + QLatin1Char('/') + QLatin1String(kStagingMarker));
    qDebug() << "debug_enable" << (staging ? "true" : "false");
    // The provider may have been destroyed during the delay, so the guarded pointer is tested at
    // the time of use.
    if (upgrade)
        upgrade->checkUpgrade(version, staging);
}

void ToolBar::terminateApp(int msec)
{
    CustomWindow *window = CustomWindow::instance();
    if (!window) {
        qWarning() << "ToolBar::terminateApp no main window";
        return;
    }
    window->closeAppLater(msec);
}

void ToolBar::on_btnZpLiveHubs_clicked()
{
    emit ZpLiveHubs_clciked();
}

void ToolBar::on_btnZpAlert_clicked(bool)
{
    emit ZpAlert_clicked();
}

void ToolBar::slot_onDeviceMenuItemSelected(const QString &id)
{
    // The signal is called through its member pointer, which must not be null. The id "import"
    // emits importDeviceListClicked, while "Import" finds nothing.
    if (const auto signal = signalOf(kDeviceMenuEntries, id))
        emit(this->*signal)();
}

void ToolBar::slot_onDeviceDiscoveryItemSelected(const QString &id)
{
    const auto signal = signalOf(kDiscoveryMenuEntries, id);
    if (!signal)
        return;
    // The normal look is restored before the signal goes out, so a style that a directly connected
    // slot sets in response is kept.
    if (signal == &ToolBar::discardDuplicateDevices)
        ui->btnDeviceDiscovery->setStyleSheet(lightButtonStyle());
    emit(this->*signal)();
}

void ToolBar::slot_onDeviceListMaintenanceItemSelected(const QString &id)
{
    if (const auto signal = signalOf(kMaintenanceMenuEntries, id))
        emit(this->*signal)();
}

void ToolBar::on_btn_preferences_clicked()
{
    emit preferences_clicked();
}

void ToolBar::slot_onTimeout()
{
    updateFirmwareButton();
    updateUploadButton();
}

// Picks one of three states on each poll: no entries stops the animation and shows the idle icon,
// a finished current task stops it on the first frame, and an unfinished one starts it. A
// firmwareFrame of 0 or more marks a chain already running, which keeps later polls from starting
// a second one.
void ToolBar::updateFirmwareButton()
{
    LocalUpgradeStateProvider *upgrades = LocalUpgradeStateProvider::installed();
    if (upgrades && upgrades->entryCount() != 0) {
        if (upgrades->isTaskFinished(upgrades->currentTaskId())) {
            ui->btn_firmwareUpdate->setIcon(QIcon(QString::fromLatin1(kFirmwareFrames[0])));
            // The running animation ends at its next step.
            firmwareFrame = -1;
        } else if (firmwareFrame < 0) {
            firmwareFrame = 0;
            // pollMs has to stay longer than firmwareFrameMs. The last step of a stopped chain
            // must have fired before a later poll starts a new chain, or two chains would advance
            // the same counter.
            QTimer::singleShot(_timing.firmwareFrameMs, this, &ToolBar::slot_onTimeout2);
        }
    } else {
        firmwareFrame = -1;
        ui->btn_firmwareUpdate->setIcon(QIcon(QString::fromLatin1(kFirmwareIdle)));
    }
    ui->btn_firmwareUpdate->setStyleSheet(lightButtonStyle());
}

void ToolBar::updateUploadButton()
{
    HomeScreenBackgroundSequentialOperation *uploads = HomeScreenBackgroundSequentialOperation::getInstance();
    const qsizetype total = uploads->sequenceDelegates().size();
    const qsizetype remaining = uploads->runningDelegates().size() + uploads->pendingDelegates().size();
    slideshowbutton *button = ui->btnHomeScreenSettings;
    // Tested on what remains, not on the total, since finished uploads can still be in the
    // sequence: with 5 of 5 done the text below would read "(6/5)".
    if (remaining == 0) {
        button->timer.stop();
        button->hide();
        return;
    }
    // Finished uploads plus one. With 5 in the sequence, 1 running and 3 pending, 4 remain and the
    // text is "(2/5)"; with only the last one left it is "(5/5)".
    const QString text = QStringLiteral("(%1/%2)").arg(total - remaining + 1).arg(total);
    button->setText(text);
    // Refitted on each poll because the text can grow, for instance from "(9/12)" to "(10/12)".
    button->setFixedWidth(QFontMetrics(button->font()).horizontalAdvance(text) + kUploadTextMargin);
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // whole window is hidden, and each poll would then restart the button's timer.
    if (button->isHidden()) {
        button->show();
        // Runs the button's timeout slot at once instead of waiting for the first tick.
        button->slot_onTimeout();
        button->timer.start(_timing.uploadFrameMs);
    }
}

void ToolBar::slot_onTimeout2()
{
    // A negative frame means the poll has stopped the animation; returning without arming another
    // shot ends the chain.
    if (firmwareFrame < 0 || firmwareFrame >= kFirmwareFrameCount)
        return;
    ui->btn_firmwareUpdate->setIcon(QIcon(QString::fromLatin1(kFirmwareFrames[firmwareFrame])));
    // Wraps from the last frame to the first: (3 + 1) % 4 is 0. At 100 ms a step, one round takes
    // about 400 ms.
    firmwareFrame = (firmwareFrame + 1) % kFirmwareFrameCount;
    QTimer::singleShot(_timing.firmwareFrameMs, this, &ToolBar::slot_onTimeout2);
}

void ToolBar::slot_onResult(int result)
{
    if (result != QMessageBox::Yes)
        return;
    HomeScreenBackgroundSequentialOperation::getInstance()->removeAllSequenceDelegates();
    // Done here so the button disappears at once instead of at the next poll.
    ui->btnHomeScreenSettings->timer.stop();
    ui->btnHomeScreenSettings->hide();
}

void ToolBar::paintEvent(QPaintEvent *)
{
    // Only the exact text "True" selects the backend colours; "true" or "1" does not. The setting
    // is asked for on each paint, so a change shows at the next repaint.
    const bool backend = MySetting::getInstance()->get(QStringLiteral("EnableBackendServer"), QStringLiteral("False"))
        == QLatin1String("True");
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    // With the backend both stops have the same colour, which makes the bar flat; otherwise it
    // darkens from top to bottom.
    gradient.setColorAt(0, backend ? QColor(0x23, 0x9B, 0x92) : QColor(0xB5, 0xBA, 0xBF));
    gradient.setColorAt(1, backend ? QColor(0x23, 0x9B, 0x92) : QColor(0x82, 0x85, 0x87));
    painter.fillRect(rect(), gradient);
    // Without antialiasing the outline falls on the outermost pixels instead of across two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x8C, 0x8C, 0x8F), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the given width and height, so without the
    // minus one its right and bottom edges would fall outside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

bool ToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->labelVerInfo)
        return QWidget::eventFilter(watched, event);
    const QWidget *label = ui->labelVerInfo;
    return filterAboutClick(event, versionPressOutside, [label](const QPoint &pos) {
        // The right and bottom limits are inclusive: on a label 80 wide, x = 80 is still inside
        // and 81 is outside.
        return pos.x() < 0 || pos.x() > label->width() || pos.y() < 0 || pos.y() > label->height();
    });
}
