/*
 * Drives one device manager page, backed by a DeskSubPageProvider and a single simulated device,
 * and checks which sub-page each opener shows, for which device or list, and that closing it hides
 * the overlay again. The setup builds the provider, the device, the database and the page once,
 * and the test slots share them. They run in the order they are declared, so each slot that opens
 * a page also closes it before it ends. Whatever depends on the connection to the device is
 * awaited with a timeout, while the page switch itself is mostly checked right after the click or
 * call.
 */
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "announcements/zplivehubdevicelistui.h"
#include "content/homescreenconfigui.h"
#include "command/sequence/sequencedelegate.h"
#include "command/sequence/slideshowsequentialoperation.h"
#include "content/slideshow.h"
#include "content/homescreenconfig.h"
#include "core/messages.h"
#include "credentials/moderatorcredentialsui.h"
#include "desksubpageprovider.h"
#include "device/device.h"
#include "dialogs/logouploader.h"
#include "dialogs/routingtableconfig.h"
#include "pages/devicemanager/deviceui.h"
#include "pages/devicemanager/groupui.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulateddevice.h"
#include "widgets/elidedlabel.h"
#include "widgets/qlightboxwidget.h"
#include "ui_devicesetting.h"

// The program's sub-pages as the device manager page opens them: the settings page from the flat
// table's Config button for a simulated device, and for a list of devices; the credentials page
// from the device manager page's openers; the home-screen page for a list; the kinds the program does not build yet stay absent.
class tst_DeskSubPageProvider : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, which would take the provider away before this
    // fixture, so cleanupTestCase closes the page explicitly first.
    PageFixture _page;
    // Held by pointer so that its lifetime can be shorter than the test object's: made in
    // initTestCase, and destroyed in cleanupTestCase while its registrations can still be checked.
    std::unique_ptr<DeskSubPageProvider> _provider;
    SimulatedDevice _peer;

    DM *dm() const { return _page.dm.get(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The provider comes before the suite setup, which is handed it, and before the page,
        // which picks its hub table from the factory registered at that time.
        _provider = std::make_unique<DeskSubPageProvider>();
        PageFixture::setUpSuite(_provider.get());
        // The device must be running before the database is written, because its address goes into
        // the stored row.
        QVERIFY(_peer.start());
        _peer.state().deviceId = QStringLiteral("SIMAPP1");
        _peer.state().deviceName = QStringLiteral("Atrium");
        _peer.state().model = QStringLiteral("ZeloBeam-ZB-B8");
        _peer.state().deviceIdFlag = 'D';
        // The stored row repeats the peer's own address, id and name, so the tests can look the
        // device up by the peer's id and compare titles against the peer's state.
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab")}, {},
                                           {{_peer.address().toString(), _peer.state().deviceId,
                                             _peer.state().deviceName, QStringLiteral("Lab"), {}, {}}}));
        QVERIFY(_page.open(1));
    }
    void cleanupTestCase()
    {
        // The page goes while its sub-page provider is still alive; the provider is reset only
        // after that.
        _page.close();
        QVERIFY(PageFixture::tearDownSuite());
        _provider.reset();
        // Destroying the provider must take back its three global registrations: the sub-page
        // provider, the dialog provider and the hub table factory. One left set would point at an
        // object that is gone.
        QVERIFY(!DMSubPageProvider::instance());
        QVERIFY(!DeviceSettingDialogProvider::instance());
        QVERIFY(!DMHubTable::factory());
    }

    // The page made while the provider lives has the program's hub-session table as page 2.
    void hubTableIsTheHubSessionPage()
    {
        // The cast gives null for a table of another class, so this checks the concrete type and
        // not just that a table exists.
        QVERIFY(qobject_cast<ZpLiveHubDeviceListUI *>(dm()->hubTable()));
    }

    void onlyTheBuiltKindsExist()
    {
        QVERIFY(qobject_cast<DeviceSetting *>(dm()->subPage(DMSubPageProvider::e_DeviceSettings)));
        // The editors and the routing and image pages the device manager page makes itself.
        QVERIFY(qobject_cast<DeviceUI *>(dm()->subPage(DMSubPageProvider::e_DeviceEditor)));
        QVERIFY(qobject_cast<GroupUI *>(dm()->subPage(DMSubPageProvider::e_GroupEditor)));
        QVERIFY(qobject_cast<RoutingTableConfig *>(dm()->subPage(DMSubPageProvider::e_RoutingTable)));
        QVERIFY(qobject_cast<LogoUploader *>(dm()->subPage(DMSubPageProvider::e_LogoUploader)));
        QVERIFY(qobject_cast<ModeratorCredentialsUI *>(dm()->subPage(DMSubPageProvider::e_Credentials)));
        // The signage page is a shared instance, so the pointer itself is compared instead of the
        // type.
        QCOMPARE(dm()->subPage(DMSubPageProvider::e_Signage), Slideshow::getInstance());
        QWidget parent;
        // Walks the dialog kinds from 0 to one below e_KindCount. The smart pointer deletes each
        // dialog before the next is made, and a deleted child leaves its parent's list, so the
        // parent does not delete it again.
        for (int kind = 0; kind < DeviceSettingDialogProvider::e_KindCount; ++kind) {
            std::unique_ptr<QDialog> dialog(_provider->createDialog(kind, &parent));
            QVERIFY(dialog);
        }
        // e_KindCount is one past the last kind, the smallest value out of range, and must give
        // null instead of a dialog.
        QVERIFY(!_provider->createDialog(DeviceSettingDialogProvider::e_KindCount, &parent));
    }

    // The signage page owns the type choice a group hands it: it answers with that type, and a
    // new choice (or none) deletes the one before.
    void signageTypeChoice()
    {
        // A choice that records its own destruction through a flag in the caller, so the test can
        // tell when the owner deletes it.
        class Choice final : public DMSignageTypeChoice
        {
        public:
            Choice(int type, bool *deleted) : _type(type), _deleted(deleted) {}
            ~Choice() override { *_deleted = true; }
            Q_DISABLE_COPY_MOVE(Choice)
            int selectedType() const override { return _type; }

        private:
            int _type;
            bool *_deleted;
        };
        bool firstDeleted = false;
        bool secondDeleted = false;
        Slideshow *page = Slideshow::getInstance();
        // Ownership passes with the call: the test keeps no pointer and never deletes the choice
        // itself.
        _provider->setSignageTypeChoice(new Choice(2, &firstDeleted));
        QVERIFY(page->multiTypeSelectionDelegate());
        QCOMPARE(page->multiTypeSelectionDelegate()->selectedDeviceType(), 2);
        _provider->setSignageTypeChoice(new Choice(9, &secondDeleted));
        // Replacing type 2 with type 9 must delete the first choice during the call, and leave the
        // second alive because the page still uses it.
        QVERIFY(firstDeleted);
        QVERIFY(!secondDeleted);
        QCOMPARE(page->multiTypeSelectionDelegate()->selectedDeviceType(), 9);
        // Besides checking the reset, this makes sure no choice outlives the test: its destructor
        // writes to a flag on this function's stack.
        _provider->setSignageTypeChoice(nullptr);
        QVERIFY(secondDeleted);
        QVERIFY(!page->multiTypeSelectionDelegate());
    }

    void configButtonOpensTheDevicesSettings()
    {
        Device *device = _page.deviceById(_peer.state().deviceId);
        QVERIFY(device);
        // The connection and the type query finish through the event loop, so the device is
        // awaited before its row is used.
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && device->isTypeVersionKnown(), PageFixture::Timeout);
        auto *settings = qobject_cast<DeviceSetting *>(dm()->subPage(DMSubPageProvider::e_DeviceSettings));

        // The Config button works on the table's current row; the database holds one device, so
        // row 0 is that device.
        dm()->flatTable()->table()->setCurrentCell(0, 0);
        auto *config = dm()->flatTable()->findChild<QPushButton *>(QStringLiteral("btnConfig"));
        QVERIFY(config);
        config->click();
        // The page and its device are set within the click, so they are compared at once; the
        // fields below fill from the device's answers and are awaited.
        QCOMPARE(dm()->shownSubPage(), settings);
        QCOMPARE(settings->currentDevice(), device);
        QTRY_COMPARE_WITH_TIMEOUT(settings->form()->le_Device_Name->text(), QStringLiteral("Atrium"),
                                  PageFixture::Timeout);
        // The identity and time rows fill, and a new name reaches the device.
        Ui_DeviceSetting *form = settings->form();
        QTRY_COMPARE_WITH_TIMEOUT(form->le_ZLB_Model->text(), QStringLiteral("ZeloBeam-ZB-B8"), PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(form->cbTimeZone->count() > 1, PageFixture::Timeout);
        // The spaces around the name are deliberate: " Atrium 2 " must reach the device as "Atrium
        // 2", and the field must then show the trimmed form. The device keeps this name for the
        // later slots, which identify it by id and address.
        form->le_Device_Name->setText(QStringLiteral(" Atrium 2 "));
        form->btnSetDeviceName->click();
        QTRY_COMPARE_WITH_TIMEOUT(_peer.state().deviceName, QStringLiteral("Atrium 2"), PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(form->le_Device_Name->text(), QStringLiteral("Atrium 2"), PageFixture::Timeout);

        settings->form()->btn_ok->click();
        QVERIFY(!settings->currentDevice());
        // isVisibleTo asks whether the overlay would show if the page were shown, so the check
        // does not depend on the page itself being on screen.
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
    }

    void listOpeningSetsOneSetting()
    {
        Device *device = _page.deviceById(_peer.state().deviceId);
        auto *settings = qobject_cast<DeviceSetting *>(dm()->subPage(DMSubPageProvider::e_DeviceSettings));
        // The list holds a single device, yet it must be treated as a list: one tab is left, the
        // title ends with the group title, and no current device is set.
        dm()->ui_showBlueLightFilterForDevices({device});
        QCOMPARE(dm()->shownSubPage(), settings);
        QCOMPARE(settings->bulkMode(), 2);
        QCOMPARE(settings->form()->tbMain->count(), 1);
        // The title names where the devices come from: here All Devices.
        QVERIFY(!dm()->currentGroupTitle().isEmpty());
        QVERIFY2(settings->form()->label_Title->text().endsWith(QStringLiteral(" - ") + dm()->currentGroupTitle()),
                 qPrintable(settings->form()->label_Title->text()));
        QVERIFY(!settings->currentDevice());
        settings->form()->btn_ok->click();
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
    }

    // The home-screen page is made for one opening over the list and goes when it closes.
    void homeScreenPageOpensForTheListAndGoes()
    {
        Device *device = _page.deviceById(_peer.state().deviceId);
        QVERIFY(device);
        dm()->ui_showConfigHomeScreenUI({device}, dm()->currentGroupTitle());
        // The guarded pointer turns null when the page is deleted, which is how the wait further
        // down sees that the page has gone.
        QPointer<homescreenconfigui> page = dm()->findChild<homescreenconfigui *>();
        QVERIFY(page);
        QVERIFY(page->isVisibleTo(dm()));
        QVERIFY(dm()->pageOverlay()->isVisibleTo(dm()));
        const QString title = page->findChild<QLabel *>(QStringLiteral("label_Title"))->text();
        // Opened for one device, the title names that device rather than the selection.
        QCOMPARE(title, Messages::getInstance()->get(272) + QStringLiteral(" - ") + _peer.state().deviceId
                            + QStringLiteral(" (") + device->getInfo(Device::DeviceInfo::e_Device_IP) + QLatin1Char(')'));
        // Both sections, for several devices.
        auto *editor = page->findChild<homescreenconfig::homescreenconfig *>();
        QCOMPARE(editor->option(), 3);
        QVERIFY(editor->isMultiDeviceMode());

        page->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
        // The overlay hides within the click, but the deletion may only happen once the event loop
        // runs, so it is awaited. It also clears the way for the last check, where a page found
        // could only be a new one.
        QTRY_VERIFY_WITH_TIMEOUT(!page, PageFixture::Timeout);
        // An empty list opens nothing.
        dm()->ui_showConfigHomeScreenUI({}, QString());
        QVERIFY(!dm()->findChild<homescreenconfigui *>());
    }

    // Signage firmware from the flat table's house button, and from a group operation titled
    // with the whole list (which names no group): the page opens for the device, and Sync
    // queues its upload job.
    void signagePageSyncsItsDevices_data()
    {
        QTest::addColumn<bool>("houseButton");
        QTest::newRow("house button") << true;
        QTest::newRow("group operation on All Devices") << false;
    }
    void signagePageSyncsItsDevices()
    {
        QFETCH(bool, houseButton);
        Device *device = _page.deviceById(_peer.state().deviceId);
        QVERIFY(device);
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && device->isTypeVersionKnown(), PageFixture::Timeout);
        QVERIFY(device->isCapability663Supported());
        // Page and queue are shared instances that live on from one data row to the next, so jobs
        // left over are removed first and the queue is awaited until it is empty.
        Slideshow *page = Slideshow::getInstance();
        SequentialOperation *queue = SlideshowSequentialOperation::getInstance();
        queue->removeAllSequenceDelegates();
        QTRY_VERIFY_WITH_TIMEOUT(queue->sequenceDelegates().isEmpty(), PageFixture::Timeout);

        auto *title = page->findChild<QLabel *>(QStringLiteral("label_Title"));
        if (houseButton) {
            // Selected anew, so that the row's buttons follow the device as it is now.
            dm()->flatTable()->table()->setCurrentIndex(QModelIndex());
            dm()->flatTable()->table()->setCurrentCell(0, 0);
            auto *house = dm()->flatTable()->findChild<QPushButton *>(QStringLiteral("btnHomeScreen"));
            QVERIFY(house);
            // The button's state follows what is known of the device, and a click on a disabled
            // button does nothing, so it is awaited before the click.
            QTRY_VERIFY_WITH_TIMEOUT(house->isEnabled(), PageFixture::Timeout);
            house->click();
            QCOMPARE(title->text(), Messages::getInstance()->get(272) + QStringLiteral(" - %1 (%2)")
                                        .arg(_peer.state().deviceId, _peer.address().toString()));
        } else {
            // Without a type choice the page is opened for the plain list, so nothing set by an
            // earlier opening takes part. The title then ends with the group title, where the
            // house button gives the device's id and address.
            _provider->setSignageTypeChoice(nullptr);
            dm()->ui_showSlideshowForDevices({device}, dm()->currentGroupTitle());
            QCOMPARE(title->text(), Messages::getInstance()->get(272) + QStringLiteral(" - ") + dm()->currentGroupTitle());
        }
        QCOMPARE(dm()->shownSubPage(), page);
        auto *sync = page->findChild<QPushButton *>(QStringLiteral("btnUpload"));
        QVERIFY(sync->isVisibleTo(page) && sync->isEnabled());
        sync->click();
        QStringList keys;
        for (const QSharedPointer<SequenceDelegate> &job : queue->sequenceDelegates())
            keys << job->key();
        // Comparing the whole list of keys proves that there is exactly one job and that it is
        // keyed by the device's id, here SIMAPP1.
        QCOMPARE(keys, QStringList{_peer.state().deviceId});

        // A second Sync has nothing left to start, and says why.
        QVERIFY(QMetaObject::invokeMethod(page, "on_btnUploadingActEnqueue_clicked"));
        auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
        QVERIFY2(info->text().contains(QStringLiteral("clear the history")), qPrintable(info->text()));

        // The next opening finds no upload under way: the stopped one has ended on the device.
        queue->removeAllSequenceDelegates();
        // Both conditions are needed: the queue can be empty while the device's handler is still
        // ending its upload, and the next data row would then start with one under way.
        QTRY_VERIFY_WITH_TIMEOUT(queue->sequenceDelegates().isEmpty()
                                     && !device->commandHandler(Device::e_PreferredHandler)->isSlideshowUploadRunning(),
                                 PageFixture::Timeout);
        // Called by name through the meta-object; invokeMethod returns false when no such slot
        // exists, so a renamed slot fails here instead of being skipped.
        QVERIFY(QMetaObject::invokeMethod(page, "on_btnOK_clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!dm()->pageOverlay()->isVisibleTo(dm()), PageFixture::Timeout);
    }

    // The four rows cross the two modes, 0 for moderators and 1 for RFID login, with opening for
    // one device or for a list.
    void credentialOpenersOpenThePage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("list");
        QTest::newRow("moderators of a device") << 0 << false;
        QTest::newRow("RFID login of a device") << 1 << false;
        QTest::newRow("moderators of a list") << 0 << true;
        QTest::newRow("RFID login of a list") << 1 << true;
    }
    void credentialOpenersOpenThePage()
    {
        QFETCH(int, mode);
        QFETCH(bool, list);
        Device *device = _page.deviceById(_peer.state().deviceId);
        QVERIFY(device);
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && device->isTypeVersionKnown(), PageFixture::Timeout);
        auto *credentials = qobject_cast<ModeratorCredentialsUI *>(dm()->subPage(DMSubPageProvider::e_Credentials));
        // The single-device openers return whether they opened, which is checked here; the list
        // openers are judged by the page shown afterwards.
        if (!list)
            QVERIFY(mode == 0 ? dm()->ui_showModeratorCredentials(device) : dm()->ui_showRfidLogin(device));
        else if (mode == 0)
            dm()->ui_showModeratorCredentialsForDevices({device});
        else
            dm()->ui_showRfidLoginForDevices({device});
        QCOMPARE(dm()->shownSubPage(), credentials);
        QCOMPARE(credentials->mode(), mode);
        QCOMPARE(credentials->isForSeveralDevices(), list);
        const QString title = credentials->findChild<ElidedLabel *>(QStringLiteral("lbTitle"))->text();
        // For a list the title ends with the group title and the number of devices, here (1); for
        // one device it ends with the id and the address. Only the end is compared, so the wording
        // before it is left open.
        const QString expectedEnd = list ? QStringLiteral(" - %1 (1)").arg(dm()->currentGroupTitle())
                                         : QStringLiteral(" - %1 (%2)").arg(_peer.state().deviceId, _peer.address().toString());
        QVERIFY2(title.endsWith(expectedEnd), qPrintable(title));

        // An unchanged list closes without a question and the overlay goes.
        credentials->findChild<QPushButton *>(mode == 0 ? QStringLiteral("btnCancel") : QStringLiteral("btnClose"))->click();
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
        QVERIFY(!credentials->device());
    }

    // The settings page's buttons for another page of the device: the settings page closes, the
    // other page opens, and when that one closes the settings page comes back on the tab it was
    // left on.
    void settingsPageLeavesAndComesBack_data()
    {
        // Each row pairs the page to visit with the object name of the button that leaves it,
        // since the two pages name theirs differently.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("back");
        QTest::newRow("routing table") << int(DMSubPageProvider::e_RoutingTable) << "btnBack";
        QTest::newRow("RFID login") << int(DMSubPageProvider::e_Credentials) << "btnClose";
    }
    void settingsPageLeavesAndComesBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, back);
        Device *device = _page.deviceById(_peer.state().deviceId);
        QVERIFY(device);
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && device->isTypeVersionKnown(), PageFixture::Timeout);
        auto *settings = qobject_cast<DeviceSetting *>(dm()->subPage(DMSubPageProvider::e_DeviceSettings));
        QVERIFY(dm()->ui_showDeviceSetting(device));
        QTabWidget *tabs = settings->form()->tbMain;
        // Finds the tab by its title, so the test does not rely on tab positions. An unknown title
        // changes nothing, and the comparison after the call then fails.
        const auto showTab = [tabs](const QString &title) {
            for (int at = 0; at < tabs->count(); ++at) {
                if (tabs->tabText(at) == title)
                    tabs->setCurrentIndex(at);
            }
        };
        showTab(QStringLiteral("Network"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Network"));

        if (kind == DMSubPageProvider::e_RoutingTable)
            settings->form()->btnRoutineTable->click();
        else
            settings->on_btnRfidLogin_clicked(false);
        QWidget *other = dm()->subPage(kind);
        QCOMPARE(dm()->shownSubPage(), other);
        QVERIFY(settings->isHidden());
        // Leaving for another page really closes the settings page and clears its device, so the
        // return has to set the device again, as checked below.
        QVERIFY(!settings->currentDevice());

        other->findChild<QPushButton *>(back)->click();
        // The return may come after the click has been handled, so it is awaited. The cast gives
        // both sides the same pointer type, as the comparison needs.
        QTRY_COMPARE_WITH_TIMEOUT(dm()->shownSubPage(), static_cast<QWidget *>(settings), PageFixture::Timeout);
        QCOMPARE(settings->currentDevice(), device);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Network"));
        // This time the page is closed for good: with no other page to come back from, the overlay
        // must go as well.
        settings->form()->btn_ok->click();
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_DeskSubPageProvider)
#include "tst_desksubpageprovider.moc"
