/*
 * Drives the settings page's maintenance controls against a simulated device and checks both ends:
 * what the device state recorded and what the page shows. The tests that need a page load it
 * through LoadedPage, set the device state or the page's callbacks, trigger a slot or a button,
 * then wait for the result with timed comparisons because the traffic is asynchronous. Modal
 * dialogs, file choice and URL opening are answered by scripted replacements. The URL and
 * configuration-file checks call static functions of the page class and need no device.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

#include "core/mysetting.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;
using Fault = SimulatedDeviceState::Fault;

using Action = std::function<void(DeviceSetting &)>;
using Counter = std::function<int(const SimulatedDeviceState &)>;

} // namespace

// QTest stores column values by meta-type, so these std::function aliases must be registered
// before addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Counter)

// The settings page's maintenance actions against a simulated device: that each one-shot action
// reaches the device once and only with settings access, the session end and its user count, the
// log download switch and its log page, and the checks of the configuration file.
class tst_DeviceSettingMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void oneShotActions_data();
    void oneShotActions();
    void endSessionQueriesTheUsersAtOnce();
    void logPageUrl_data();
    void logPageUrl();
    void logDownload();
    void configurationFileCheck_data();
    void configurationFileCheck();
    void configurationUpload();
};

// Each row pairs the page slot to call with the counter in the device state that it must move, so
// the result is read on the device's side and not from the page.
void tst_DeviceSettingMaintenance::oneShotActions_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Counter>("counter");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("online update") << Action([](DeviceSetting &page) { page.on_btnQDV_Upgrade_clicked(); })
                                   << Counter([](const SimulatedDeviceState &s) { return s.appUpgradeStarts; })
                                   << PageFirmware;
    QTest::newRow("reboot") << Action([](DeviceSetting &page) { page.on_btnResetDevice_clicked(); })
                            << Counter([](const SimulatedDeviceState &s) { return s.rebootCount; }) << PageFirmware;
    QTest::newRow("clear the upgrade history") << Action([](DeviceSetting &page) { page.on_btnZeloUpgradeReset_clicked(false); })
                                               << Counter([](const SimulatedDeviceState &s) { return s.upgradeDbResets; })
                                               << PageFirmware;
}

// Runs the same action twice, first without and then with settings access. The counter must stay
// at 0 after the first call, so the 1 seen later can come only from the second.
void tst_DeviceSettingMaintenance::oneShotActions()
{
    QFETCH(Action, action);
    QFETCH(Counter, counter);
    QFETCH(QString, firmware);
    LoadedPage loaded;
    // The device clears its upgrade history (its failure answer is the default).
    loaded.peer.state().upgradeResetStatus = 0;
    QVERIFY(loaded.start(firmware));
    // Refused access sends nothing.
    loaded.grantAccess(false);
    action(loaded.page);
    // The zero below means something only after the page has settled; compared right after the
    // action, it could pass while a command was still on its way.
    QVERIFY(loaded.settled());
    QCOMPARE(counter(loaded.peer.state()), 0);
    loaded.grantAccess(true);
    action(loaded.page);
    QTRY_COMPARE_WITH_TIMEOUT(counter(loaded.peer.state()), 1, Wait);
    // The status line must carry the success colour and some text; logDownload expects Red for a
    // failed set.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.form()->label_status_1->styleSheet(), Blue, Wait);
    QVERIFY(!loaded.form()->label_status_1->text().isEmpty());
}

void tst_DeviceSettingMaintenance::endSessionQueriesTheUsersAtOnce()
{
    LoadedPage loaded;
    // Set before start, so that the page's first load already reads three users and the later 0 is
    // a real change.
    loaded.peer.state().userCount = 3;
    QVERIFY(loaded.start());
    Ui_DeviceSetting *form = loaded.form();
    QTRY_COMPARE_WITH_TIMEOUT(form->leOnlineUsers->text(), QStringLiteral("3"), Wait);
    QVERIFY(!form->btnTerminateSession->isHidden());

    // The session ends: the device has no users left, and the page asks without waiting for its
    // poll (stopped here).
    loaded.peer.state().userCount = 0;
    // Marks the end of the messages heard so far. The counts below start here, which keeps the
    // queries of the initial load from passing as the one the click causes.
    const int from = int(loaded.peer.heard.size());
    form->btnTerminateSession->click();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.peer.count(33, 0, from) == 1, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(form->leOnlineUsers->text(), QStringLiteral("0"), Wait);
    QVERIFY(form->btnTerminateSession->isHidden());
    QVERIFY(loaded.peer.count(10, -1, from) > 0);
}

// Only the bare IPv4 address yields a URL. In the other rows the empty string stands for an
// invalid QUrl, as logPageUrl() maps it; blanks are not trimmed and a host name is refused.
void tst_DeviceSettingMaintenance::logPageUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    QTest::newRow("an address") << "127.0.0.5" << "http://127.0.0.5:8080/log";
    QTest::newRow("an address with a path") << "127.0.0.5/admin" << QString();
    QTest::newRow("an address with a port") << "127.0.0.5:80" << QString();
    QTest::newRow("blanks around") << " 127.0.0.5" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("a host name") << "device.example.org" << QString();
}

void tst_DeviceSettingMaintenance::logPageUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    const QUrl built = DeviceSetting::logPageUrl(address);
    QCOMPARE(built.isValid() ? built.toString() : QString(), url);
}

void tst_DeviceSettingMaintenance::logDownload()
{
    LoadedPage loaded;
    QVERIFY(loaded.start());
    QVERIFY(loaded.peer.dev()->isLogDownloadSupported());
    Ui_DeviceSetting *form = loaded.form();
    QList<QUrl> opened;
    // Records the URL in place of opening a browser, and returns true to report success.
    loaded.page.setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // Off as the device reports it (1): no explore button.
    QVERIFY(!form->cbEnableLogDownload_2->isChecked());
    QVERIFY(form->btnEnableLogDownloadExplore_2->isHidden());

    // Ticking the box only enables the apply button; the device's setting changes on the click of
    // btnEnableLogDownload_2.
    form->cbEnableLogDownload_2->click();
    QVERIFY(form->btnEnableLogDownload_2->isEnabled());
    // Not before the device has it on.
    QVERIFY(form->btnEnableLogDownloadExplore_2->isHidden());
    form->btnEnableLogDownload_2->click();
    // The device's byte runs opposite to the box: 1 is off and 0 is on, so a ticked box must end
    // as 0.
    QTRY_COMPARE_WITH_TIMEOUT(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 73, 0), 0, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->btnEnableLogDownloadExplore_2->isHidden(), Wait);
    QVERIFY(form->btnEnableLogDownloadExplore_2->isEnabled());
    QVERIFY(!form->btnEnableLogDownload_2->isEnabled());
    form->btnEnableLogDownloadExplore_2->click();
    const QString address = loaded.peer.dev()->getInfo(Info::e_Device_IP);
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("http://%1:8080/log").arg(address))}));

    // A failed switch-off puts the box back to on.
    loaded.peer.state().setFault(73, 1, Fault::Fail);
    form->cbEnableLogDownload_2->click();
    // Unticking hides the explore button at once, before anything is applied.
    QVERIFY(form->btnEnableLogDownloadExplore_2->isHidden());
    form->btnEnableLogDownload_2->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->label_status_1->styleSheet(), Red, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->cbEnableLogDownload_2->isChecked(), Wait);
    QVERIFY(!form->btnEnableLogDownload_2->isEnabled());
    // The byte is still 0, so the box put back to ticked agrees with the device.
    QCOMPARE(SimulatedLegacyProtocol::byteSetting(loaded.peer.state(), 73, 0), 0);

    // The next load reads it back as on.
    loaded.page.on_btnRefresh_clicked();
    // The box is already ticked from the rollback, so its check alone would pass without any
    // reload; waiting for the load to finish comes first.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.page.loadProgress()->isHidden(), Wait);
    QTRY_VERIFY_WITH_TIMEOUT(form->cbEnableLogDownload_2->isChecked(), Wait);
    QVERIFY(!form->btnEnableLogDownloadExplore_2->isHidden());
}

// The rows expect a case-sensitive search for the tag's text, not XML parsing: a tag inside a
// comment is accepted, a capital C is not.
void tst_DeviceSettingMaintenance::configurationFileCheck_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    QTest::newRow("the element") << QByteArray("<?xml version=\"1.0\"?>\n<configuration><a/></configuration>")
                                 << int(DeviceSetting::ConfigurationOk);
    QTest::newRow("the tag inside a comment") << QByteArray("<!-- <configuration> --><other/>")
                                              << int(DeviceSetting::ConfigurationOk);
    QTest::newRow("no tag") << QByteArray("<settings/>") << int(DeviceSetting::ConfigurationBadFormat);
    QTest::newRow("capital C") << QByteArray("<Configuration></Configuration>")
                               << int(DeviceSetting::ConfigurationBadFormat);
    // The length is given because the constructor would otherwise stop at the zero byte: 4 bytes
    // of <x/>, 1 zero and 16 of the tag make 21.
    QTest::newRow("the tag after a zero byte") << QByteArray("<x/>\0<configuration/>", 21)
                                               << int(DeviceSetting::ConfigurationBadFormat);
    QTest::newRow("no file") << QByteArray() << int(DeviceSetting::ConfigurationUnreadable);
}

void tst_DeviceSettingMaintenance::configurationFileCheck()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("config.xml"));
    // Empty content means the file is never created, which gives the unreadable row its missing
    // path. The inner scope closes the file, so its bytes are on disk before the check reads them.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // QTEST fetches the "result" column itself, hence no QFETCH for it.
    QTEST(DeviceSetting::checkConfigurationFile(path), "result");
}

void tst_DeviceSettingMaintenance::configurationUpload()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bad = folder.filePath(QStringLiteral("bad.xml"));
    const QString good = folder.filePath(QStringLiteral("good.xml"));
    const QByteArray config = "<configuration><wifi ssid=\"office\"/></configuration>";
    // Each file closes at the end of its pass, so both are complete before the page opens them.
    for (const auto &[path, content] : {std::pair{bad, QByteArray("<Configuration/>")}, std::pair{good, config}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LoadedPage loaded;
    QVERIFY(loaded.start());
    QString chosen = bad;
    QStringList asked;
    // The chooser captures chosen by reference, so assigning it later changes the next answer
    // without installing a new chooser.
    loaded.page.setFileChooser([&](QWidget *, const QString &caption, const QString &, const QString &filter) {
        asked << caption << filter;
        return chosen;
    });
    QString warning;
    ModalScript script;
    // Queued before the click, since the warning is modal and must be answered while the click is
    // still being handled. The cast relies on that dialog being a QMessageBox.
    script.then([&](QDialog *dialog) {
        warning = static_cast<QMessageBox *>(dialog)->text();
        dialog->accept();
    });
    loaded.form()->btnUploadConfigurationFile->click();
    QCOMPARE(asked, (QStringList{message(59), message(66)}));
    QCOMPARE(warning, QStringLiteral("Bad File Format."));
    QVERIFY(loaded.peer.channel.content(80, 0).isEmpty());

    chosen = good;
    loaded.form()->btnUploadConfigurationFile->click();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.channel.content(80, 0), config, Wait);
    // Still the one dialog from the bad file: the good one uploads byte for byte without a
    // warning.
    QCOMPARE(script.seen.size(), 1);
}

QTEST_MAIN(tst_DeviceSettingMaintenance)
#include "tst_devicesettingmaintenance.moc"
