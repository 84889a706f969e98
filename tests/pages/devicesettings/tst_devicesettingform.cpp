/*
 * Pins down the widget tree that Ui_DeviceSetting::setupUi builds, with no device and no real page
 * behind it. ProbeRoot runs the setup on itself and logs the slots that get called, so a test can
 * tell what fires during setup from what fires afterwards. The contract and item-list tests read
 * one form kept in _form; the other tests build roots of their own, so that clicks, resizes and
 * retranslations cannot reach the shared one. Checks of position and clipping need a shown window
 * and the right current tab, because a page that has not been shown has no settled layout.
 */
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "ui_devicesetting.h"

#include "support/layoutcheck.h"

namespace {

// A root standing in for the settings page: a few of its slots, counting their calls.
class ProbeRoot final : public QWidget
{
    Q_OBJECT

public:
    // Both members are constructed before this body runs, so a slot fired during the setup could
    // already append to the log. No connect call is made here: the setup itself has to join the
    // on_<object>_<signal> slots below by name, and renaming a slot or its widget breaks that
    // link.
    ProbeRoot() { ui.setupUi(this); }

    Ui_DeviceSetting ui;
    // One entry for each slot call, in call order, with the new index or value where the signal
    // carries one, such as "display 1". An empty list means that no slot ran.
    QStringList calls;

private Q_SLOTS:
    void on_btnRefresh_clicked() { calls.append(QStringLiteral("refresh")); }
    void on_tbMain_currentChanged(int index) { calls.append(QStringLiteral("tab %1").arg(index)); }
    void on_cb_Display_Setting_currentIndexChanged(int index) { calls.append(QStringLiteral("display %1").arg(index)); }
    void on_cb_Display_Language_currentIndexChanged(int index) { calls.append(QStringLiteral("language %1").arg(index)); }
    void on_cbSetCasting_currentIndexChanged(int index) { calls.append(QStringLiteral("casting %1").arg(index)); }
    void on_hsBlueFilterVal_valueChanged(int value) { calls.append(QStringLiteral("slider %1").arg(value)); }
};

// Fields that show a value and take no input. contract_data gives each name here a row that
// expects read-only, no focus and the shared style sheet; le_password also has a separate row for
// its echo mode, so it is checked twice with different properties.
const char *const ReadOnlyFields[] = {
    "le_ZLB_Model", "le_QDV_Edition", "le_QDV_Version", "le_BSP_Version", "le_software_edition", "leOnlineUsers",
    "tb_WiFi_Mode", "tb_SSID", "tb_WiFi_IP", "tb_IndependentWifiSSID", "tb_IndependentWiFiIP",
    "tb_IndependentHotspotSSID", "tb_IndependentHotspotIP", "tb_LAN_IP", "leWifiMac", "leLanMac", "le_password",
    "leScreenLockState", "leNtpSysTime", "leResetSchedule"};

// Buttons that show just a picture: their rows expect an empty text and an icon size of 14 x 16. A
// button may also have a row of its own for its size, as btnSetEnableWifiBt does.
const char *const ApplyButtons[] = {
    "btnSetDeviceName", "btnSetEnableWifiBt", "btnSleepTimer", "btnBlueFilter", "btnSetPresentation",
    "btnEnableGoogleCast", "btnEnableAirplay", "btnEnableAirplayPw", "btnMiracastSetting", "btnMiracastSettingPw",
    "btnPincodeSetting", "btnPresentAgreement", "btnMirroringTrafficIndicator", "btnSetCasting", "btnSetSignage",
    "btnSetAutoPlay", "btnSetLoginSetting", "btnSetDisplay", "btnSetLanguage", "btnSetTimeZone", "btnHDMI_CEC",
    "btnEnableLogDownload_2", "btnEnableAppStore", "btnHomeScreenSettings", "btnSetNtpSource", "btnEnableLogDownload"};

// Check boxes that have to start unchecked. Only the class and the check state are tested through
// this list; the text of cbMirroringTrafficIndicator has its own row.
const char *const CastOptions[] = {"cbEnableGoogleCast", "cbEnableAirplay", "cbEnableAirplayPw", "cbMiracastSetting",
                                   "cbMiracastSettingPw", "cbPincodeSetting", "cbPresentAgreement",
                                   "cbMirroringTrafficIndicator"};

// Returns the texts in index order, so comparing the result with a list also catches swapped
// items, not just missing ones. A box without items gives an empty list.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// x of a widget in the coordinates of an ancestor.
int xIn(const QWidget *widget, const QWidget *ancestor)
{
    // A widget's own x() counts from its direct parent, so two buttons in different row containers
    // could not be compared by it. mapTo needs the second argument to be a real ancestor of the
    // widget, and the result means something only once the layout has run.
    return widget->mapTo(ancestor, QPoint(0, 0)).x();
}

// Compared as text, not by its effect: the same colour written with other spacing would fail the
// row.
const QString ReadOnlyLook = QStringLiteral("background-color:rgb(237,237,209)");

} // namespace

// The device settings form as the page gets it: object names, classes and static properties,
// the order of its setup, its radio groups, its alignment after layout and its icons.
class tst_DeviceSettingForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The read-only checks share one form: building it is the slow part.
    void initTestCase() { _form = std::make_unique<ProbeRoot>(); }
    // Destroys the shared form after the last test function, while the application object still
    // exists.
    void cleanupTestCase() { _form.reset(); }
    void contract_data();
    void contract();
    void fixedItemLists_data();
    void fixedItemLists();
    void setupSelectsBeforeConnectingSlots();
    void radioGroupsExcludeOnlyWithinThemselves_data();
    void radioGroupsExcludeOnlyWithinThemselves();
    void dependentRowsLineUpWithTheirMainRows();
    void retranslatingKeepsTextsSetOutsideIt();
    void everyIconLoads();
    void layoutFitsEveryTab_data();
    void layoutFitsEveryTab();

private:
    // Shared by contract and fixedItemLists, which only read from it. A test that changes a widget
    // must build its own ProbeRoot, or its outcome and theirs would depend on the order in which
    // they run.
    std::unique_ptr<ProbeRoot> _form;
};

void tst_DeviceSettingForm::contract_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Holds just the properties a row cares about, keyed by property name, so a property that is
    // left out is not checked.
    QTest::addColumn<QVariantMap>("properties");

    // The object name doubles as the row's tag, so a failure names the widget at once. Without a
    // property map the row checks only that the widget exists and has the exact class, as for
    // wgAudioConfig.
    const auto row = [](const char *name, const char *className, const QVariantMap &properties = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className) << properties;
    };
    row("frame_all", "QFrame", {{"minimumWidth", 580}, {"maximumWidth", 680}});
    row("label_connectStatus", "QLabel", {{"minimumWidth", 16}, {"maximumWidth", 16}, {"maximumHeight", 16}});
    row("label_status_1", "QLabel", {{"minimumWidth", 350}, {"wordWrap", true}, {"text", QString()}});
    // Buttons and rows with a button are as tall as their text, icon and padding need.
    row("btn_ok", "QPushButton", {{"maximumHeight", QWIDGETSIZE_MAX}, {"text", "Close"}});
    row("le_Device_Name", "QLineEdit", {{"maxLength", 20}, {"readOnly", false}, {"minimumWidth", 180}});
    row("wg4", "QWidget", {{"minimumHeight", 0}, {"maximumHeight", QWIDGETSIZE_MAX}});
    // Equal minimum and maximum heights fix the row at 26 pixels, whatever its contents ask for.
    row("wg2", "QWidget", {{"minimumHeight", 26}, {"maximumHeight", 26}});
    row("btnZeloUpgradeReset", "QPushButton", {{"maximumWidth", 26}, {"maximumHeight", 26}, {"text", QString()}});
    row("btnSetEnableWifiBt", "QPushButton", {{"minimumWidth", 34}, {"minimumHeight", 26}, {"maximumHeight", 26}});
    row("wgEnableWifiBtLeft", "QWidget", {{"minimumWidth", 355}, {"maximumWidth", 355}});
    row("wgWifiModeIndependent", "QWidget", {{"minimumHeight", 50}});
    // The class name is the most derived one, so putting a plain QPushButton in place of the
    // special button fails here even though it would accept the same properties.
    row("btnSleepTimerPeriod", "DeviceIdleModeButton",
        {{"flat", true}, {"text", QString()}, {"iconSize", QSize(12, 12)}});
    // A count of 0 states that the form itself adds no items to this box.
    row("cbSleepTimerSuspend", "QComboBox", {{"count", 0}});
    // The slider starts at 10 while its label in the next row reads "0%": the setup does not carry
    // the starting value over to the label.
    row("hsBlueFilterVal", "QSlider", {{"minimum", 0}, {"maximum", 100}, {"value", 10}, {"minimumWidth", 300}});
    row("lbBlueFilterVal", "QLabel", {{"text", "0%"}});
    row("wgBlueLightFilterVal", "QWidget", {{"minimumHeight", 35}, {"maximumHeight", 35}});
    row("wgAudioConfig", "audioconfig");
    // A class inside a namespace reports its qualified name, hence the doubled word.
    row("wgHomeScreenConfig", "homescreenconfig::homescreenconfig");
    row("gbSettingsLock", "QGroupBox", {{"maximumHeight", QWIDGETSIZE_MAX}, {"flat", false}, {"checkable", false}});
    // Enumeration values are given as int here, because contract turns the actual value into an
    // int before it compares.
    row("le_password", "QLineEdit", {{"echoMode", int(QLineEdit::Normal)}});
    row("btnResetPassword", "QPushButton", {{"flat", true}, {"text", "Forget Password?"}});
    row("btnSetScreenLock", "QPushButton", {{"maximumWidth", 26}, {"iconSize", QSize(18, 18)}});
    row("cbSetCasting", "QComboBox", {{"minimumWidth", 160}, {"maximumWidth", 160}, {"currentIndex", 0}});
    row("rbEnablePresentation", "QRadioButton", {{"checked", true}});
    row("gbSignageSetup", "QGroupBox", {{"minimumHeight", 65}, {"maximumHeight", 65}});
    row("stkSignageMode", "QStackedWidget", {{"currentIndex", 0}, {"count", 2}});
    row("lbSignageModeTransaction", "slideshowwidget", {{"minimumWidth", 40}, {"maximumWidth", 40}});
    row("label_21", "QLabel", {{"text", "Audo-start signage after idle-timeout"}});
    row("cbAutoPlayStartTime", "QComboBox", {{"count", 0}, {"minimumWidth", 200}});
    row("rbLoginAsModerator", "QRadioButton", {{"checked", true}, {"autoRepeat", true}});
    row("rbLoginAsUser", "QRadioButton", {{"checked", false}, {"autoRepeat", true}});
    // Index and text are checked together: index 4 is the fifth entry of the list in
    // fixedItemLists_data, "1920 x 1080 (1080p)". Adding an item ahead of it means changing both
    // places.
    row("cb_Display_Setting", "QComboBox", {{"currentIndex", 4}, {"currentText", "1920 x 1080 (1080p)"}});
    row("cbTimeZone", "QComboBox", {{"count", 0}});
    row("cb_hdmi_cec", "QCheckBox", {{"minimumWidth", 200}, {"maximumWidth", 200}, {"checked", false}});
    row("gbNTP", "QGroupBox", {{"minimumHeight", 85}, {"maximumHeight", 85}});
    row("leNtpSource", "QLineEdit", {{"placeholderText", "pool.ntp.org"}, {"readOnly", false}});
    row("wgResetScheduleBase", "QWidget", {{"minimumHeight", 42}, {"maximumHeight", 42}});
    row("label_20", "QLabel",
        {{"text", "Proper moderator credentials are needed to be connected as the moderator."}});
    row("cbMirroringTrafficIndicator", "QCheckBox", {{"text", "Enable Network Stablility Monitor"}});
    for (const char *field : ReadOnlyFields)
        row(field, "QLineEdit", {{"readOnly", true}, {"focusPolicy", int(Qt::NoFocus)}, {"styleSheet", ReadOnlyLook}});
    for (const char *button : ApplyButtons)
        row(button, "QPushButton", {{"text", QString()}, {"iconSize", QSize(14, 16)}});
    for (const char *box : CastOptions)
        row(box, "QCheckBox", {{"checked", false}});
}

void tst_DeviceSettingForm::contract()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QVariantMap, properties);

    auto *widget = _form->findChild<QWidget *>(name);
    // The search covers the whole tree and returns one match, so object names have to be unique in
    // the form. Stopping here also keeps a missing widget from being dereferenced below.
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        QVariant actual = widget->property(it.key().toLatin1().constData());
        // Properties such as focusPolicy and echoMode arrive as their enumeration type, while the
        // rows hold int. Without this step the two variants would differ in type: Qt::NoFocus has
        // to become 0 to match int(Qt::NoFocus).
        if (actual.metaType().flags() & QMetaType::IsEnumeration)
            actual = actual.toInt();
        // An unknown property name gives an invalid variant, so a misspelt key fails with its name
        // instead of passing unnoticed.
        QVERIFY2(actual.isValid(), qPrintable(it.key()));
        QCOMPARE(actual, it.value());
    }
}

void tst_DeviceSettingForm::fixedItemLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("display") << "cb_Display_Setting"
                             << QStringList{"Auto Config", "1024 x 768", "1280 x 800", "1280 x 720 (720p)",
                                            "1920 x 1080 (1080p)"};
    // Item 7: Latin capital P, then U+0443 followed by the combining acute accent U+0301.
    QTest::newRow("language") << "cb_Display_Language"
                              << QStringList{QStringLiteral("English"), QStringLiteral("中文 (繁體)"), QStringLiteral("中文 (简体)"),
                                             QStringLiteral("日本語"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                                             QStringLiteral("Español"), QString::fromUtf16(u"P\u0443\u0301сский"),
                                             QStringLiteral("Polski"), QStringLiteral("Italiano"), QStringLiteral("Svenska"),
                                             QStringLiteral("Dansk"), QStringLiteral("Nederlands"), QStringLiteral("한국어")};
    // Order matters more than the texts here, since an index stands for a choice: 0 is "Miracast"
    // and 1 is "Google Cast".
    QTest::newRow("casting, in the order the page reads by index") << "cbSetCasting"
                                                                   << QStringList{"Miracast", "Google Cast"};
}

void tst_DeviceSettingForm::fixedItemLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    const auto *box = _form->findChild<QComboBox *>(name);
    QVERIFY(box);
    QCOMPARE(itemsOf(box), items);
    // left(3) counts UTF-16 units, so it takes the P, the U+0443 and the combining accent. The
    // Cyrillic capital U+0420 looks the same as the Latin P, and writing the code points out makes
    // such a swap visible.
    if (name == QLatin1String("cb_Display_Language"))
        QCOMPARE(box->itemText(7).left(3), QString::fromUtf16(u"\u0050\u0443\u0301"));
}

void tst_DeviceSettingForm::setupSelectsBeforeConnectingSlots()
{
    ProbeRoot root;
    // The root had no name when the setup ran, so it takes the form's name; the end of this test
    // covers a root that was named before.
    QCOMPARE(root.objectName(), QStringLiteral("DeviceSetting"));
    QCOMPARE(root.size(), QSize(870, 899));
    QCOMPARE(root.ui.tbMain->currentIndex(), 0);
    QCOMPARE(root.ui.stkSignageMode->currentIndex(), 0);
    QCOMPARE(root.ui.cb_Display_Setting->currentIndex(), 4);
    // No page slot ran while the form set its items and selections.
    QCOMPARE(root.calls, QStringList());

    // These calls come after the setup, so each must reach its slot. Every one makes a real change
    // (index 4 to 1, value 10 to 40, tab 0 to 8), because setting a value that is already current
    // emits no signal and would log nothing.
    root.ui.btnRefresh->click();
    root.ui.cb_Display_Setting->setCurrentIndex(1);
    root.ui.hsBlueFilterVal->setValue(40);
    root.ui.tbMain->setCurrentIndex(8);
    QCOMPARE(root.calls, (QStringList{"refresh", "display 1", "slider 40", "tab 8"}));

    // A root that has a name keeps it.
    QWidget named;
    // The name has to be set before setupUi runs, since that is when the form decides whether to
    // give its own.
    named.setObjectName(QStringLiteral("page"));
    Ui_DeviceSetting form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("page"));
}

void tst_DeviceSettingForm::radioGroupsExcludeOnlyWithinThemselves_data()
{
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<QString>("clicked");

    // In each row the clicked button is not the default of its group, so the click must both
    // select it and clear the default.
    QTest::newRow("sleep timer") << QStringList{"rbSleepTimerOff", "rbSleepTimerSuspend", "rbSleepTimerOn"}
                                 << "rbSleepTimerOn";
    QTest::newRow("blue light filter") << QStringList{"rbBlueFilterDisable", "rbBlueFilterEnable"} << "rbBlueFilterEnable";
    QTest::newRow("presentation") << QStringList{"rbEnablePresentation", "rbDisablePresentation"}
                                  << "rbDisablePresentation";
    QTest::newRow("signage") << QStringList{"rbEnableSignage", "rbDisableSignage"} << "rbDisableSignage";
    QTest::newRow("login") << QStringList{"rbLoginAsModerator", "rbLoginAsUser"} << "rbLoginAsUser";
}

void tst_DeviceSettingForm::radioGroupsExcludeOnlyWithinThemselves()
{
    QFETCH(QStringList, group);
    QFETCH(QString, clicked);

    ProbeRoot root;
    // One default for each of the five groups, as the setup leaves them. Changing a default in the
    // form means changing it here too.
    const QStringList defaults{"rbSleepTimerOff", "rbBlueFilterDisable", "rbEnablePresentation", "rbEnableSignage",
                               "rbLoginAsModerator"};
    // click() works on a button that is not shown, so this test needs no window and no tab change.
    root.findChild<QRadioButton *>(clicked)->click();
    const QStringList all{"rbSleepTimerOff", "rbSleepTimerSuspend", "rbSleepTimerOn", "rbBlueFilterDisable",
                          "rbBlueFilterEnable", "rbEnablePresentation", "rbDisablePresentation", "rbEnableSignage",
                          "rbDisableSignage", "rbLoginAsModerator", "rbLoginAsUser"};
    for (const QString &name : all) {
        const QRadioButton *radio = root.findChild<QRadioButton *>(name);
        QVERIFY2(radio, qPrintable(name));
        // Inside the group only the clicked one; elsewhere the defaults stand.
        const bool expected = group.contains(name) ? name == clicked : defaults.contains(name);
        // Example: after a click on rbBlueFilterEnable, rbBlueFilterDisable is in the group but
        // was not clicked, so false is expected although it is a default. rbSleepTimerOff lies
        // outside the group and must still be checked. Radio buttons that shared one group by
        // mistake would lose such a default.
        QVERIFY2(radio->isChecked() == expected, qPrintable(name));
    }
}

void tst_DeviceSettingForm::dependentRowsLineUpWithTheirMainRows()
{
    ProbeRoot root;
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    // The tab must be current before anything is measured: its rows get their final places when
    // the page is shown, and the wait below gives that time to happen.
    root.ui.tbMain->setCurrentIndex(5);
    QTRY_VERIFY(root.ui.btnEnableAirplayPw->isVisible());
    const QWidget *tab = root.ui.tabSecurity;
    // The password rows hold their buttons in containers of their own, so equal x in tab
    // coordinates shows that the columns really meet.
    QCOMPARE(xIn(root.ui.btnEnableAirplayPw, tab), xIn(root.ui.btnEnableAirplay, tab));
    QCOMPARE(xIn(root.ui.btnMiracastSettingPw, tab), xIn(root.ui.btnMiracastSetting, tab));
    QCOMPARE(xIn(root.ui.btnMiracastSettingPw, tab), xIn(root.ui.btnEnableGoogleCast, tab));
    // The dependent check box is indented by exactly 15 pixels from the one it belongs to, while
    // the buttons stay in one column.
    QCOMPARE(xIn(root.ui.cbEnableAirplayPw, tab), xIn(root.ui.cbEnableAirplay, tab) + 15);

    root.ui.tbMain->setCurrentIndex(8);
    QTRY_VERIFY(root.ui.btnEnableLogDownloadExplore->isVisible());
    const QWidget *misc = root.ui.tabMisc;
    // The second button has to sit straight below the first: same x, larger y.
    QCOMPARE(xIn(root.ui.btnEnableLogDownloadExplore, misc), xIn(root.ui.btnEnableLogDownload, misc));
    QVERIFY(root.ui.btnEnableLogDownloadExplore->mapTo(misc, QPoint()).y()
            > root.ui.btnEnableLogDownload->mapTo(misc, QPoint()).y());
    // The label-less rows of the settings group start in the column of the combo boxes (the
    // style may move a check box by its one-pixel layout margin).
    QVERIFY(qAbs(xIn(root.ui.cb_hdmi_cec, misc) - xIn(root.ui.cb_Display_Setting, misc)) <= 1);
    QVERIFY(qAbs(xIn(root.ui.cbEnableAppStore, misc) - xIn(root.ui.cbTimeZone, misc)) <= 1);
}

void tst_DeviceSettingForm::retranslatingKeepsTextsSetOutsideIt()
{
    ProbeRoot root;
    // Runs the translation once more on a finished form, as a language change would, to see what
    // it overwrites or adds.
    root.ui.retranslateUi(&root);
    QCOMPARE(root.ui.btnSetEnableWifiBt->text(), QString());
    QCOMPARE(root.ui.lbBlueFilterVal->text(), QStringLiteral("0%"));
    QCOMPARE(root.ui.tbMain->tabText(8), QStringLiteral("Misc."));
    QCOMPARE(root.ui.tbMain->tabText(6), QStringLiteral("Auto Play"));
    // The fixed items are translated in place: none is added twice.
    QCOMPARE(root.ui.cb_Display_Language->count(), 14);
    // The list has 14 languages; translating by adding items again would give 28 here and 4 in the
    // casting box.
    QCOMPARE(root.ui.cbSetCasting->count(), 2);
    QCOMPARE(root.windowTitle(), QString());
}

void tst_DeviceSettingForm::everyIconLoads()
{
    ProbeRoot root;
    const QStringList paths{
        "led_gray.png", "refresh_default.png", "moderators.png", "upgrade", "clear_history.png", "remove.png",
        "transfer.png", "connect", "routing.png", "arrow-down.png", "edit.png", "remove", "screen_lock_pw_w.png",
        "screen_lock_w.png", "web.png", "reset.png", "reset", "upload_default.png", "home_screen_config.png",
        "rfid_login.png"};
    // A wrong resource path gives a null pixmap and no error, and on screen that is just a blank
    // button. The names are used as written, with or without a suffix.
    for (const QString &path : paths)
        QVERIFY2(!QPixmap(QStringLiteral(":/icons/icons/") + path).isNull(), qPrintable(path));
    QVERIFY(!root.ui.label_connectStatus->pixmap().isNull());
    // Every button of the form that shows a picture finds it.
    const QStringList withoutIcon{"btn_ok", "btnResetPassword"};
    for (const QPushButton *button : root.findChildren<QPushButton *>()) {
        // Leaves out Qt's internal helper buttons, the two buttons that show only text, and any
        // button whose name does not start with "btn", unnamed ones included. A new button without
        // a picture has to be added to withoutIcon.
        if (button->objectName().startsWith(QLatin1String("qt_")) || withoutIcon.contains(button->objectName())
            || !button->objectName().startsWith(QLatin1String("btn")))
            continue;
        // findChildren also goes into the embedded widgets; their buttons are not part of this
        // form.
        if (root.ui.wgAudioConfig->isAncestorOf(button) || root.ui.wgHomeScreenConfig->isAncestorOf(button))
            continue;
        // Asking for a pixmap makes the icon load its picture. An icon can hold a path that leads
        // nowhere, so checking that the icon itself is not null would prove less.
        QVERIFY2(!button->icon().pixmap(QSize(16, 16)).isNull(), qPrintable(button->objectName()));
    }
}

// The form as a window of the main window's largest and smallest usual sizes shows it: on every
// tab no button is cut by its parent or squeezed below the width its text needs.
void tst_DeviceSettingForm::layoutFitsEveryTab_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    QTest::newRow("the main window's minimum, 1000 x 720") << QSize(1000, 720);
}

void tst_DeviceSettingForm::layoutFitsEveryTab()
{
    QFETCH(QSize, size);
    ProbeRoot form;
    // The size is set before the window is shown, so the first layout already uses it.
    form.resize(size);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTabWidget *tabs = form.ui.tbMain;
    QStringList faults;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Changing the tab posts layout requests; they have to be handled before the buttons are
        // measured, or the sizes would be stale.
        QApplication::processEvents();
        // Faults are collected instead of failing at once, so one run reports every tab. The
        // clipped text is joined on after the arg() calls, so a percent sign in it is not taken
        // for a placeholder.
        for (const QString &clipped : LayoutCheck::clippedButtons(tabs->currentWidget()))
            faults.append(QStringLiteral("tab %1 \"%2\": ").arg(tab).arg(tabs->tabText(tab)) + clipped);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Creates the application object that widgets and pixmaps need and runs the private slots as
// tests. The moc file must be included below because both Q_OBJECT classes are defined in this
// source file.
QTEST_MAIN(tst_DeviceSettingForm)
#include "tst_devicesettingform.moc"
