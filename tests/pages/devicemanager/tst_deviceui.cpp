/*
 * Tests the device editor panel by typing into its widgets, clicking its buttons and reading back
 * what the page, the devices and the saved database hold. An editor test usually writes a
 * database, opens a page over it, starts simulated devices on loopback addresses where it needs an
 * answer, and then works the panel. Effects that show as soon as a click returns are compared
 * directly; later ones, such as network answers, deletions and saves, are waited for with a
 * timeout. Warnings end up in a shared recording prompter, which is emptied before each test
 * function and data row. The panel's closing signal is watched with a spy that has to be attached
 * before the click that may emit it.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <vector>

#include "core/messages.h"
#include "device/devicevalues.h"
#include "devicemanager/support/backendmanagerfixture.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicetypeselectdialog.h"
#include "pages/devicemanager/deviceui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "peers/device/simulateddevice.h"
#include "support/pagefixture.h"

namespace {

using Info = Device::DeviceInfo;

// Looks up the expected text by its number, so a comparison follows the message table and does not
// depend on wording copied into the test.
QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Records the warnings instead of showing them.
class RecordingPrompter final : public WindowPrompter
{
public:
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        // The three lists grow together, so the entries at one index belong to the same warning.
        // Returning at once lets the click that raised the warning finish without a modal window
        // blocking the test.
        warnings.append(text);
        parents.append(parent);
        titles.append(title);
    }
    QStringList warnings;
    QStringList titles;
    QList<QWidget *> parents;
};

} // namespace

// The device editor over the real manager chain: typed-in devices that come online, the
// duplicate found by the device's own ID and its replace, cancelling while the device is being
// checked, the address checks, edits reaching the device and the database, groups and hubs, and
// requests the manager refuses.
class tst_DeviceUI : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    RecordingPrompter _prompter;
    // Held through pointers because startPeer() hands out raw ones: the vector may move its
    // elements as it grows, but the devices themselves stay where they are.
    std::vector<std::unique_ptr<SimulatedDevice>> _peers;

    // Looked up anew on each call, because the page is opened and closed for each test. An open
    // page is required; the result is null if the sub page is not a DeviceUI.
    DeviceUI *editor() const { return qobject_cast<DeviceUI *>(_page.dm->subPage(DMSubPageProvider::e_DeviceEditor)); }
    template <typename T>
    T *child(const char *name) const
    {
        // findChild() matches both the object name and the type and gives null when either
        // differs. The callers use the result unchecked, so renaming a widget in the form means
        // changing the name here too.
        return editor()->findChild<T *>(QLatin1String(name));
    }
    QLineEdit *field(const char *name) const { return child<QLineEdit>(name); }
    QString title() const { return child<QLabel>("label_Title")->text(); }

    // Brings up the page over the given groups, hubs and devices. It returns a bool because
    // QVERIFY leaves just the function it stands in; the test itself has to stop when this fails.
    bool openPage(const QStringList &groups, const QStringList &hubs, const QList<StoredDevice> &stored)
    {
        // The database is written before the page is opened, and the || skips the opening if
        // writing failed. The number of stored devices goes along to open().
        if (!PageFixture::writeDatabase(groups, hubs, stored) || !_page.open(int(stored.size())))
            return false;
        _page.dm->setPrompter(&_prompter);
        return editor() != nullptr;
    }
    // Starts a simulated device and gives it its identity. Tests call this before openPage(), so
    // the identity is in place by the time a page can reach the device. Null means the device
    // could not start; otherwise _peers owns it and the pointer holds until cleanup().
    SimulatedDevice *startPeer(const QString &id, const QString &name)
    {
        auto peer = std::make_unique<SimulatedDevice>();
        if (!peer->start())
            return nullptr;
        peer->state().deviceId = id;
        peer->state().deviceName = name;
        peer->state().deviceIdFlag = 'D';
        peer->state().model = QStringLiteral("ZeloBeam-ZB-B8");
        // The move leaves the local pointer empty, so the return value has to come from the
        // vector.
        _peers.push_back(std::move(peer));
        return _peers.back().get();
    }
    // Opens the editor for a new device as the window's Device > New does.
    bool openNew()
    {
        // Three things must hold: the page accepts the request with 0, the editor is the sub page
        // on show, and it starts on its settings page rather than on one left from an earlier run.
        return _page.dm->addDevice(nullptr, true) == 0 && _page.dm->shownSubPage() == editor() &&
               editor()->currentPage() == DeviceUI::e_SettingsPage;
    }
    // The same button carries on from several pages: it submits the settings, confirms a replace
    // on the duplicate page and closes the finish page.
    void clickOk() { child<QPushButton>("btn_ok")->click(); }

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(nullptr); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void init()
    {
        // Qt Test calls init() before each data row as well, so a test can compare the whole list
        // and thereby prove that exactly its own warning came.
        _prompter.warnings.clear();
        _prompter.titles.clear();
        _prompter.parents.clear();
    }
    void cleanup()
    {
        // The page goes first, while the simulated devices it may be talking to still exist. Qt
        // Test calls cleanup() after a failed check too, so the next test starts without
        // leftovers.
        _page.close();
        _peers.clear();
    }

    // A device typed in for a simulated device is added, shown as added and comes online; a
    // second one can follow from the finish page.
    void addTypedInDevice()
    {
        SimulatedDevice *peer = startPeer(QStringLiteral("SIMNEW1"), QStringLiteral("Typed In"));
        QVERIFY(peer);
        QVERIFY(openPage({QStringLiteral("Lab")}, {}, {}));
        QVERIFY(openNew());
        QCOMPARE(title(), DeviceUI::tr("Create New Device"));
        QVERIFY(field("lineEdit_name")->isHidden());
        auto *groups = child<QComboBox>("comboBox_group");
        // One group is stored, yet there are two entries: the list begins with an entry that is no
        // stored group, so index 1 is "Lab".
        QCOMPARE(groups->count(), 2);
        groups->setCurrentIndex(1);
        field("lineEdit_description")->setText(QStringLiteral("by the door"));
        field("lineEdit_ip")->setText(peer->address().toString());
        // Attached before the first OK and counted only at the end, so the single close also
        // proves that neither finishing the first device nor starting another one closed the
        // panel.
        QSignalSpy closed(editor(), &DeviceUI::myClose);
        clickOk();
        // Checked before the wait below, so that a refused entry fails with the warning's text and
        // not with a bare timeout.
        QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));

        QTRY_COMPARE_WITH_TIMEOUT(editor()->currentPage(), int(DeviceUI::e_FinishPage), PageFixture::Timeout);
        QCOMPARE(child<QLabel>("lbFinishMsg")->text(), message(239));
        QCOMPARE(child<QPushButton>("btn_ok")->text(), DeviceUI::tr("Done"));
        QVERIFY(!child<QLabel>("lbAddAnother")->isHidden());
        Device *added = _page.deviceById(QStringLiteral("SIMNEW1"));
        QVERIFY(added);
        QCOMPARE(added->getInfo(Info::e_Device_Description), QStringLiteral("by the door"));
        QCOMPARE(added->getInfo(Info::e_Device_Group), QStringLiteral("Lab"));
        QTRY_VERIFY_WITH_TIMEOUT(added->isOnline(), PageFixture::Timeout);

        // "+Add another one" starts an empty entry; the added device stays.
        Q_EMIT child<QLabel>("lbAddAnother")->linkActivated(QStringLiteral("AddAnother"));
        QCOMPARE(editor()->currentPage(), int(DeviceUI::e_SettingsPage));
        QVERIFY(editor()->device() && editor()->device() != added);
        QCOMPARE(field("lineEdit_description")->text(), QString());
        // The editor already holds a second device here, but the list still has one: a new entry
        // does not count as a device of the page while it is being typed in.
        QCOMPARE(_page.dm->deviceList().size(), 1);

        child<QPushButton>("btn_cancel")->click();
        QCOMPARE(closed.count(), 1);
        // The second argument of myClose is false when the panel is cancelled; duplicateFound()
        // sees true after a completed replace.
        QCOMPARE(closed.constFirst().at(1).toBool(), false);
        // The table follows the device list with a delay, so its row count is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(_page.dm->flatTable()->table()->rowCount(), 1, PageFixture::Timeout);
        QCOMPARE(_page.dm->deviceList(), QList<Device *>{added});
    }

    // The new entry bears the ID of a stored device: the stored one is shown. Replace moves
    // address, groups and description onto it and the new entry goes; Back keeps the typed values
    // for another try, with an entry that has forgotten the ID it was told.
    void duplicateFound_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("back") << false;
    }
    void duplicateFound()
    {
        QFETCH(bool, replace);
        SimulatedDevice *peer = startPeer(QStringLiteral("SIMDUP1"), QStringLiteral("Moved"));
        QVERIFY(peer);
        // The stored address differs from the simulated device's, so the match can come from the
        // ID alone and a moved address can be told from the old one.
        const StoredDevice stored{QStringLiteral("127.0.56.200"), QStringLiteral("SIMDUP1"), QStringLiteral("Old"),
                                  QStringLiteral("Lab"), {}, QStringLiteral("old place")};
        QVERIFY(openPage({QStringLiteral("Lab"), QStringLiteral("Hall")}, {}, {stored}));
        Device *original = _page.deviceById(QStringLiteral("SIMDUP1"));
        QVERIFY(original);
        QVERIFY(openNew());
        // A QPointer turns null when its object is deleted, which lets the test see the entry go
        // without touching a dangling pointer.
        const QPointer<Device> fresh = editor()->device();
        child<QComboBox>("comboBox_group")->setCurrentText(QStringLiteral("Hall"));
        field("lineEdit_description")->setText(QStringLiteral("new place"));
        field("lineEdit_ip")->setText(peer->address().toString());
        clickOk();
        QTRY_COMPARE_WITH_TIMEOUT(editor()->currentPage(), int(DeviceUI::e_DuplicatePage), PageFixture::Timeout);
        QCOMPARE(title(), DeviceUI::tr("Duplicate Device Found"));
        QCOMPARE(child<QGroupBox>("gbDuplicateSummary")->title(), QStringLiteral("SIMDUP1"));
        // The summary shows the stored device's address and group, not the typed ones: "Lab" here,
        // although "Hall" was picked above.
        QCOMPARE(child<QLabel>("lbDuplicateIp")->text(), DeviceUI::tr("IP Address") + QStringLiteral(": 127.0.56.200"));
        QCOMPARE(child<QLabel>("lbDuplicateGroup")->text(), message(55) + QStringLiteral(": Lab"));
        QSignalSpy closed(editor(), &DeviceUI::myClose);

        if (!replace) {
            child<QPushButton>("btnBack")->click();
            QCOMPARE(editor()->currentPage(), int(DeviceUI::e_SettingsPage));
            QCOMPARE(field("lineEdit_description")->text(), QStringLiteral("new place"));
            QCOMPARE(field("lineEdit_ip")->text(), peer->address().toString());
            // Back drops the entry that was checked and puts another device in the editor. The
            // deletion comes later, hence the wait.
            QTRY_VERIFY_WITH_TIMEOUT(fresh.isNull(), PageFixture::Timeout);
            QVERIFY(editor()->device());
            // An entry that kept the ID would carry the stored device's identity into the next
            // try.
            QVERIFY(editor()->device()->getInfo(Info::e_Device_ID) != QStringLiteral("SIMDUP1"));
            // The same address again: checked again, and found again.
            clickOk();
            QTRY_COMPARE_WITH_TIMEOUT(editor()->currentPage(), int(DeviceUI::e_DuplicatePage), PageFixture::Timeout);
            // This is the device created by Back, so it needs its own pointer; fresh is already
            // null.
            const QPointer<Device> second = editor()->device();
            child<QPushButton>("btn_cancel")->click();
            // The spy was attached on the first duplicate page, so one signal in total means that
            // Back and the second check did not close the panel.
            QCOMPARE(closed.count(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), PageFixture::Timeout);
            QCOMPARE(_page.dm->deviceList(), QList<Device *>{original});
            // Cancelling after a match leaves the stored device as it was, with its old address.
            QCOMPARE(original->getInfo(Info::e_Device_IP), QStringLiteral("127.0.56.200"));
            return;
        }

        // On the duplicate page OK means replace. The typed address, group and description are on
        // the stored device by the time the finish page has been seen and the new entry is gone.
        clickOk();
        QTRY_COMPARE_WITH_TIMEOUT(editor()->currentPage(), int(DeviceUI::e_FinishPage), PageFixture::Timeout);
        QCOMPARE(child<QLabel>("lbFinishMsg")->text(), message(240));
        QTRY_VERIFY_WITH_TIMEOUT(fresh.isNull(), PageFixture::Timeout);
        // The list still holds the same object as before: the replace changes the stored device in
        // place, so pointers to it stay valid.
        QCOMPARE(_page.dm->deviceList(), QList<Device *>{original});
        QCOMPARE(original->getInfo(Info::e_Device_IP), peer->address().toString());
        QCOMPARE(original->getInfo(Info::e_Device_Group), QStringLiteral("Hall"));
        QCOMPARE(original->getInfo(Info::e_Device_Description), QStringLiteral("new place"));
        // This click is the "Done" of the finish page; until then the panel has not closed.
        clickOk();
        QCOMPARE(closed.count(), 1);
        QVERIFY(closed.constFirst().at(1).toBool());
        // The database is written after the device in memory has changed, so the saved value is
        // polled.
        QTRY_COMPARE_WITH_TIMEOUT(PageFixture::savedValue(Info::e_Device_IP), peer->address().toString(),
                                  PageFixture::Timeout);
    }

    // Cancel while the new device is checked: the panel closes, the device goes once and no
    // result comes back to the panel.
    void cancelWhileChecking()
    {
        SimulatedDevice *peer = startPeer(QStringLiteral("SIMSLOW"), QStringLiteral("Slow"));
        QVERIFY(peer);
        // With its answers held back the device keeps the check pending. Otherwise the result
        // could arrive before the click on Cancel and the test would depend on timing.
        peer->setAnswersLegacyRequests(false);
        QVERIFY(openPage({}, {}, {}));
        QVERIFY(openNew());
        const QPointer<Device> fresh = editor()->device();
        field("lineEdit_ip")->setText(peer->address().toString());
        clickOk();
        // No wait is needed: the click itself switches to the progress page, where Cancel stays
        // visible and OK is hidden.
        QCOMPARE(editor()->currentPage(), int(DeviceUI::e_ProgressPage));
        QVERIFY(!child<QPushButton>("btn_cancel")->isHidden());
        QVERIFY(child<QPushButton>("btn_ok")->isHidden());
        QSignalSpy closed(editor(), &DeviceUI::myClose);
        child<QPushButton>("btn_cancel")->click();
        QCOMPARE(closed.count(), 1);
        // The request has to be forgotten within the click. If it were still pending, a late
        // result could reach a panel whose device is being deleted.
        QVERIFY(!editor()->hasPendingRequest());
        QTRY_VERIFY_WITH_TIMEOUT(fresh.isNull(), PageFixture::Timeout);
        // The device would answer now; nothing is left to hear it.
        peer->setAnswersLegacyRequests(true);
        QTRY_VERIFY_WITH_TIMEOUT(editor()->isHidden(), PageFixture::Timeout);
        // The hidden panel still stands on the progress page; a result that got through would have
        // moved it to another one.
        QCOMPARE(editor()->currentPage(), int(DeviceUI::e_ProgressPage));
        QVERIFY(_page.dm->deviceList().isEmpty());
    }

    // What the address checks refuse, in both modes; a refused entry keeps the panel and its
    // values and queues nothing.
    void addressChecks_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("ip");
        // Number of the expected warning; 0 marks a row whose address is accepted.
        QTest::addColumn<int>("warning");

        QTest::newRow("create: no address") << true << QString() << 87;
        QTest::newRow("create: unspecified") << true << QStringLiteral("0.0.0.0") << 87;
        QTest::newRow("create: broadcast") << true << QStringLiteral("255.255.255.255") << 87;
        QTest::newRow("create: multicast") << true << QStringLiteral("224.0.0.251") << 87;
        QTest::newRow("create: in use") << true << QStringLiteral("127.0.56.11") << 330;
        QTest::newRow("edit: changed to one in use") << false << QStringLiteral("127.0.56.11") << 330;
        QTest::newRow("edit: broadcast") << false << QStringLiteral("255.255.255.255") << 87;
        QTest::newRow("edit: unchanged") << false << QStringLiteral("127.0.56.10") << 0;
        QTest::newRow("create: loopback of a simulated device") << true << QStringLiteral("127.0.56.12") << 0;
    }
    void addressChecks()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, ip);
        QFETCH(int, warning);
        // Both devices are stored without a description, which lets the end of the test tell that
        // "typed" did not reach the first one.
        QVERIFY(openPage({}, {},
                         {{QStringLiteral("127.0.56.10"), QStringLiteral("SIMADDR0"), QStringLiteral("A"), {}, {}, {}},
                          {QStringLiteral("127.0.56.11"), QStringLiteral("SIMADDR1"), QStringLiteral("B"), {}, {}, {}}}));
        Device *first = _page.deviceById(QStringLiteral("SIMADDR0"));
        if (isNew)
            QVERIFY(openNew());
        else
            QVERIFY(_page.dm->openDeviceEditor(false, first));
        field("lineEdit_description")->setText(QStringLiteral("typed"));
        field("lineEdit_ip")->setText(ip);
        QSignalSpy closed(editor(), &DeviceUI::myClose);
        clickOk();
        // An accepted address leads two ways: an edit closes the panel at once and the values
        // follow, while a new device goes on to the progress page to be checked.
        if (warning == 0) {
            QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));
            if (!isNew) {
                QCOMPARE(closed.count(), 1);
                QTRY_COMPARE_WITH_TIMEOUT(first->getInfo(Info::e_Device_Description), QStringLiteral("typed"),
                                          PageFixture::Timeout);
            } else {
                QCOMPARE(editor()->currentPage(), int(DeviceUI::e_ProgressPage));
            }
            return;
        }
        // Comparing whole lists shows that there was one warning and no second one, and that it
        // was raised over the editor itself.
        QCOMPARE(_prompter.warnings, QStringList{message(warning)});
        QCOMPARE(_prompter.titles, QStringList{QStringLiteral("Zelo Fleet Console")});
        QCOMPARE(_prompter.parents, QList<QWidget *>{editor()});
        QCOMPARE(closed.count(), 0);
        QCOMPARE(editor()->currentPage(), int(DeviceUI::e_SettingsPage));
        QCOMPARE(field("lineEdit_description")->text(), QStringLiteral("typed"));
        // The refusal comes before anything is queued, so the panel is free for another try right
        // away.
        QVERIFY(!editor()->hasPendingRequest());
        QCOMPARE(first->getInfo(Info::e_Device_Description), QString());
        QCOMPARE(_page.dm->deviceList().size(), 2);
    }

    // Editing a device online: the name goes to the device only with settings access and the
    // write right; the other fields are applied either way.
    void editOnlineDevice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("devicePassword");
        QTest::addColumn<bool>("writeRight");
        QTest::addColumn<QString>("nameAtDevice");
        QTest::addColumn<int>("warning");
        // Whether the panel closes and the fields are saved. It is separate from the name: "access
        // refused" keeps "Room 1" at the device but still saves the description, without a
        // warning.
        QTest::addColumn<bool>("applied");

        QTest::newRow("renamed") << QStringLiteral("Room 9") << QString() << true << QStringLiteral("Room 9") << 0 << true;
        QTest::newRow("access refused") << QStringLiteral("Room 9") << QStringLiteral("secret") << true
                                        << QStringLiteral("Room 1") << 0 << true;
        QTest::newRow("no write right") << QStringLiteral("Room 9") << QString() << false << QStringLiteral("Room 1") << 0
                                        << true;
        // Three spaces count as an empty name. This is the row where nothing is applied, the
        // description included.
        QTest::newRow("name cleared") << QStringLiteral("   ") << QString() << true << QStringLiteral("Room 1") << 328
                                      << false;
    }
    void editOnlineDevice()
    {
        QFETCH(QString, name);
        QFETCH(QString, devicePassword);
        QFETCH(bool, writeRight);
        QFETCH(QString, nameAtDevice);
        QFETCH(int, warning);
        QFETCH(bool, applied);
        SimulatedDevice *peer = startPeer(QStringLiteral("SIMEDIT"), QStringLiteral("Room 1"));
        QVERIFY(peer);
        // Set before the page opens, so the device asks for the password from the first contact
        // on.
        peer->state().settingsPassword = devicePassword;
        QVERIFY(openPage({}, {}, {{peer->address().toString(), QStringLiteral("SIMEDIT"), QStringLiteral("Room 1"), {}, {}, {}}}));
        Device *device = _page.deviceById(QStringLiteral("SIMEDIT"));
        // Being online is not enough: the test also waits until the type and version are known
        // before it opens the editor.
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && device->isTypeVersionKnown(), PageFixture::Timeout);
        // The editor must not be opened before access counts as refused, or the rename could be
        // judged by an earlier state.
        if (!devicePassword.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!device->isPasswordAccessGranted(), PageFixture::Timeout);
        // Taken away before the editor opens, so both the panel and its OK work without the right.
        if (!writeRight)
            device->clearDeviceOptCtrl(DeviceOptCtrl::WriteRight);

        QVERIFY(_page.dm->openDeviceEditor(false, device));
        QCOMPARE(title(), DeviceUI::tr("Edit Device") + QStringLiteral(" - [SIMEDIT]"));
        QVERIFY(field("lineEdit_name")->isEnabled());
        QCOMPARE(field("lineEdit_name")->text(), QStringLiteral("Room 1"));
        field("lineEdit_name")->setText(name);
        field("lineEdit_description")->setText(QStringLiteral("edited"));
        QSignalSpy closed(editor(), &DeviceUI::myClose);
        clickOk();
        QCOMPARE(_prompter.warnings, warning ? QStringList{message(warning)} : QStringList());
        // Counted directly after the click: closing does not wait for the device or the database
        // to take the values.
        QCOMPARE(closed.count(), applied ? 1 : 0);
        // Said at once; the save of the other fields speaks later.
        if (!writeRight) {
            QCOMPARE(_page.dm->statusText(), message(79) + QStringLiteral(", ") + message(44));
            QVERIFY(_page.dm->isStatusError());
        }
        if (!applied) {
            // The refused blank name is replaced by the device's current one, so the user goes on
            // from a valid name.
            QCOMPARE(field("lineEdit_name")->text(), QStringLiteral("Room 1"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(PageFixture::savedValue(Info::e_Device_Description), QStringLiteral("edited"),
                                  PageFixture::Timeout);
        // Read from the simulated device's own state, which shows what really arrived there. Rows
        // that must keep "Room 1" get here after the save of the other fields has come through.
        QTRY_COMPARE_WITH_TIMEOUT(peer->state().deviceName, nameAtDevice, PageFixture::Timeout);
    }

    // An offline device: the title says so, the name cannot be changed.
    void editOfflineDevice()
    {
        // No simulated device is started for this address, so the stored device stays offline.
        QVERIFY(openPage({}, {}, {{QStringLiteral("127.0.56.30"), QStringLiteral("SIMOFF"), QStringLiteral("Away"), {}, {}, {}}}));
        QVERIFY(_page.dm->openDeviceEditor(false, _page.deviceById(QStringLiteral("SIMOFF"))));
        QCOMPARE(title(), DeviceUI::tr("Edit Device") + QStringLiteral(" - [SIMOFF] ") + message(2));
        QVERIFY(!field("lineEdit_name")->isEnabled());
        // Focus can be given only in an active window, and a test run may not have one; the second
        // condition lets the check pass there.
        QTRY_VERIFY_WITH_TIMEOUT(field("lineEdit_description")->hasFocus() || !editor()->isActiveWindow(), 2000);
    }

    // The group choice: one group, several groups kept when nothing else is picked, and the hub
    // of the hub view in its own entry.
    void groupChoice_data()
    {
        QTest::addColumn<bool>("hubView");
        QTest::addColumn<QString>("groups");
        // Empty means that the choice is left as the editor set it.
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("groupsAfter");
        QTest::addColumn<QString>("hubAfter");

        QTest::newRow("one group, other picked") << false << QStringLiteral("Lab") << QStringLiteral("Hall")
                                                 << QStringLiteral("Hall") << QString();
        QTest::newRow("one group, left alone") << false << QStringLiteral("Lab") << QString() << QStringLiteral("Lab")
                                               << QString();
        // The groups of a device are one string with " | " between the names. The combo box picks
        // one entry, so an untouched choice must keep the whole string and not cut it down to a
        // single group.
        QTest::newRow("several groups, left alone") << false << QStringLiteral("Lab | Hall") << QString()
                                                    << QStringLiteral("Lab | Hall") << QString();
        QTest::newRow("several groups, one picked") << false << QStringLiteral("Lab | Hall") << QStringLiteral("Lab")
                                                    << QStringLiteral("Lab") << QString();
        // In the hub view the same combo box sets the hub, and both groups have to survive the
        // choice.
        QTest::newRow("hub view") << true << QStringLiteral("Lab | Hall") << QStringLiteral("Hub B")
                                  << QStringLiteral("Lab | Hall") << QStringLiteral("Hub B");
    }
    void groupChoice()
    {
        QFETCH(bool, hubView);
        QFETCH(QString, groups);
        QFETCH(QString, pick);
        QFETCH(QString, groupsAfter);
        QFETCH(QString, hubAfter);
        QVERIFY(openPage({QStringLiteral("Lab"), QStringLiteral("Hall")}, {QStringLiteral("Hub A"), QStringLiteral("Hub B")},
                         {{QStringLiteral("127.0.56.40"), QStringLiteral("SIMGRP"), QStringLiteral("G"), groups, {}, {}}}));
        Device *device = _page.deviceById(QStringLiteral("SIMGRP"));
        // The mode is switched before the editor opens, because it decides the label and whether
        // the combo box lists hubs or groups.
        if (hubView)
            _page.dm->enterHubMode();
        QVERIFY(_page.dm->openDeviceEditor(false, device));
        QCOMPARE(child<QLabel>("lbGroup")->text(), hubView ? DeviceUI::tr("Hub") : message(55));
        auto *combo = child<QComboBox>("comboBox_group");
        // Index 0 is not a stored group or hub; the stored names start at 1 in the order they were
        // written.
        QCOMPARE(combo->itemText(1), hubView ? QStringLiteral("Hub A") : QStringLiteral("Lab"));
        if (!pick.isEmpty())
            combo->setCurrentIndex(combo->findText(pick));
        clickOk();
        QVERIFY2(_prompter.warnings.isEmpty(), qPrintable(_prompter.warnings.join(';')));
        // Both values are compared in each row, so a choice that spills over from groups to the
        // hub, or the other way round, is noticed.
        QTRY_COMPARE_WITH_TIMEOUT(device->getInfo(Info::e_Device_ZpLiveHub), hubAfter, PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(device->getInfo(Info::e_Device_Group), groupsAfter, PageFixture::Timeout);
    }

    // Without the write right on the backend's data nothing is queued: the editor says so and
    // stays open with what was typed.
    void refusedRequestKeepsThePanel()
    {
        _page.close();
        // Reading is allowed and so is writing to devices; DataCtrlW:0 alone takes away writing to
        // the backend's data, which mayWrite() then reports.
        BackendManagerFixture backend(QStringLiteral("DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:0"));
        QVERIFY(backend.isReady());
        // Declared after the backend, so it is destroyed before it when the function ends and
        // never outlives the manager it works over.
        const PageFixture::OwnedPage page = _page.openOverBackend(&_prompter);
        QVERIFY(page);
        QVERIFY(!page->mayWrite());
        Device *device = page->createDevice();
        QVERIFY(page->openDeviceEditor(true, device));
        // The editor() helper searches the page in _page.dm; this page is owned by the test, so
        // its panel is looked up separately.
        auto *panel = qobject_cast<DeviceUI *>(page->subPage(DMSubPageProvider::e_DeviceEditor));
        QVERIFY(panel);
        panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_ip"))->setText(QStringLiteral("127.0.56.50"));
        QSignalSpy closed(panel, &DeviceUI::myClose);
        panel->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QCOMPARE(_prompter.warnings, QStringList{message(79) + QStringLiteral(": ") + message(44)});
        QCOMPARE(panel->currentPage(), int(DeviceUI::e_SettingsPage));
        // The panel still holds the very device it was opened with, so the user can try again,
        // while the device list stays empty.
        QCOMPARE(panel->device(), device);
        QCOMPARE(closed.count(), 0);
        QVERIFY(page->deviceList().isEmpty());
    }

    void deviceTypeDialog()
    {
        DeviceTypeSelectDialog dialog;
        // The first number of a pair is the type that selectedType() returns. Here 12 stays ahead
        // of 3, and {3, 3} gets " (3)" after its name while {12, 1} shows the plain name.
        dialog.setDeviceTypes({{12, 1}, {3, 3}});
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("cbTypeSelect"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), DeviceValues::modelDisplayName(12, QString()));
        QCOMPARE(combo->itemText(1), DeviceValues::modelDisplayName(3, QString()) + QStringLiteral(" (3)"));
        // The first entry is selected without any action, so accepting the dialog straight away
        // gives a type from the list.
        QCOMPARE(dialog.selectedType(), 12);
        combo->setCurrentIndex(1);
        QCOMPARE(dialog.selectedType(), 3);
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // The button texts come from the message table and replace the ones Qt would supply.
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), message(96));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), message(97));
        // With no types set there is nothing to select, and 0 stands for that.
        QCOMPARE(DeviceTypeSelectDialog().selectedType(), 0);
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DeviceUI)
#include "tst_deviceui.moc"
