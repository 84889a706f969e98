/*
 * Drives the real settings page against a simulated device that has a legacy and a RESTful command
 * handler, and checks which of the two carries each change. RestfulPage brings up device, session
 * and page and hangs a Reports log on the device's status handler. A data row then supplies a
 * feature list, an action on the page, and the traffic it must cause. The test notes how long the
 * logs are, runs the action with the dialog answers queued in a ModalScript, waits for the final
 * reports and compares only what came later. The last test looks at one dialog box on both kinds
 * of device.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimeEdit>

#include <algorithm>
#include <functional>

#include "command/interface/operationcodes.h"
#include "command/legacy/legacycmdhandler.h"
#include "command/interface/sequencehandler.h"
#include "core/mysetting.h"
#include "devopt/operation.h"
#include "pages/devicesettings/devicesetting.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;

// Used both to set up the device and to unlock it for the session; start() fails if the two
// differ.
const QString Password = QStringLiteral("Zq9-pass1");
// Feature list for the rows that open the independent dialog, where client and hotspot are
// switched separately.
const QByteArray Independent = R"({"independent_wireless_network_configure_support": true})";

// Every report the device hands on while a test watches, as "option/sub" with its outcome.
struct Reports
{
    struct Entry
    {
        QString operation;
        // outcome() takes 1 for a report that is not final yet, and the test accepts 2 as success.
        int code;
        // The event's flag as it came; a report counts as good only if this is false as well.
        bool failed;
        QString text;
    };
    QList<Entry> seen;

    // Static, because the status handler takes a plain function and passes the Reports object back
    // through context. That object must therefore outlive the registration, which RestfulPage's
    // destructor ends.
    static void record(void *context, const Operation &operation, const EventType &event, SequenceHandler *)
    {
        static_cast<Reports *>(context)->seen.append(
            {QStringLiteral("%1/%2").arg(operation.optionId()).arg(operation.subOperationId()), event.code, event.flag,
             event.text});
    }
    // The last final report of the operation, or none.
    const Entry *outcome(const QString &operation) const
    {
        // Walks backwards so that the newest final report wins. With 62/1 reported first with code
        // 1 and then with code 2, the second is returned; with only the first present the result
        // is null, and a caller can go on waiting. The pointer leads into the list and holds only
        // until the next report is appended.
        for (qsizetype at = seen.size() - 1; at >= 0; --at) {
            if (seen.at(at).operation == operation && seen.at(at).code != 1)
                return &seen.at(at);
        }
        return nullptr;
    }
};

// A settings page shown for a simulated device that prefers its RESTful handler and has a
// settings password, unlocked for the session; every report the device hands on is kept.
struct RestfulPage
{
    // Declared first and so destroyed last: the page and the log go away while the device is still
    // there.
    PeerFixture peer;
    DeviceSetting page;
    Reports reports;
    int queueKey = 0; // only its address names the watcher

    bool start(const QByteArray &features)
    {
        // The feature list is put in place before the device starts, so it is ready for the first
        // request that asks for it.
        peer.channel.setContent(105, 0, features);
        if (!peer.startRestfulPreferred(Password))
            return false;
        // An empty list would leave the wait below with nothing to see, so rows without features
        // skip this step.
        if (!features.isEmpty()) {
            // Both handlers decide from the device's own list: the legacy one keeps the list the
            // device answered, which also opens the rows that the firmware table leaves closed.
            auto *legacy = static_cast<LegacyCmdHandler *>(peer.dev()->commandHandler(Device::e_LegacyHandler).data());
            // The query is answered later, so the list must be seen to arrive before the page is
            // set up on it.
            legacy->queryFeatureList();
            if (!QTest::qWaitFor([legacy] { return !legacy->featureList().isEmpty(); }, Wait))
                return false;
            setFeatures(peer.dev(), features);
        }
        // Unlocks before the page is loaded, so that no password stands between the page and its
        // sets. A status of 0 means the password was accepted.
        if (Device::checkPassword(peer.dev(), Password, Device::e_GrantOnMatch).status != 0)
            return false;
        // Registered before init, so reports caused by loading the page are kept too. That is why
        // the test notes the length of the log before it acts.
        peer.dev()->statusHandler()->setCallback(queue(), {&Reports::record, &reports});
        page.setSetReplyTimeout(3000);
        page.init(peer.dev());
        // Stopped after init, so that no periodic poll adds traffic to the logs while a test
        // compares them.
        page.pollTimer()->stop();
        // The progress display hides when loading is done. A false result here, as from the
        // earlier steps, makes the test fail at its QVERIFY on start().
        return QTest::qWaitFor([this] { return page.loadProgress()->isHidden(); }, Wait);
    }
    ~RestfulPage()
    {
        // Also runs for a fixture that was not started, as in the hotspot test, so the device is
        // checked for null below. The callback must be removed here, while reports still exists,
        // or a late report would be written through a dangling pointer.
        page.on_btn_ok_clicked();
        if (peer.dev())
            peer.dev()->statusHandler()->removeCallback(queue());
    }
    // Makes a key out of an address. Nothing may read through this pointer, as there is no
    // SequentialOperation behind it; it has to be the same value when the callback is set and when
    // it is removed.
    SequentialOperation *queue() { return reinterpret_cast<SequentialOperation *>(&queueKey); }
    Ui_DeviceSetting *form() const { return page.form(); }

    // The sets the device heard on its legacy channel from the index on, as "option/sub".
    QStringList legacySets(int from) const
    {
        QStringList sets;
        for (int at = from; at < peer.heard.size(); ++at) {
            const Heard &request = peer.heard.at(at);
            // Queries are dropped and only writes are kept, in arrival order and with repeats, so
            // a set that is sent twice shows up twice.
            if (isWritableOperationCode(request.option, request.sub))
                sets << QStringLiteral("%1/%2").arg(request.option).arg(request.sub);
        }
        return sets;
    }
    // The requests the device's API heard from the index on, as "METHOD path".
    QStringList apiRequests(int from) const
    {
        QStringList requests;
        const QList<HttpsPeer::Request> &all = peer.device.api->peer().requests();
        for (qsizetype at = from; at < all.size(); ++at) {
            const QByteArray target = all.at(at).target;
            const qsizetype query = target.indexOf('?');
            // Cuts the query string off, since it may vary: "POST /a?b=1" becomes "POST /a". When
            // there is no question mark, indexOf gives -1 and the whole target is kept.
            requests << QString::fromLatin1(all.at(at).method + ' ' + (query < 0 ? target : target.left(query)));
        }
        return requests;
    }
    // A mark for apiRequests(): take it before an action and pass it on to get only later
    // requests. It reaches through the API peer, so it is for a page whose start() succeeded.
    int apiCount() const { return int(peer.device.api->peer().requests().size()); }
};

// The one-mode Wi-Fi dialog: the client network "office" with "secret12".
void typeClient(QDialog *dialog)
{
    // Also used for the independent dialog, so both dialogs need these three object names. The
    // password is typed as key events, which, unlike setText, also trigger the signals meant for
    // user edits.
    dialog->findChild<QComboBox *>(QStringLiteral("cbSecurity"))->setCurrentIndex(1);
    dialog->findChild<QLineEdit *>(QStringLiteral("leSsid"))->setText(QStringLiteral("office"));
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lePw")), QStringLiteral("secret12"));
}

using Action = std::function<void(RestfulPage &, ModalScript &)>;

} // namespace

// Lets the test table store an Action as column data and QFETCH read it back. It has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

// The settings page's sets on devices with two handlers: each goes over the handler that carries
// it, so none ends refused as unsupported while the other handler could have sent it; and the
// Wi-Fi dialog offers the hotspot fall-back only where the request that carries the client
// network has a place for it.
class tst_DeviceSettingHandlers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Done once, before any row builds a device or a page.
        PeerDevice::setUpRoutineTiming();
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QStringLiteral("5"));
    }
    // Runs after the last row; socket threads that do not settle fail the run here.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void restfulPreferredRowsReachTheDevice_data();
    void restfulPreferredRowsReachTheDevice();
    void hotspotFallBackOnlyWhereItTravels_data();
    void hotspotFallBackOnlyWhereItTravels();
};

void tst_DeviceSettingHandlers::restfulPreferredRowsReachTheDevice_data()
{
    QTest::addColumn<QByteArray>("features");
    // Plays the user: it receives the started page, and a script in which it queues an answer for
    // each dialog it is about to open.
    QTest::addColumn<Action>("apply");
    // The sets that reach the device on its legacy channel, and those over its API (as
    // "option/sub=METHOD path"); every one of them must end in success.
    QTest::addColumn<QStringList>("legacy");
    QTest::addColumn<QStringList>("restful");

    QTest::newRow("Wi-Fi and Bluetooth off") << QByteArray(R"({"disable_wifi_bluetooth_driver_support": true})")
                                             << Action([](RestfulPage &p, ModalScript &) {
                                                    // The click toggles the box, so it has to wait until
                                                    // the page shows the feature as on; clicked earlier,
                                                    // it would switch it on instead. If the wait fails,
                                                    // the macro leaves only this lambda, but the test is
                                                    // still marked as failed.
                                                    QTRY_VERIFY_WITH_TIMEOUT(p.form()->cbEnableWifiBt->isChecked(), Wait);
                                                    p.form()->cbEnableWifiBt->click();
                                                    p.form()->btnSetEnableWifiBt->click();
                                                })
                                             << QStringList{"69/1"} << QStringList{};
    QTest::newRow("blue-light filter") << QByteArray(R"({"blue_light_filter_support": true})")
                                       << Action([](RestfulPage &p, ModalScript &) {
                                              // Exactly one 67/1 is expected, so choosing the
                                              // radio button and moving the slider must not send
                                              // anything by themselves; the set belongs to
                                              // btnBlueFilter.
                                              p.form()->rbBlueFilterEnable->click();
                                              p.form()->hsBlueFilterVal->setValue(40);
                                              p.form()->btnBlueFilter->click();
                                          })
                                       << QStringList{"67/1"} << QStringList{};
    QTest::newRow("blue-light filter of a list")
        << QByteArray(R"({"blue_light_filter_support": true})")
        << Action([](RestfulPage &p, ModalScript &) {
               // Sets the page up for a list holding just this device. The controls and the
               // expected 67/1 are those of the row above, so the page must pick the same handler
               // in both modes.
               p.page.initBulk({p.peer.dev()}, 2, QStringLiteral("Lab"));
               p.form()->rbBlueFilterEnable->click();
               p.form()->hsBlueFilterVal->setValue(40);
               p.form()->btnBlueFilter->click();
           })
        << QStringList{"67/1"} << QStringList{};
    QTest::newRow("mirroring traffic indicator") << QByteArray(R"({"mirroring_traffic_monitor_support": true})")
                                                 << Action([](RestfulPage &p, ModalScript &) {
                                                        p.form()->cbMirroringTrafficIndicator->click();
                                                        p.form()->btnMirroringTrafficIndicator->click();
                                                    })
                                                 << QStringList{"67/3"} << QStringList{};
    QTest::newRow("daily reboot") << QByteArray(R"({"scheduled_reboot_support": true})")
                                  << Action([](RestfulPage &p, ModalScript &script) {
                                         // The answer is queued before the click, because the
                                         // click opens a modal dialog and does not return until
                                         // that dialog is closed.
                                         script.then([](QDialog *dialog) {
                                             dialog->findChild<QRadioButton *>(QStringLiteral("rbEnable"))->click();
                                             dialog->findChild<QTimeEdit *>(QStringLiteral("teSchedule"))
                                                 ->setTime(QTime(3, 5));
                                             clickAndClose(dialog, "btnApply");
                                         });
                                         p.form()->btnResetSchedule->click();
                                     })
                                  << QStringList{"62/1"} << QStringList{};
    QTest::newRow("one-mode dialog: Miracast") << QByteArray(R"({"miracast_setting_support": true})")
                                               << Action([](RestfulPage &p, ModalScript &script) {
                                                      script.then([](QDialog *dialog) {
                                                          dialog->findChild<QRadioButton *>(
                                                                    QStringLiteral("radioBtn_Miracast"))
                                                              ->click();
                                                          clickAndClose(dialog, "btnOK");
                                                      });
                                                      // Calls the slot directly, so the action does not
                                                      // depend on the button being enabled; click() on a
                                                      // disabled button does nothing.
                                                      p.page.on_btnConnectTo_clicked();
                                                  })
                                               << QStringList{"86/4"} << QStringList{};
    QTest::newRow("one-mode dialog: client") << QByteArray()
                                             << Action([](RestfulPage &p, ModalScript &script) {
                                                    // The one-mode dialog again, but this choice travels
                                                    // over the API. The empty legacy list is checked
                                                    // too, so the same change must not go out on the
                                                    // legacy channel as well.
                                                    script.then([](QDialog *dialog) {
                                                        dialog->findChild<QRadioButton *>(QStringLiteral("radioBtn_W"))
                                                            ->click();
                                                        typeClient(dialog);
                                                        clickAndClose(dialog, "btnOK");
                                                    });
                                                    p.page.on_btnConnectTo_clicked();
                                                })
                                             << QStringList{}
                                             << QStringList{"59/0=POST /Zelo/v1/Network/Wireless/WiFi/Config"};
    // One answer of the dialog, two sets over two handlers.
    QTest::newRow("independent dialog: the hotspot off, the client again")
        << Independent
        << Action([](RestfulPage &p, ModalScript &script) {
               // Hands the page a network state with both modes on before the dialog opens, so
               // that the click on cbHotspotOn switches the hotspot off.
               p.page.s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(true, true, QStringLiteral("office"), {},
                                                             QStringLiteral("hotspot"), {}, {});
               script.then([](QDialog *dialog) {
                   dialog->findChild<QCheckBox *>(QStringLiteral("cbHotspotOn"))->click();
                   typeClient(dialog);
                   clickAndClose(dialog, "btnOK");
               });
               p.page.on_btnIndependentConnectTo_clicked();
           })
        << QStringList{"59/5"} << QStringList{"59/0=POST /Zelo/v1/Network/Wireless/WiFi/Config"};
    QTest::newRow("independent dialog: Wi-Fi off") << Independent
                                                   << Action([](RestfulPage &p, ModalScript &script) {
                                                          // Starts from the same state as the row above, but
                                                          // switches the client off and types no network; a
                                                          // single legacy set, 59/6, is enough.
                                                          p.page.s_NETWORK_INTERFACE_QUERY_NETWORK_INFO(
                                                              true, true, QStringLiteral("office"), {},
                                                              QStringLiteral("hotspot"), {}, {});
                                                          script.then([](QDialog *dialog) {
                                                              dialog->findChild<QCheckBox *>(QStringLiteral("cbWifiOn"))
                                                                  ->click();
                                                              clickAndClose(dialog, "btnOK");
                                                          });
                                                          p.page.on_btnIndependentConnectTo_clicked();
                                                      })
                                                   << QStringList{"59/6"} << QStringList{};
}

void tst_DeviceSettingHandlers::restfulPreferredRowsReachTheDevice()
{
    QFETCH(QByteArray, features);
    QFETCH(Action, apply);
    QFETCH(QStringList, legacy);
    QFETCH(QStringList, restful);
    PageDialogs dialogs;
    RestfulPage loaded;
    QVERIFY(loaded.start(features));
    // Guards the premise of the whole table: if the legacy handler were the preferred one, the
    // legacy rows would pass without proving that the page had chosen it.
    QVERIFY(loaded.peer.dev()->commandHandler(Device::e_PreferredHandler)->isRESTful());
    // Marks taken after loading, so the traffic and reports of the page's own start are left out
    // of the comparisons.
    const int heardFrom = int(loaded.peer.heard.size());
    const int apiFrom = loaded.apiCount();
    const qsizetype reportsFrom = loaded.reports.seen.size();

    ModalScript script;
    apply(loaded, script);
    // Checked straight after the action: dialogs run inside it, so by now every queued answer must
    // have been used. Rows that queue none pass as well.
    QVERIFY(script.done());

    QStringList operations;
    for (const QString &set : legacy)
        operations << set;
    QStringList requests;
    for (const QString &set : restful) {
        // Splits "59/0=POST /path" at the equals sign into the operation "59/0", whose report is
        // awaited, and the request "POST /path", which the API must have heard.
        operations << set.section(u'=', 0, 0);
        requests << set.section(u'=', 1);
    }
    // Replies arrive through the event loop, so every expected operation must have a final report
    // before anything is compared. This also ensures that the outcome pointers used below are not
    // null.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(operations.cbegin(), operations.cend(),
                                         [&](const QString &operation) { return loaded.reports.outcome(operation) != nullptr; }),
                             Wait);
    // An exact comparison: a missing, extra, repeated or reordered set on the legacy channel
    // fails.
    QCOMPARE(loaded.legacySets(heardFrom), legacy);
    const QStringList heardByApi = loaded.apiRequests(apiFrom);
    // Only looks for the expected requests, because the page may also send others to the API, such
    // as queries.
    for (const QString &request : requests)
        QVERIFY2(heardByApi.contains(request), qPrintable(heardByApi.join(u',')));
    for (const QString &operation : operations) {
        const Reports::Entry *outcome = loaded.reports.outcome(operation);
        QVERIFY2(outcome->code == 2 && !outcome->failed, qPrintable(operation + u' ' + outcome->text));
    }
    // Looks at each report since the mark, so an operation that the row does not list cannot end
    // with this text either. The status line is checked for it afterwards.
    for (qsizetype at = reportsFrom; at < loaded.reports.seen.size(); ++at)
        QVERIFY2(loaded.reports.seen.at(at).text != message(178), qPrintable(loaded.reports.seen.at(at).operation));
    QVERIFY(loaded.form()->label_status_1->text() != message(178));
}

void tst_DeviceSettingHandlers::hotspotFallBackOnlyWhereItTravels_data()
{
    QTest::addColumn<bool>("restful");
    // The legacy request has no place for the fall-back, so a box there would promise a setting
    // that never reaches the device.
    QTest::newRow("legacy device: no box") << false;
    QTest::newRow("RESTful-preferred device: the box, and the device's fall-back set") << true;
}

void tst_DeviceSettingHandlers::hotspotFallBackOnlyWhereItTravels()
{
    QFETCH(bool, restful);
    PageDialogs dialogs;
    // Both fixtures are built but just one is started; the other is destroyed unused, which
    // RestfulPage's destructor allows for.
    LoadedPage legacyPage;
    RestfulPage restfulPage;
    if (restful) {
        // The device starts with "false", so a later "true" can only come from the set made by the
        // dialog.
        restfulPage.peer.state().hotspotFallBack = QStringLiteral("false");
        QVERIFY(restfulPage.start({}));
    } else {
        legacyPage.peer.state().hotspotFallBack = QStringLiteral("false");
        QVERIFY(legacyPage.start(PageFirmware, {}));
    }
    // From here on the steps are the same for both kinds of device, so a different result comes
    // from the device and not from the test.
    DeviceSetting &page = restful ? restfulPage.page : legacyPage.page;
    SimulatedDeviceState &state = restful ? restfulPage.peer.state() : legacyPage.peer.state();

    bool offered = false;
    ModalScript script;
    script.then([&](QDialog *dialog) {
        dialog->findChild<QRadioButton *>(QStringLiteral("radioBtn_W"))->click();
        typeClient(dialog);
        auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("cbIfWifiFail"));
        // isHidden() looks at the box's own flag, so the answer does not depend on whether the
        // windows around it are on screen yet.
        offered = !box->isHidden() && box->isEnabled();
        if (offered)
            box->click();
        clickAndClose(dialog, "btnOK");
    });
    page.on_btnConnectTo_clicked();
    // The slot returns after the dialog has closed, so the script has run and offered is set.
    // Exactly one dialog may have opened.
    QCOMPARE(script.seen, QStringList{QStringLiteral("WiFiConnectToUI")});
    QCOMPARE(offered, restful);
    // The network name is awaited first because it shows that the request has arrived. Without
    // that, the "false" expected from the legacy device would pass before anything had been sent.
    QTRY_COMPARE_WITH_TIMEOUT(state.ssid, QStringLiteral("office"), Wait);
    QCOMPARE(state.hotspotFallBack, restful ? QStringLiteral("true") : QStringLiteral("false"));
}

QTEST_MAIN(tst_DeviceSettingHandlers)
#include "tst_devicesettinghandlers.moc"
