#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/mysetting.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;

const QByteArray Apps = R"({"blue_light_filter_support": true, "app_status_support": true})";

struct LoadedPresentationPage : LoadedPage
{
    bool start(const QByteArray &features = R"({"blue_light_filter_support": true})",
               const QString &model = PageModel, const QString &firmware = PageFirmware)
    {
        if (!LoadedPage::start(firmware, features, model))
            return false;
        // The cast group opens on a click.
        form()->gbCastAndPincode->setChecked(true);
        page.on_gbCastAndPincode_clicked(true);
        return true;
    }
    // The argument byte of the last set of an option the device heard from the page.
    int lastSetArgument(int option) const
    {
        const QList<Heard> sent = peer.fromPage();
        for (qsizetype at = sent.size() - 1; at >= 0; --at) {
            if (sent.at(at).option == option && sent.at(at).sub == 1)
                return sent.at(at).arg;
        }
        return -1;
    }
};

// What a row shows: the checked radio of a pair, or the combo's index.
int shown(DeviceSetting &page, const QString &first, const QString &second)
{
    if (auto *combo = page.findChild<QComboBox *>(first))
        return combo->currentIndex();
    return page.findChild<QRadioButton *>(first)->isChecked() ? 0
           : page.findChild<QRadioButton *>(second)->isChecked() ? 1
                                                                   : -1;
}

// Chooses the other value of a row as the user would.
void choose(DeviceSetting &page, const QString &first, const QString &second, int value)
{
    if (auto *combo = page.findChild<QComboBox *>(first)) {
        combo->setCurrentIndex(value);
        return;
    }
    page.findChild<QRadioButton *>(value == 0 ? first : second)->click();
}

} // namespace

// The presentation rows of the settings page against a simulated device: presentation on or
// off, the cast method and the login role show what the device reports, reach it with the
// argument it expects, and come back to the device's value when a set fails; the app-store box
// stands for all the device's apps.
class tst_DeviceSettingPresentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void rows_data();
    void rows();
    void appStoreBox_data();
    void appStoreBox();
    void appStoreSetCopiesReportedStates();
};

void tst_DeviceSettingPresentation::rows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("deviceValue");
    QTest::addColumn<int>("shownValue");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("argument");
    // The device's presentation byte: 0 on. Off is the set's argument 1.
    // Presentation is a setting of later gateways; only one firmware of the first type has the
    // cast method.
    const QString b8 = PageModel;
    const QString h52 = QStringLiteral("ZeloBeam-ZB-H52");
    const QString castFirmware = QStringLiteral("2.4.0");
    QTest::newRow("91 presentation off") << h52 << QStringLiteral("4.0.0") << 91 << "rbEnablePresentation" << "rbDisablePresentation"
                                         << "btnSetPresentation" << 0 << 0 << 1 << 1;
    // Index 0 is Miracast, which goes out as argument 1; the reported value is the index.
    QTest::newRow("81 casting Miracast") << b8 << castFirmware << 81 << "cbSetCasting" << QString() << "btnSetCasting" << 1 << 1 << 0 << 1;
    QTest::newRow("81 casting Google Cast") << b8 << castFirmware << 81 << "cbSetCasting" << QString() << "btnSetCasting" << 0 << 0 << 1 << 0;
    // The device reports the moderator as 0 and takes it as argument 1.
    QTest::newRow("104 login as moderator") << b8 << PageFirmware << 104 << "rbLoginAsModerator" << "rbLoginAsUser" << "btnSetLoginSetting"
                                            << 1 << 1 << 0 << 1;
    QTest::newRow("104 login as user") << b8 << PageFirmware << 104 << "rbLoginAsModerator" << "rbLoginAsUser" << "btnSetLoginSetting" << 0
                                       << 0 << 1 << 0;
}

void tst_DeviceSettingPresentation::rows()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(int, option);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, button);
    QFETCH(int, deviceValue);
    QFETCH(int, shownValue);
    QFETCH(int, chosen);
    QFETCH(int, argument);
    LoadedPresentationPage loaded;
    loaded.peer.state().byteSettings[option * 256] = deviceValue;
    QVERIFY(loaded.start(R"({"blue_light_filter_support": true})", model, firmware));
    DeviceSetting &page = loaded.page;
    auto *set = page.findChild<QPushButton *>(button);
    QTRY_COMPARE_WITH_TIMEOUT(shown(page, first, second), shownValue, Wait);
    QVERIFY(!set->isEnabled());

    // The button follows the difference from the device's value.
    choose(page, first, second, chosen);
    QVERIFY(set->isEnabled());
    choose(page, first, second, shownValue);
    QVERIFY(!set->isEnabled());

    const int from = int(loaded.peer.heard.size());
    choose(page, first, second, chosen);
    set->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.count(option, 1, from), 1, Wait);
    QCOMPARE(loaded.lastSetArgument(option), argument);
    QTRY_VERIFY_WITH_TIMEOUT(!set->isEnabled(), Wait);
    QCOMPARE(shown(page, first, second), chosen);

    // A set without an answer shows the value the page last had confirmed, in red.
    loaded.peer.state().setFault(option, 1, Fault::Silent);
    choose(page, first, second, shownValue);
    QVERIFY(set->isEnabled());
    set->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->label_status_1->styleSheet(), Red, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(shown(page, first, second), chosen, Wait);
    QVERIFY(!set->isEnabled());

    // Refused access sends nothing.
    loaded.peer.state().setFault(option, 1, Fault::None);
    loaded.grantAccess(false);
    const int refused = int(loaded.peer.heard.size());
    choose(page, first, second, shownValue);
    set->click();
    QVERIFY(loaded.settled());
    QCOMPARE(loaded.peer.count(option, 1, refused), 0);
}

void tst_DeviceSettingPresentation::appStoreBox_data()
{
    QTest::addColumn<QByteArray>("apps");
    QTest::addColumn<bool>("rowShown");
    QTest::addColumn<bool>("checked");
    QTest::newRow("no apps: no row") << QByteArray("[]") << false << false;
    QTest::newRow("all disabled: unchecked")
        << QByteArray(R"([{"package_name":"a.one","enable_status":false},{"package_name":"a.two","enable_status":false}])")
        << true << false;
    QTest::newRow("one enabled among disabled: checked")
        << QByteArray(R"([{"package_name":"a.one","enable_status":false},{"package_name":"a.two","enable_status":true},)"
                      R"({"package_name":"a.three","enable_status":false}])")
        << true << true;
}

void tst_DeviceSettingPresentation::appStoreBox()
{
    QFETCH(QByteArray, apps);
    QFETCH(bool, rowShown);
    QFETCH(bool, checked);
    LoadedPresentationPage loaded;
    loaded.peer.channel.setContent(102, 10, apps);
    QVERIFY(loaded.start(Apps));
    Ui_DeviceSetting *form = loaded.form();
    // The load ends with the app list's answer.
    QCOMPARE(!form->wgEnableAppStore->isHidden(), rowShown);
    QCOMPARE(form->cbEnableAppStore->isChecked(), checked);
    QVERIFY(!form->btnEnableAppStore->isEnabled());
}

void tst_DeviceSettingPresentation::appStoreSetCopiesReportedStates()
{
    LoadedPresentationPage loaded;
    loaded.peer.channel.setContent(
        102, 10,
        R"([{"name":"One","package_name":"a.one","enable_status":true},{"name":"Two","package_name":"a.two","enable_status":false}])");
    QVERIFY(loaded.start(Apps));
    Ui_DeviceSetting *form = loaded.form();
    QTRY_VERIFY_WITH_TIMEOUT(!form->wgEnableAppStore->isHidden(), Wait);
    QVERIFY(form->cbEnableAppStore->isChecked());

    form->cbEnableAppStore->click();
    QVERIFY(form->btnEnableAppStore->isEnabled());
    form->btnEnableAppStore->click();
    // Every app goes off, and the page keeps what the device reported back.
    QTRY_COMPARE_WITH_TIMEOUT(DeviceSetting::_isAppStoreEnabled(loaded.page.appStatuses()), false, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnEnableAppStore->isEnabled(), Wait);
    const QList<DevDef::APP_STATUS_INFO> apps = loaded.page.appStatuses();
    QCOMPARE(apps.size(), 2);
    QCOMPARE(apps.at(0).name, QStringLiteral("One"));
    QCOMPARE(apps.at(0).enableStatus, 2);
    QCOMPARE(apps.at(1).enableStatus, 2);
    const QByteArray held = loaded.peer.channel.content(102, 10);
    QVERIFY(!held.contains("true"));
    QVERIFY(held.contains("\"One\""));
}

QTEST_MAIN(tst_DeviceSettingPresentation)
#include "tst_devicesettingpresentation.moc"
