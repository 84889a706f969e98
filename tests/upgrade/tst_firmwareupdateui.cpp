#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>

#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

#include "core/callbackadapters.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/processchecker.h"
#include "core/simpleenc.h"
#include "device/devicevalues.h"
#include "devopt/devicecipher.h"
#include "legacy/communication.h"
#include "legacy/qurtcpserver.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "mainwindow/support/fakeprompter.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "support/leavewhileprompting.h"
#include "support/modelchanges.h"
#include "peers/device/simulateddevicefleet.h"
#include "peers/localupgrade/simulatedlocalupgradeserver.h"
#include "transport/rest/restfulapi.h"
#include "upgrade/filtermenubutton.h"
#include "upgrade/firmwareupdateui.h"
#include "upgrade/localupgradedaemonrequester.h"
#include "upgrade/localupgradehandler.h"
#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/localupgradeselectdialog.h"
#include "upgrade/support/fakelister.h"
#include "upgrade/support/packagewriter.h"
#include "widgets/maskingdialog.h"
#include "widgets/qlightboxwidget.h"

namespace {

using Info = Device::DeviceInfo;
using __FirmwareUpdateUI::FwUpdateInfoRefreshDelegate;
using Page = FirmwareUpdateUI;

constexpr int ShortMs = 50;

// The fleet: what each simulated device is, by its place in the fleet. Two French editions of
// the types whose online update is barred, one other edition of such a type, and a plain model.
struct FleetDevice
{
    const char *model;
    const char *edition;
};
constexpr FleetDevice kFleet[] = {
    {"ZeloBeam-ZB-B8", "STD"},
    {"ZP-J74", "FR"},
    {"ZP-J85", "FR"},
    {"ZP-J74", "US"},
};
constexpr int FleetSize = int(std::size(kFleet));

QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, column);
        texts.append(item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

QList<int> allRows(int count)
{
    QList<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

int rowOfIp(const QTableWidget *table, const QString &ip)
{
    return int(columnTexts(table, Page::e_IpColumn).indexOf(ip));
}

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Answers the online update's password question and remembers who was asked.
struct PasswordAnswer
{
    bool answer = true;
    QList<QList<Device *>> asked;
    std::function<void()> whilePrompting;

    static bool prompt(void *context, const QString &, const QList<Device *> &devices)
    {
        auto *self = static_cast<PasswordAnswer *>(context);
        self->asked.append(devices);
        if (self->whilePrompting)
            self->whilePrompting();
        return self->answer;
    }
};

// Answers the task actions' password prompt and remembers its titles.
struct TaskPasswordAnswer
{
    bool answer = true;
    QString password = QStringLiteral("secret 1%");
    bool keep = false;
    QStringList titles;
    std::function<void()> whilePrompting;

    static bool prompt(void *context, const QString &title, QString *password, bool *keep)
    {
        auto *self = static_cast<TaskPasswordAnswer *>(context);
        self->titles.append(title);
        if (self->whilePrompting)
            self->whilePrompting();
        *password = self->password;
        *keep = self->keep;
        return self->answer;
    }
};

using Server = SimulatedLocalUpgradeServer;
using Status = LocalUpgradeStatusEntry;

} // namespace

// The firmware-update page over the device manager page's real devices, pointed at simulated
// devices: how its rows load and follow the devices, the model filter, the check boxes and the
// selection, the package chooser's limit and the online update.
class tst_FirmwareUpdateUI : public QObject
{
    Q_OBJECT

private:
    PageFixture _dm;
    SimulatedDeviceFleet _fleet;
    QStringList _fleetIps;
    QString _offlineIp;
    FakePrompter _boxes;
    PasswordAnswer _passwords;
    std::unique_ptr<LocalUpgradeHandler> _client;
    std::unique_ptr<Page> _page;
    // The task side: a client on the simulated ZeloDepot, which the process list shows running.
    TaskPasswordAnswer _taskPasswords;
    std::shared_ptr<FakeLister> _lister;
    std::unique_ptr<ProcessChecker> _checker;
    std::unique_ptr<Server> _server;
    std::unique_ptr<LocalUpgradeHandler> _taskClient;
    QTemporaryDir _packages;

    // A page over the device manager page as it stands, shown so that the table lays out rows.
    Page *openPage(LocalUpgradeHandler *client = nullptr, bool activate = true)
    {
        _page = std::make_unique<Page>(nullptr, client ? client : _client.get());
        _page->setTaskPasswordPrompt({&TaskPasswordAnswer::prompt, &_taskPasswords});
        _page->setPrompter(&_boxes);
        _page->setPasswordPrompt({&PasswordAnswer::prompt, &_passwords});
        _page->setDelays(ShortMs, ShortMs);
        _page->resize(957, 436);
        _page->show();
        if (activate) {
            _page->init();
            _page->startLoadingDevices();
        }
        return _page.get();
    }
    bool waitLoaded() const
    {
        return QTest::qWaitFor([this] { return !_page->isLoading(); }, PageFixture::Timeout);
    }
    // The fleet in the database, and one device that never answers; every fleet device online.
    bool openFleet(bool entryIds = true)
    {
        QList<StoredDevice> stored;
        QStringList ids;
        _fleet.forEachDevice([&](SimulatedDevice &device) { ids.append(device.state().deviceId); });
        for (int i = 0; i < FleetSize; ++i)
            stored.append({_fleetIps.at(i), ids.at(i), QStringLiteral("Room %1").arg(i), {}, {}, {}});
        stored.append({_offlineIp, QStringLiteral("SIMGONE"), QStringLiteral("Gone"), {}, {}, {}});
        if (!PageFixture::writeDatabase({}, {}, stored) || (!entryIds && !dropEntryIds()) || !_dm.open(FleetSize + 1))
            return false;
        const auto ready = [this] {
            int count = 0;
            for (Device *device : _dm.dm->deviceList())
                count += device->isOnline() && device->isTypeVersionKnown() ? 1 : 0;
            return count == FleetSize;
        };
        if (!QTest::qWaitFor(ready, PageFixture::Timeout))
            return false;
        // The edition as the device's data refresh would bring it.
        for (Device *device : _dm.dm->deviceList()) {
            const int at = int(_fleetIps.indexOf(device->getInfo(Info::e_Device_IP)));
            if (at >= 0)
                device->_commitInfo(Info::e_Device_FirmwareRegion, QString::fromLatin1(kFleet[at].edition));
        }
        return true;
    }
    // The stored devices without the entry ids the fixture gives them.
    static bool dropEntryIds()
    {
        QFile file(PageFixture::databasePath());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.remove(QRegularExpression(QStringLiteral(" EntryID=\"[^\"]*\"")));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }
    void checkRow(int row)
    {
        QTableWidget *table = _page->table();
        const QRect cell = table->visualRect(table->model()->index(row, Page::e_CheckColumn));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Rows of plain check items without devices: what the selection logic works on.
    void fillRows(int count, int state)
    {
        QTableWidget *table = _page->table();
        table->setSortingEnabled(false);
        table->setRowCount(count);
        for (int row = 0; row < count; ++row) {
            auto *item = new QTableWidgetItem;
            item->setData(Qt::CheckStateRole, state);
            table->setItem(row, Page::e_CheckColumn, item);
        }
    }
    QList<int> checkedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < _page->table()->rowCount(); ++row) {
            if (_page->table()->item(row, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt() == 2)
                rows.append(row);
        }
        return rows;
    }
    QPushButton *button(const char *name) const { return _page->findChild<QPushButton *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return _page->findChild<QLabel *>(QLatin1String(name)); }

    // The simulated ZeloDepot with ZeloDesk's pinned identity, and a client on it that polls
    // fast; the process list shows ZeloDepot running.
    bool startServer()
    {
        MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
        if (!LocalUpgradeHandler::_ensureServerIdentity())
            return false;
        _server = std::make_unique<Server>(LocalUpgradeFolder::dataFolder());
        if (!_server->listen())
            return false;
        _taskClient = makeTaskClient();
        _lister->setRunning(true);
        return true;
    }
    std::unique_ptr<LocalUpgradeHandler> makeTaskClient(ProcessChecker *checker = nullptr)
    {
        LocalUpgradeHandler::Options options;
        options.processChecker = checker ? checker : _checker.get();
        options.watchSeconds = 1;
        options.pollMs = 40;
        options.transactionDelayMs = 10;
        options.retryDelayMs = 10;
        auto requester = std::make_unique<_LocalUpgradeDaemonRequester>();
        _LocalUpgradeDaemonRequester *raw = requester.get();
        auto client = std::make_unique<LocalUpgradeHandler>(std::move(requester), options);
        raw->setReplyCallback({&CallbackAdapters::forward<&LocalUpgradeHandler::_reply, int, int, QByteArray *>,
                               client.get()});
        return client;
    }
    // The task page once the client saw the server up and asked for its task list.
    bool openTaskPage()
    {
        openPage(_taskClient.get());
        return QTest::qWaitFor([this] { return _taskClient->isServiceRunning() && !_taskClient->isTransactioning(); },
                               PageFixture::Timeout)
            && waitLoaded();
    }
    QString fleetId(int at)
    {
        QString id;
        _fleet.forEachDevice([&](SimulatedDevice &device) {
            if (device.address().toString() == _fleetIps.at(at))
                id = device.state().deviceId;
        });
        return id;
    }
    Device *fleetDevice(int at) const
    {
        for (Device *device : _dm.dm->deviceList()) {
            if (device->getInfo(Info::e_Device_IP) == _fleetIps.at(at))
                return device;
        }
        return nullptr;
    }
    QTableWidgetItem *cell(int at, int column) const
    {
        const int row = rowOfIp(_page->table(), _fleetIps.at(at));
        return row < 0 ? nullptr : _page->table()->item(row, column);
    }
    QString statusOf(int at) const
    {
        const QTableWidgetItem *item = cell(at, Page::e_StatusColumn);
        return item ? item->text() : QString();
    }
    // Chooses a package file in the page's chooser and unpacks it; the chooser accepts.
    bool choosePackage()
    {
        const QString path = _packages.filePath(QStringLiteral("b8.zpkg"));
        if (!QFile::exists(path) && !PackageWriter::writePackage(path, QStringLiteral("ZB-B8_4.7.2"), 64 * 1024))
            return false;
        button("btnLocalUpgrade")->click();
        LocalUpgradeSelectDialog *chooser = _page->packageChooser();
        if (!chooser->isVisible())
            return false;
        chooser->on_dropLocalUpgradePackage(path);
        auto *ok = chooser->findChild<QPushButton *>(QStringLiteral("btnOk"));
        auto *pages = chooser->findChild<QStackedWidget *>(QStringLiteral("stkMain"));
        ok->click();
        if (!QTest::qWaitFor([&] { return pages->currentIndex() == LocalUpgradeSelectDialog::PageInformation; },
                             PageFixture::Timeout))
            return false;
        ok->click();
        return QTest::qWaitFor([&] { return !chooser->isVisible(); }, PageFixture::Timeout);
    }
    // Moves every entry one step and waits until the rows have been told.
    void advanceTo(const QString &text, int at)
    {
        _server->advance();
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(at), text, PageFixture::Timeout);
    }
    // A task over the fleet devices at, from the checked rows as the chooser's acceptance
    // builds it; the devices carry entry ids already, so it starts at once.
    bool startTaskOn(const QList<int> &fleet)
    {
        if (!openFleet() || !startServer() || !openTaskPage())
            return false;
        for (int at : fleet)
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        _page->defferAction(0);
        return QTest::qWaitFor([&] { return _page->isLocalUpgradeEnabled() && !_page->isLoading()
                                            && _page->table()->rowCount() == fleet.size(); },
                               PageFixture::Timeout);
    }
    // What ZeloDepot holds when ZeloDesk starts again: a task over fleet devices 0 and 2 (their
    // stored entry ids e1 and e3) and one device no longer in the list, started by an earlier
    // run of the program.
    bool serverHoldsEarlierTask(QString *taskId)
    {
        if (!openFleet() || !startServer())
            return false;
        LocalUpgradeTaskEntry task;
        task.task_id = QUuid::createUuid().toString();
        task.task_name = QStringLiteral("Earlier");
        const auto entry = [&](const QString &entryId, const QString &ip, const QString &id) {
            LocalUpgradeEntry e;
            e.task_id = task.task_id;
            e.entry_id = entryId;
            e.device_ip = ip;
            e.device_id = id;
            e.devcie_board_name = QStringLiteral("Board X");
            e.device_password = QStringLiteral("kept");
            return e;
        };
        task.entry_list = {entry(QStringLiteral("e1"), _fleetIps.at(0), fleetId(0)),
                           entry(QStringLiteral("{gone}"), QStringLiteral("127.0.250.9"), QStringLiteral("ZDGONE")),
                           entry(QStringLiteral("e3"), _fleetIps.at(2), fleetId(2))};
        // A watch of its own: the program's client must see ZeloDepot appear.
        ProcessChecker earlierChecker(_lister, 20);
        std::unique_ptr<LocalUpgradeHandler> earlier = makeTaskClient(&earlierChecker);
        earlier->setDaemonAddress(QStringLiteral("127.0.0.1"), LocalUpgradeHandler::DefaultPort);
        if (!QTest::qWaitFor([&] { return earlier->isServiceRunning() && !earlier->isTransactioning(); },
                             PageFixture::Timeout))
            return false;
        LocalUpgradeHandler::pResult result = earlier->requestStartTask(task);
        int status = -1;
        if (result) {
            result->context = &status;
            result->callback = [](void *context, int s, quintptr) { *static_cast<int *>(context) = s; };
        }
        if (!result || !QTest::qWaitFor([&] { return status == 0; }, PageFixture::Timeout))
            return false;
        earlier.reset();
        _server->advance(); // the first device is uploading
        *taskId = task.task_id;
        // The program starts with its page, whose client takes the task from the server; the
        // page is shown later.
        MySetting::getInstance()->setByKey(MySetting::EnableLocalUpgrade, QStringLiteral("True"));
        openPage(_taskClient.get(), false);
        if (!QTest::qWaitFor([&] { return _taskClient->entryCount() == 1 && !_taskClient->isTransactioning(); },
                             PageFixture::Timeout))
            return false;
        _page->init();
        _page->startLoadingDevices();
        return QTest::qWaitFor([&] { return _page->table()->rowCount() == 3 && !_page->isLoading(); },
                               PageFixture::Timeout);
    }
    int requestsTo(const QByteArray &path) const
    {
        int count = 0;
        for (const Server::Request &request : _server->requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    int startsOf(const QString &taskId) const
    {
        int starts = 0;
        for (const Server::Request &request : _server->requests())
            starts += request.path == "/LocalUpgrade/Task/Start" && request.document.contains(taskId.toUtf8()) ? 1 : 0;
        return starts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        QVERIFY(_packages.isValid());
        PageFixture::setUpSuite(nullptr);
        // The devices send their progress to whatever port the program's listener took.
        Communication::setUpgradeProgressPort(0);
        LocalUpgradeHandler::Options options;
        options.imageName = QStringLiteral("ZeloDepot-never-started");
        _client = std::make_unique<LocalUpgradeHandler>(
            std::make_unique<__LocalUpgradeHandler::LocalUpgradeDaemonRequester>(), options);

        SimulatedDeviceFleet::Options fleet;
        fleet.count = FleetSize;
        fleet.first = QHostAddress(QStringLiteral("127.0.%1.1").arg(QRandomGenerator::global()->bounded(60, 250)));
        QCOMPARE(_fleet.start(fleet), FleetSize);
        for (const QHostAddress &address : _fleet.addresses())
            _fleetIps.append(address.toString());
        _offlineIp = SimulatedDeviceFleet::nextAddress(_fleet.addresses().constLast()).toString();
        int index = 0;
        _fleet.forEachDevice([&](SimulatedDevice &device) {
            const int at = int(_fleetIps.indexOf(device.address().toString()));
            device.state().model = QString::fromLatin1(kFleet[at].model);
            device.state().swEdition = QString::fromLatin1(kFleet[at].edition);
            // The console keys a device's crypto session with its id; until one is up the
            // device takes no settings.
            device.setSessionKeyText(device.state().deviceId);
            ++index;
        });
        QCOMPARE(index, FleetSize);
    }
    void cleanupTestCase()
    {
        _page.reset();
        _dm.close();
        _fleet.stop();
        _client.reset();
        QVERIFY(PageFixture::tearDownSuite());
    }
    void init()
    {
        _boxes.shown.clear();
        _boxes.answerYes = false;
        _boxes.duringQuestion = {};
        _passwords = {};
        _taskPasswords = {};
        _lister = std::make_shared<FakeLister>();
        // One check "second" is 20 ms, so the watch sees ZeloDepot at once.
        _checker = std::make_unique<ProcessChecker>(_lister, 20);
        _fleet.forEachDevice([](SimulatedDevice &device) {
            device.setAnswersLegacyRequests(true);
            device.state().appUpgradeStarts = 0;
            device.state().appVersion = QStringLiteral("3.1.0");
            device.state().settingsPassword.clear();
            device.state().sealedSettingsPassword.clear();
        });
    }
    void cleanup()
    {
        _page.reset();
        _dm.close();
        _taskClient.reset();
        _server.reset();
        _checker.reset();
        _lister.reset();
        MySetting::getInstance()->setByKey(MySetting::EnableLocalUpgrade, QStringLiteral("False"));
    }

    void pageClosedBeforeItsDeferredActionIsLeftAlone()
    {
        // The server's answer posts the page's next step; the page may be closed before it runs.
        openPage();
        _page->postDefferAction(2);
        _page.reset();
        QTest::qWait(50);
    }

    void rowsLoadOverSeveralPasses_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("fleet");
        QTest::newRow("no device") << 0 << false;
        QTest::newRow("the fleet and one device gone") << 0 << true;
        QTest::newRow("200 stored devices") << 200 << false;
    }
    void rowsLoadOverSeveralPasses()
    {
        QFETCH(int, stored);
        QFETCH(bool, fleet);
        QStringList ips;
        if (fleet) {
            QVERIFY(openFleet());
            ips = _fleetIps;
            ips.append(_offlineIp);
        } else {
            QList<StoredDevice> records;
            for (int i = 0; i < stored; ++i) {
                ips.append(QStringLiteral("127.0.250.%1").arg(i + 1));
                // Ids as long as real ones: the column must show them whole.
                records.append({ips.last(), QStringLiteral("ZBH52UPGP0000000%1").arg(i, 4, 10, QLatin1Char('0')),
                                QStringLiteral("Hall %1").arg(i), {}, {}, {}});
            }
            QVERIFY(PageFixture::writeDatabase({}, {}, records));
            QVERIFY(_dm.open(stored));
        }
        const int count = int(ips.size());
        openPage();
        QTableWidget *table = _page->table();
        // The rows are counted at once and filled by the event loop, unsorted until the end.
        QCOMPARE(table->rowCount(), count);
        QCOMPARE(_page->rowsLoaded(), 0);
        QCOMPARE(table->isSortingEnabled(), false);
        // The cells go in quietly, a pass at a time: the view must still hear of every one.
        QSignalSpy changes(table->model(), &QAbstractItemModel::dataChanged);
        QVERIFY(waitLoaded());
        QCOMPARE(_page->rowsLoaded(), count);
        QCOMPARE(rowsChanged(changes, 0, Page::e_ColumnCount - 1), allRows(count));
        QVERIFY(table->isSortingEnabled());
        QStringList shown = columnTexts(table, Page::e_IpColumn);
        shown.sort();
        ips.sort();
        QCOMPARE(shown, ips);
        QVERIFY(_page->findChild<QLabel *>(QStringLiteral("lbSelectedSummary"))
                    ->text()
                    .contains(QStringLiteral("0</span> / %1").arg(count)));
        QVERIFY(!button("btnUpdateNow")->isEnabled());
        QVERIFY(!button("btnLocalUpgrade")->isEnabled());
        for (int row = 0; row < count; ++row) {
            const QString id = table->item(row, Page::e_IdColumn)->text();
            QVERIFY2(table->columnWidth(Page::e_IdColumn) > table->fontMetrics().horizontalAdvance(id), qPrintable(id));
        }
        if (fleet) {
            const int plain = rowOfIp(table, _fleetIps.at(0));
            QTRY_COMPARE_WITH_TIMEOUT(table->item(plain, Page::e_StatusLightColumn)->text(), QStringLiteral("Green"),
                                      PageFixture::Timeout);
            const Device *device = FirmwareUpdateUI::deviceOfItem(table->item(plain, Page::e_CheckColumn));
            QVERIFY(device);
            QCOMPARE(device->getInfo(Info::e_Device_IP), _fleetIps.at(0));
            QCOMPARE(table->item(plain, Page::e_ModelColumn)->text(), QStringLiteral("ZeloBeam-ZB-B8"));
            QCOMPARE(table->item(plain, Page::e_TypeColumn)->text(), DeviceValues::modelDisplayName(1, QStringLiteral("STD")));
            QVERIFY(table->item(plain, Page::e_VersionColumn)->text().contains(QStringLiteral("3.1.0")));
            // The cells follow the device's values.
            FirmwareUpdateUI::deviceOfItem(table->item(plain, Page::e_CheckColumn))
                ->_commitInfo(Info::e_Device_Name, QStringLiteral("Renamed"));
            QCOMPARE(table->item(plain, Page::e_NameColumn)->text(), QStringLiteral("Renamed"));
            QTRY_COMPARE_WITH_TIMEOUT(table->item(rowOfIp(table, _offlineIp), Page::e_StatusLightColumn)->text(),
                                      QStringLiteral("Red"), PageFixture::Timeout);
        }
        if (count < 100)
            return;
        // Leaving the page while it loads stops the loader; coming back loads anew.
        _page->startLoadingDevices();
        QVERIFY(_page->isLoading());
        _page->stopRefreshTimer();
        _page->deactivate();
        QTest::qWait(ShortMs);
        QCOMPARE(_page->rowsLoaded(), 0);
        _page->init();
        _page->startLoadingDevices();
        QVERIFY(waitLoaded());
        QCOMPARE(_page->rowsLoaded(), count);
    }

    void refreshDelegateKeepsCellsCurrent_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("awake");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("code");

        QTest::newRow("online, awake") << 24 << "true" << "" << true << "Green" << "-" << "-" << 1 << "ZP-J74";
        QTest::newRow("online, asleep") << 24 << "true" << "" << false << "Orange" << "-" << "-" << 1 << "ZP-J74";
        QTest::newRow("offline") << 24 << "false" << "" << true << "Red" << "-" << "-" << 1 << "ZP-J74";
        QTest::newRow("online, another text") << 24 << "maybe" << "" << true << "-" << "-" << "-" << 0 << "ZP-J74";
        QTest::newRow("woke up") << 25 << "true" << "" << true << "Green" << "-" << "-" << 0 << "ZP-J74";
        QTest::newRow("fell asleep") << 25 << "false" << "" << false << "Orange" << "-" << "-" << 0 << "ZP-J74";
        QTest::newRow("model P63") << 13 << "x" << "P63-EU" << true << "-" << "ZeloBeam ZB-H39" << "ZeloBeam-ZB-P63" << 1
                                   << "ZP-J74";
        QTest::newRow("model ZPW52") << 13 << "x" << "ZPW52" << true << "-" << "Quenlake ZeloPanel PX3 Zaz"
                                     << "Quenlake ZeloPanel PX3 Zaz" << 2 << "ZP-J74";
        QTest::newRow("model ZPW66") << 13 << "x" << "ZPW66 FR" << true << "-" << "QUENLAKE PY3 SERIES" << "PY3 SERIES"
                                     << 1 << "ZP-J74";
        // A model code that names no type: the type falls back to the edition text, the model
        // column says what the device reports.
        QTest::newRow("model code of no type") << 13 << "x" << "QX9-EU" << true << "-" << "QX9-EU" << "QX-9000" << 2
                                               << "QX-9000";
        QTest::newRow("model by its code") << 13 << "x" << "zpw66" << true << "-" << "*" << "ZP-J74" << 2 << "ZP-J74";
        // Down: the model code is gone, and the edition alone is no model.
        QTest::newRow("no model code") << 13 << "" << "STD" << true << "-" << "" << "" << 2 << "";
    }
    void refreshDelegateKeepsCellsCurrent()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, region);
        QFETCH(bool, awake);
        QFETCH(QString, light);
        QFETCH(QString, type);
        QFETCH(QString, model);
        QFETCH(int, calls);
        QFETCH(QString, code);

        Device device;
        device.info()->setValue(Info::e_Device_FirmwareName, code);
        device.info()->setValue(Info::e_Device_FirmwareRegion, region);
        device.info()->setFlag(Info::e_Device_Awake, awake);
        QTableWidget table(1, 3);
        for (int column = 0; column < 3; ++column)
            table.setItem(0, column, new QTableWidgetItem(QStringLiteral("-")));
        int called = 0;
        const FwUpdateInfoRefreshDelegate::Callback count{
            [](void *context, const QString &, int, Device *) { ++*static_cast<int *>(context); }, &called};
        auto alive = std::make_shared<bool>(true);
        FwUpdateInfoRefreshDelegate delegate(&device, alive);
        delegate.append(table.item(0, 0), count, Info::e_Device_Online, false);
        delegate.append(table.item(0, 1), count, Info::e_Device_FirmwareName, false);
        delegate.append(table.item(0, 2), count, Info::e_Device_FirmwareName, true);

        delegate.refreshed(text, index);
        QCOMPARE(table.item(0, 0)->text(), light);
        // "*": the display name of the model code's type, the edition being none of the named.
        if (type == QLatin1String("*"))
            type = DeviceValues::modelDisplayName(12, region);
        QCOMPARE(table.item(0, 1)->text(), type);
        QCOMPARE(table.item(0, 2)->text(), model);
        QCOMPARE(called, calls);
        if (index == Info::e_Device_Online)
            QVERIFY(!table.item(0, 0)->toolTip().isEmpty());

        // Once its rows are gone the delegate writes nothing more.
        *alive = false;
        table.item(0, 0)->setText(QStringLiteral("-"));
        delegate.refreshed(QStringLiteral("false"), Info::e_Device_Online);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("-"));
    }

    void filterFollowsTheCurrentDevices()
    {
        // Two devices of one type whose versions are one once cut to three parts, one with a
        // leading v; the device that never answered has no type and adds nothing.
        _fleet.forEachDevice([this](SimulatedDevice &device) {
            const int at = int(_fleetIps.indexOf(device.address().toString()));
            if (at == 1)
                device.state().appVersion = QStringLiteral("v2.5.1.7");
            else if (at == 3)
                device.state().appVersion = QStringLiteral("2.5.1");
        });
        QVERIFY(openFleet());
        openPage();
        QVERIFY(waitLoaded());
        FilterMenuButton *filter = _page->filterButton();
        QSignalSpy refills(filter, &FilterMenuButton::currentIndexChanged);
        // A burst of verified devices gives one refill.
        for (Device *device : _dm.dm->deviceList())
            _page->onDeviceStateEvent(device, Device::TypeVersionVerified, 0);
        QTRY_COMPARE_WITH_TIMEOUT(refills.count(QList<QVariant>{-1}), 1, PageFixture::Timeout);
        QTest::qWait(3 * ShortMs);
        QCOMPARE(refills.count(QList<QVariant>{-1}), 1);
        const QStringList entries{QStringLiteral("All Devices"), QStringLiteral("Online Devices"),
                                  DeviceValues::modelDisplayName(1, QString()) + QStringLiteral(" v3.1.0"),
                                  DeviceValues::modelDisplayName(12, QString()) + QStringLiteral(" v2.5.1"),
                                  DeviceValues::modelDisplayName(13, QString()) + QStringLiteral(" v3.1.0")};
        QStringList shown;
        for (int i = 0; i < filter->count(); ++i)
            shown.append(filter->itemText(i));
        QCOMPARE(shown, entries);
        QVERIFY(_page->findChild<QWidget *>(QStringLiteral("wgFilter"))->isVisible());

        // A model entry narrows the rows; choosing it again changes nothing.
        filter->slot_onItemSelected(filter->itemText(3));
        QVERIFY(waitLoaded());
        QStringList ips = columnTexts(_page->table(), Page::e_IpColumn);
        ips.sort();
        QCOMPARE(ips, (QStringList{_fleetIps.at(1), _fleetIps.at(3)}));
        refills.clear();
        filter->slot_onItemSelected(filter->itemText(3));
        QCOMPARE(refills.count(), 0);

        // A refill keeps the model entry while its devices remain...
        _page->defferUpdateFilter();
        QCOMPARE(filter->currentIndex(), 3);
        QVERIFY(waitLoaded());
        QCOMPARE(_page->table()->rowCount(), 2);
        // ...and falls back to all devices once they are gone.
        for (int at : {1, 3}) {
            for (Device *device : _dm.dm->deviceList()) {
                if (device->getInfo(Info::e_Device_IP) == _fleetIps.at(at))
                    device->_commitInfo(Info::e_Device_FirmwareName, QStringLiteral("ZeloBeam-ZB-B8"));
            }
        }
        _page->defferUpdateFilter();
        QCOMPARE(filter->currentIndex(), 0);
        QVERIFY(waitLoaded());
        QCOMPARE(_page->table()->rowCount(), FleetSize + 1);
    }

    void filterOfNoKnownDeviceStaysHidden()
    {
        QVERIFY(PageFixture::writeDatabase({}, {}, {{"127.0.251.1", "ZDF1", "a", {}, {}, {}}}));
        QVERIFY(_dm.open(1));
        openPage();
        QVERIFY(waitLoaded());
        QCOMPARE(_page->filterButton()->count(), 2);
        QVERIFY(!_page->findChild<QWidget *>(QStringLiteral("wgFilter"))->isVisible());
    }

    void onlineFilterDropsADeviceThatGoes()
    {
        QVERIFY(openFleet());
        openPage();
        QVERIFY(waitLoaded());
        FilterMenuButton *filter = _page->filterButton();
        filter->slot_onItemSelected(filter->itemText(1));
        QVERIFY(waitLoaded());
        QCOMPARE(_page->table()->rowCount(), FleetSize);
        _fleet.forEachDevice([this](SimulatedDevice &device) {
            if (device.address().toString() == _fleetIps.at(0))
                device.setAnswersLegacyRequests(false);
        });
        QTRY_COMPARE_WITH_TIMEOUT(_page->table()->rowCount(), FleetSize - 1, PageFixture::Timeout);
        QVERIFY(waitLoaded());
        QCOMPARE(rowOfIp(_page->table(), _fleetIps.at(0)), -1);
    }

    void onlineUpdateNeedsAnEligibleDevice_data()
    {
        QTest::addColumn<int>("device"); // place in the fleet; FleetSize for the device that is gone
        QTest::addColumn<bool>("online");
        QTest::newRow("plain model") << 0 << true;
        QTest::newRow("type 12, French edition") << 1 << false;
        QTest::newRow("type 13, French edition") << 2 << false;
        QTest::newRow("type 12, other edition") << 3 << true;
        QTest::newRow("offline") << FleetSize << false;
    }
    void onlineUpdateNeedsAnEligibleDevice()
    {
        QFETCH(int, device);
        QFETCH(bool, online);
        QVERIFY(openFleet());
        openPage();
        QVERIFY(waitLoaded());
        const QString ip = device < FleetSize ? _fleetIps.at(device) : _offlineIp;
        if (device == FleetSize)
            QTRY_VERIFY_WITH_TIMEOUT(!_dm.dm->deviceList().isEmpty() && _dm.down.size() == 1, PageFixture::Timeout);
        const int row = rowOfIp(_page->table(), ip);
        checkRow(row);
        QCOMPARE(_page->checkedRowCount(), 1);
        QCOMPARE(button("btnUpdateNow")->isEnabled(), online);
        // Every checked row may go to an on-premises update.
        QVERIFY(button("btnLocalUpgrade")->isEnabled());
        QVERIFY(button("btnRetry")->isEnabled());

        // A hub event puts the buttons back in step with the checked rows; other kinds do not.
        for (const char *name : {"btnUpdateNow", "btnLocalUpgrade", "btnRetry"})
            button(name)->setEnabled(false);
        Device *shown = _dm.dm->deviceList().constFirst();
        _page->onDeviceStateEvent(shown, 23, 0);
        QVERIFY(!button("btnLocalUpgrade")->isEnabled());
        _page->onDeviceStateEvent(shown, 24, 0);
        QCOMPARE(button("btnUpdateNow")->isEnabled(), online);
        QVERIFY(button("btnLocalUpgrade")->isEnabled());
        QVERIFY(button("btnRetry")->isEnabled());
    }

    void onlineUpdateReachesTheEligibleDevices()
    {
        QVERIFY(openFleet());
        const quint16 port = Communication::upgradeProgressServer()->serverPort();
        QVERIFY(port > 0);
        _fleet.forEachDevice([&](SimulatedDevice &device) {
            device.setProgressPort(port);
            if (device.address().toString() == _fleetIps.at(3))
                device.state().progressTexts = {QStringLiteral("1#Start."), QStringLiteral("7#Update failed.")};
        });
        openPage();
        QVERIFY(waitLoaded());
        button("btnSelectAll")->click();
        QCOMPARE(_page->checkedRowCount(), FleetSize + 1);
        QVERIFY(button("btnUpdateNow")->isEnabled());
        const auto starts = [this] {
            QList<int> counts(FleetSize);
            _fleet.forEachDevice([&](SimulatedDevice &device) {
                counts[_fleetIps.indexOf(device.address().toString())] = device.state().appUpgradeStarts;
            });
            return counts;
        };

        // The page asks once before the devices update; No sends nothing and asks no password.
        _boxes.answerYes = false;
        button("btnUpdateNow")->click();
        QCOMPARE(_boxes.shown.size(), 1);
        QVERIFY(_boxes.shown.constFirst().startsWith(QStringLiteral("question|Zelo Fleet Console|")));
        QVERIFY(_boxes.shown.constFirst().contains(QStringLiteral(" 2 device(s)")));
        QVERIFY(_passwords.asked.isEmpty());

        // A cancelled password question sends nothing; only the eligible online devices are asked.
        _boxes.answerYes = true;
        _passwords.answer = false;
        button("btnUpdateNow")->click();
        QCOMPARE(_boxes.shown.size(), 2);
        QCOMPARE(_passwords.asked.size(), 1);
        QCOMPARE(_passwords.asked.constFirst().size(), 2);
        QTest::qWait(10 * ShortMs);
        QCOMPARE(starts(), (QList<int>{0, 0, 0, 0}));

        // A device refuses the start while it is busy with what its row's loading asked of it.
        const QList<Device *> devices = _dm.dm->deviceList();
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(devices.cbegin(), devices.cend(),
                                             [](const Device *device) { return device->waitActionState() == 0; }),
                                 PageFixture::Timeout);
        _passwords.answer = true;
        button("btnUpdateNow")->click();

        QTRY_COMPARE_WITH_TIMEOUT(starts(), (QList<int>{1, 0, 0, 1}), PageFixture::Timeout);
        QTableWidget *table = _page->table();
        QTableWidgetItem *plain = table->item(rowOfIp(table, _fleetIps.at(0)), Page::e_StatusColumn);
        QTableWidgetItem *failing = table->item(rowOfIp(table, _fleetIps.at(3)), Page::e_StatusColumn);
        QTRY_VERIFY_WITH_TIMEOUT(failing->foreground().color() == QColor(Qt::red), PageFixture::Timeout);
        QVERIFY(!failing->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!plain->text().isEmpty(), PageFixture::Timeout);
        QCOMPARE(plain->foreground().color(), QColor(Qt::blue));
        for (int excluded : {1, 2})
            QVERIFY(table->item(rowOfIp(table, _fleetIps.at(excluded)), Page::e_StatusColumn)->text().isEmpty());
        QVERIFY(table->item(rowOfIp(table, _offlineIp), Page::e_StatusColumn)->text().isEmpty());
    }

    void checkBoxesMirrorTheSelection()
    {
        QVERIFY(PageFixture::writeDatabase({}, {}, {}));
        QVERIFY(_dm.open(0));
        openPage();
        QVERIFY(waitLoaded());
        fillRows(10, 0);
        _page->table()->item(4, Page::e_CheckColumn)->setData(Qt::CheckStateRole, 1);

        // Shift-click from row 7 back to row 2 takes the rows between; a partly checked row is
        // selected but keeps its mark.
        QTableWidget *table = _page->table();
        const auto click = [&](int row) {
            const QModelIndex index = table->model()->index(row, Page::e_IdColumn);
            _page->on_tableEntered(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        };
        click(7);
        QTest::keyPress(_page.get(), Qt::Key_Shift);
        click(2);
        QTest::keyRelease(_page.get(), Qt::Key_Shift);
        QCOMPARE(checkedRows(), (QList<int>{2, 3, 5, 6, 7}));
        QCOMPARE(table->item(4, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt(), 1);
        QVERIFY(_page->findChild<QLabel *>(QStringLiteral("lbSelectedSummary"))->text().contains("5</span> / 10"));

        // Unselect All and Select All leave the partly checked row alone too; the view hears of
        // every check box they turn.
        QSignalSpy changes(table->model(), &QAbstractItemModel::dataChanged);
        button("btnUnselectAll")->click();
        QCOMPARE(checkedRows(), QList<int>{});
        const QList<int> cleared = rowsChanged(changes, Page::e_CheckColumn, Page::e_CheckColumn);
        for (int row : {2, 3, 5, 6, 7})
            QVERIFY2(cleared.contains(row), qPrintable(QString::number(row)));
        changes.clear();
        button("btnSelectAll")->click();
        QCOMPARE(checkedRows().size(), 9);
        QCOMPARE(table->item(4, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt(), 1);
        const QList<int> turned = rowsChanged(changes, Page::e_CheckColumn, Page::e_CheckColumn);
        for (int row : {0, 1, 2, 3, 5, 6, 7, 8, 9})
            QVERIFY2(turned.contains(row), qPrintable(QString::number(row)));
    }

    // A reload of the list (a verified device refills the filter, a device that goes under a
    // filter) keeps what the user checked and what the rows reported; the checked rows stay the
    // selected ones, so the next click does not take the marks away.
    void reloadKeepsChecksAndReports()
    {
        QVERIFY(openFleet());
        openPage();
        QVERIFY(waitLoaded());
        for (int at : {0, 2})
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        cell(0, Page::e_StatusColumn)->setText(QStringLiteral("report of 0"));
        cell(0, Page::e_StatusColumn)->setForeground(QColor(Qt::red));
        QCOMPARE(_page->checkedRowCount(), 2);
        const int loadedBefore = _page->table()->rowCount();

        _page->startLoadingDevices();
        QVERIFY(waitLoaded());
        QCOMPARE(_page->table()->rowCount(), loadedBefore);
        QCOMPARE(_page->checkedRowCount(), 2);
        for (int at : {0, 2})
            QCOMPARE(cell(at, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt(), 2);
        QCOMPARE(cell(1, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt(), 0);
        QCOMPARE(statusOf(0), QStringLiteral("report of 0"));
        QCOMPARE(cell(0, Page::e_StatusColumn)->foreground().color(), QColor(Qt::red));
        QVERIFY(statusOf(1).isEmpty());
        QVERIFY(button("btnLocalUpgrade")->isEnabled());
        QVERIFY(label("lbSelectedSummary")->text().contains(QStringLiteral("2</span> / %1").arg(loadedBefore)));
        const QItemSelectionModel *selection = _page->table()->selectionModel();
        for (int at : {0, 1, 2})
            QCOMPARE(selection->isRowSelected(rowOfIp(_page->table(), _fleetIps.at(at)), QModelIndex()), at != 1);
        // One more device checked by a click: the earlier marks stay.
        checkRow(rowOfIp(_page->table(), _fleetIps.at(1)));
        QCOMPARE(_page->checkedRowCount(), 3);
    }

    // The chooser was accepted but no row is checked any more: the page says that nothing started.
    void acceptedChooserWithoutCheckedRowsSaysSo()
    {
        QVERIFY(openFleet());
        QVERIFY(startServer());
        QVERIFY(openTaskPage());
        _page->defferAction(0);
        QCOMPARE(_boxes.shown.size(), 1);
        QVERIFY(_boxes.shown.constFirst().startsWith(QStringLiteral("warning|Zelo Fleet Console|") + message(197)));
        QVERIFY(_page->pendingTask().task_id.isEmpty());
        QVERIFY(!_page->lightBox()->isVisible());
        QCOMPARE(requestsTo("/LocalUpgrade/Task/Start"), 0);
    }

    void serverThatCannotStartLeavesTheSelection()
    {
        // A task was under way when the program last ended, and its server will not start now:
        // the page says so once and offers the selection rather than staying dimmed.
        QVERIFY(PageFixture::writeDatabase({}, {}, {{"127.0.253.1", "ZDS1", "a", {}, {}, {}},
                                                    {"127.0.253.2", "ZDS2", "b", {}, {}, {}}}));
        QVERIFY(_dm.open(2));
        MySetting::getInstance()->setByKey(MySetting::EnableLocalUpgrade, QStringLiteral("True"));
        openPage();
        MySetting::getInstance()->setByKey(MySetting::EnableLocalUpgrade, QStringLiteral("False"));
        QTRY_VERIFY_WITH_TIMEOUT(!_boxes.shown.isEmpty(), PageFixture::Timeout);
        QVERIFY(waitLoaded());
        QTest::qWait(ShortMs);
        QCOMPARE(_boxes.shown,
                 QStringList{QStringLiteral("warning|Zelo Fleet Console|") + message(62).arg(QStringLiteral("ZeloDepot"))});
        QVERIFY(!_page->busyOverlay()->isVisible());
        QVERIFY(!_page->lightBox()->isVisible());
        QCOMPARE(_page->rowsLoaded(), 2);
        QVERIFY(!button("btnUpdateNow")->isHidden());
        QVERIFY(!button("btnLocalUpgrade")->isHidden());
    }

    void packageChooserTakesAtMostOneThousand_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("opens");
        QTest::newRow("1000") << 1000 << true;
        QTest::newRow("1001") << 1001 << false;
    }
    void packageChooserTakesAtMostOneThousand()
    {
        QFETCH(int, checked);
        QFETCH(bool, opens);
        QVERIFY(PageFixture::writeDatabase({}, {}, {}));
        QVERIFY(_dm.open(0));
        openPage();
        QVERIFY(waitLoaded());
        fillRows(checked, 2);
        _page->updateActionButtons();
        button("btnLocalUpgrade")->click();
        QCOMPARE(_page->packageChooser()->isVisible(), opens);
        QCOMPARE(_page->lightBox()->isVisible(), opens);
        if (opens) {
            QVERIFY(_boxes.shown.isEmpty());
            // The chooser hiding itself takes the lightbox with it.
            _page->packageChooser()->hide();
            QVERIFY(!_page->lightBox()->isVisible());
        } else {
            QString text = message(186);
            if (text.contains(QLatin1String("%1")))
                text = text.arg(1000);
            QCOMPARE(_boxes.shown, QStringList{QStringLiteral("warning|Zelo Fleet Console|") + text});
        }
    }

    void chooserRefusesAPackageForNoneOfTheDevices_data()
    {
        QTest::addColumn<QList<int>>("fleet");
        QTest::addColumn<bool>("fits");
        QTest::newRow("one of them is a B8") << QList<int>{1, 0} << true;
        QTest::newRow("none is a B8") << QList<int>{1, 3} << false;
    }
    void chooserRefusesAPackageForNoneOfTheDevices()
    {
        QFETCH(QList<int>, fleet);
        QFETCH(bool, fits);
        QVERIFY(openFleet());
        openPage();
        QVERIFY(waitLoaded());
        for (int at : fleet)
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        const QString path = _packages.filePath(QStringLiteral("b8.zpkg"));
        QVERIFY(QFile::exists(path) || PackageWriter::writePackage(path, QStringLiteral("ZB-B8_4.7.2"), 64 * 1024));
        button("btnLocalUpgrade")->click();
        LocalUpgradeSelectDialog *chooser = _page->packageChooser();
        QVERIFY(chooser->isVisible());
        chooser->on_dropLocalUpgradePackage(path);
        auto *ok = chooser->findChild<QPushButton *>(QStringLiteral("btnOk"));
        auto *pages = chooser->findChild<QStackedWidget *>(QStringLiteral("stkMain"));
        auto *reading = chooser->findChild<QStackedWidget *>(QStringLiteral("stkFileSelect"));
        auto *error = chooser->findChild<QLabel *>(QStringLiteral("lbSelectFileError"));
        ok->click();
        QTRY_COMPARE_WITH_TIMEOUT(reading->currentIndex() == LocalUpgradeSelectDialog::SelectChoice
                                      || pages->currentIndex() != LocalUpgradeSelectDialog::PageSelect,
                                  true, PageFixture::Timeout);
        if (fits) {
            QCOMPARE(pages->currentIndex(), int(LocalUpgradeSelectDialog::PageInformation));
            QVERIFY(error->text().isEmpty());
        } else {
            QCOMPARE(pages->currentIndex(), int(LocalUpgradeSelectDialog::PageSelect));
            QCOMPARE(error->text(), message(194));
            QCOMPARE(ok->text(), message(205));
        }
        QVERIFY(chooser->isVisible());
        chooser->hide();
    }

    void taskRunsFromChoiceToDone()
    {
        // Devices that never took part in a task: they carry no entry id yet.
        QVERIFY(openFleet(false));
        QVERIFY(startServer());
        _server->setScript(fleetId(1), Server::errorScript(Status::UpgradeErrorNetworkErr));
        QVERIFY(openTaskPage());
        QCOMPARE(_page->isLocalUpgradeEnabled(), false);
        for (int at : {0, 1, 2})
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        QCOMPARE(_page->checkedRowCount(), 3);
        QVERIFY(choosePackage());
        const QString folder = _page->packageChooser()->selectedPackageFolder();
        QVERIFY(QFileInfo(folder).isDir());

        // No device needs a password; every device gets a braced entry id, saved with the
        // device database before the task goes out.
        QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
        QVERIFY(_taskPasswords.titles.isEmpty());
        const QString taskId = _server->taskIds().constFirst();
        QVERIFY(taskId.startsWith(QLatin1Char('{')) && taskId.endsWith(QLatin1Char('}')));
        const LocalUpgradeTaskStatusEntry sent = _server->task(taskId);
        QCOMPARE(sent.source_url, folder);
        QCOMPARE(sent.entry_list.size(), 3);
        QFile database(PageFixture::databasePath());
        QVERIFY(database.open(QIODevice::ReadOnly));
        QByteArray stored = database.readAll();
        if (!stored.startsWith("<?xml"))
            stored = SimpleEnc::Decrypt(stored);
        for (int at : {0, 1, 2}) {
            const QString entryId = fleetDevice(at)->getInfo(Info::e_Device_EntryID);
            QVERIFY(!QUuid::fromString(entryId).isNull());
            QVERIFY(stored.contains(entryId.toUtf8()));
        }
        for (const Status &entry : sent.entry_list)
            QVERIFY(entry.device_password.isEmpty());

        // Task mode: the entries' rows, the task buttons, Pending in each status cell.
        QTRY_VERIFY_WITH_TIMEOUT(_page->isLocalUpgradeEnabled() && !_page->isLoading(), PageFixture::Timeout);
        QCOMPARE(MySetting::getInstance()->get(MySetting::keyText(MySetting::EnableLocalUpgrade), QString()),
                 QStringLiteral("True"));
        QCOMPARE(_page->table()->rowCount(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), message(92), PageFixture::Timeout);
        QVERIFY(button("btnUpdateNow")->isHidden());
        QVERIFY(button("btnLocalUpgrade")->isHidden());
        QVERIFY(!button("btnCancel")->isHidden());
        QVERIFY(button("btnFinish")->isHidden());
        QCOMPARE(_page->table()->selectionMode(), QAbstractItemView::NoSelection);

        // Half the image sent: the bar and its text; one device cannot be reached.
        advanceTo(message(95) + QStringLiteral(" 50.0 % 1/1"), 0);
        QCOMPARE(cell(0, Page::e_StatusColumn)->data(__FirmwareUpdateUI::ProgressRole).toInt(), 50);
        QCOMPARE(cell(0, Page::e_StatusColumn)->foreground().color(), QColor(0, 0, 255));
        QCOMPARE(cell(0, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(1), message(195), PageFixture::Timeout);
        QCOMPARE(cell(1, Page::e_StatusColumn)->foreground().color(), QColor(255, 0, 0));
        QVERIFY(!cell(1, Page::e_StatusColumn)->data(__FirmwareUpdateUI::ProgressRole).isValid());
        QCOMPARE(cell(1, Page::e_CheckColumn)->data(Qt::CheckStateRole).toInt(), 0);
        QVERIFY(!button("btnRetry")->isHidden());
        // The others go on: verifying and installing show a busy bar.
        advanceTo(message(190) + QStringLiteral("..."), 0);
        QCOMPARE(cell(0, Page::e_StatusColumn)->data(__FirmwareUpdateUI::ProgressRole).toInt(),
                 __FirmwareUpdateUI::BusyProgress);
        advanceTo(message(191) + QStringLiteral("..."), 2);
        advanceTo(message(192), 2);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), message(192), PageFixture::Timeout);
        QVERIFY(!cell(0, Page::e_StatusColumn)->data(__FirmwareUpdateUI::ProgressRole).isValid());

        // Every entry ended: polling stops, Done is offered, the summary counts 2 and 1.
        QTRY_VERIFY_WITH_TIMEOUT(!button("btnFinish")->isHidden(), PageFixture::Timeout);
        QVERIFY(!_taskClient->isStatusMonitoring());
        QVERIFY(button("btnCancel")->isHidden());
        const QString summary = message(189).arg(2) + QStringLiteral("  |  ")
            + QStringLiteral("%1: %2 / %3: %4").arg(message(207)).arg(1).arg(message(201)).arg(0);
        QTRY_COMPARE_WITH_TIMEOUT(label("lbUpgradeSummary")->text(), summary, PageFixture::Timeout);
        auto *bar = _page->findChild<QProgressBar *>(QStringLiteral("pbTaskProgress"));
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->value(), 3);
        QCOMPARE(bar->maximum(), 3);

        // Retry of the failed row, under the same task id; this time the device answers.
        _server->setScript(fleetId(1), Server::defaultScript());
        checkRow(rowOfIp(_page->table(), _fleetIps.at(1)));
        QVERIFY(button("btnRetry")->isEnabled());
        button("btnRetry")->click();
        QTRY_COMPARE_WITH_TIMEOUT(startsOf(taskId), 2, PageFixture::Timeout);
        QCOMPARE(_server->taskIds(), QStringList{taskId});
        QCOMPARE(_server->task(taskId).entry_list.size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(1), message(92), PageFixture::Timeout);
        // The finished rows keep how they ended.
        QCOMPARE(statusOf(0), message(192));
        for (int step = 0; step < 4; ++step)
            _server->advance();
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(1), message(192), PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(label("lbUpgradeSummary")->text(), message(189).arg(3), PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!button("btnFinish")->isHidden() && button("btnFinish")->isEnabled(), PageFixture::Timeout);

        // Done clears the task and keeps the package; the page is back in the selection.
        button("btnFinish")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!_page->isLocalUpgradeEnabled(), PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!button("btnUpdateNow")->isHidden() && !_page->isLoading(), PageFixture::Timeout);
        QCOMPARE(_server->taskIds(), QStringList());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(MySetting::getInstance()->get(MySetting::keyText(MySetting::EnableLocalUpgrade), QString()),
                 QStringLiteral("False"));
        QCOMPARE(_page->table()->rowCount(), FleetSize + 1);
        QVERIFY(label("lbUpgradeSummary")->isHidden());
        QVERIFY(!bar->isVisible());
        QVERIFY(!_page->busyOverlay()->isVisible());
        QVERIFY(_boxes.shown.isEmpty());
    }

    // A device with a settings lock the console knows: a wrong password is refused at the prompt,
    // which asks again, and nothing starts before the right one. A device that refused its
    // password is asked for one on Retry, even when the console knows of no lock on it.
    void taskPasswordIsCheckedAndAskedForAgainOnRetry()
    {
        // The lock set in the clear, as `zelo-simdevice --password` sets it; the firmware answers
        // it sealed under the device's id, which the data refresh brings as its password data.
        const QByteArray cipher = DevDef::devicePasswordAesEncrypt(fleetId(0).mid(5), QStringLiteral("lock-1"));
        const auto setLock = [&](bool on) {
            _fleet.withDevice(QHostAddress(_fleetIps.at(0)), [&](SimulatedDevice &device) {
                device.state().settingsPassword = on ? QStringLiteral("lock-1") : QString();
            });
        };
        setLock(true);
        QVERIFY(openFleet());
        QVERIFY(fleetDevice(0)->isAesPasswordSupported());
        QTRY_COMPARE_WITH_TIMEOUT(fleetDevice(0)->getInfo(Info::e_Device_PasswordData), QString::fromLatin1(cipher.toHex()),
                                  PageFixture::Timeout);
        QVERIFY(startServer());
        _server->setScript(fleetId(1), Server::errorScript(Status::UpgradeErrorPasswordMismatch));
        QVERIFY(openTaskPage());
        for (int at : {0, 1})
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        // What the prompt looks at: the device online with its password data.
        QTRY_VERIFY_WITH_TIMEOUT(fleetDevice(0)->isOnline()
                                     && !fleetDevice(0)->getInfo(Info::e_Device_PasswordData).isEmpty(),
                                 PageFixture::Timeout);
        QVERIFY(fleetDevice(1)->getInfo(Info::e_Device_PasswordData).isEmpty());

        _taskPasswords.password = QStringLiteral("guess");
        // The second prompt comes after the mismatch was said; by then nothing has started.
        bool startedBeforeRetry = true;
        _taskPasswords.whilePrompting = [&] {
            // A third prompt would mean the right password was refused: the user gives up.
            if (_taskPasswords.titles.size() > 2)
                _taskPasswords.answer = false;
            if (_taskPasswords.titles.size() != 2)
                return;
            startedBeforeRetry = requestsTo("/LocalUpgrade/Task/Start") > 0 || !_page->pendingTask().task_id.isEmpty();
            QCOMPARE(_boxes.shown, QStringList{QStringLiteral("warning|Zelo Fleet Console|") + message(54)});
            _taskPasswords.password = QStringLiteral("lock-1");
        };
        _page->defferAction(0);
        _taskPasswords.whilePrompting = {};
        QVERIFY(!startedBeforeRetry);
        QVERIFY2(_taskPasswords.titles.size() == 2, qPrintable(_boxes.shown.join(u';')));
        QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
        QCOMPARE(_boxes.shown.size(), 1);
        _boxes.shown.clear();
        const QString taskId = _server->taskIds().constFirst();
        for (const Status &entry : _server->task(taskId).entry_list)
            QCOMPARE(entry.device_password, QStringLiteral("lock-1"));

        QTRY_VERIFY_WITH_TIMEOUT(_page->isLocalUpgradeEnabled() && !_page->isLoading(), PageFixture::Timeout);
        _server->advance();
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(1), message(54), PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!button("btnRetry")->isHidden(), PageFixture::Timeout);
        _server->setScript(fleetId(1), Server::defaultScript());
        checkRow(rowOfIp(_page->table(), _fleetIps.at(1)));
        _taskPasswords.password = QStringLiteral("lock-2");
        button("btnRetry")->click();
        QTRY_COMPARE_WITH_TIMEOUT(startsOf(taskId), 2, PageFixture::Timeout);
        QCOMPARE(_taskPasswords.titles.size(), 3);
        const QList<Status> entries = _server->task(taskId).entry_list;
        const auto retried = std::find_if(entries.cbegin(), entries.cend(),
                                          [&](const Status &entry) { return entry.device_ip == _fleetIps.at(1); });
        QVERIFY(retried != entries.cend());
        QCOMPARE(retried->device_password, QStringLiteral("lock-2"));
        setLock(false);
    }

    void deviceThatLeavesDuringAPromptIsLeftAlone_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Update Now question") << "update-question";
        QTest::newRow("Update Now password") << "update-password";
        QTest::newRow("task password") << "task-password";
        QTest::newRow("task password, no checked device left") << "task-password-all";
        QTest::newRow("Retry password") << "retry-password";
    }
    // The difference poll removes fleet device 0 while a prompt of the page is open: the page
    // goes on with the devices that stayed, sends nothing for the one that left, and its row is
    // gone or says the start failed.
    void deviceThatLeavesDuringAPromptIsLeftAlone()
    {
        QFETCH(QString, prompt);
        const QString leavingIp = _fleetIps.at(0);
        // The lock set in the clear; the prompt checks a password against the device's data.
        const auto setLock = [&](const QString &password) {
            _fleet.withDevice(QHostAddress(leavingIp),
                              [&](SimulatedDevice &device) { device.state().settingsPassword = password; });
        };
        const bool task = prompt.startsWith(QLatin1String("task")) || prompt.startsWith(QLatin1String("retry"));
        // The task prompt is only shown for a device with password data.
        if (task)
            setLock(QStringLiteral("lock-1"));
        QVERIFY(openFleet());
        QPointer<Device> leaving = fleetDevice(0);
        QVERIFY(leaving);
        bool freed = false;
        const auto leave = [&] { freed = leaveWhilePrompting(_dm.dm.get(), {leaving.data()}); };
        const auto rowGoneOrFailed = [&] {
            const int row = rowOfIp(_page->table(), leavingIp);
            const QTableWidgetItem *check = row < 0 ? nullptr : _page->table()->item(row, Page::e_CheckColumn);
            return row < 0 || !Page::deviceOfItem(check) || statusOf(0) == message(197);
        };

        if (!task) {
            const auto starts = [this] {
                QList<int> counts(FleetSize);
                _fleet.forEachDevice([&](SimulatedDevice &device) {
                    counts[_fleetIps.indexOf(device.address().toString())] = device.state().appUpgradeStarts;
                });
                return counts;
            };
            openPage();
            QVERIFY(waitLoaded());
            button("btnSelectAll")->click();
            const QList<Device *> devices = _dm.dm->deviceList();
            QTRY_VERIFY_WITH_TIMEOUT(std::all_of(devices.cbegin(), devices.cend(),
                                                 [](const Device *device) { return device->waitActionState() == 0; }),
                                     PageFixture::Timeout);
            _boxes.answerYes = true;
            if (prompt == QLatin1String("update-question"))
                _boxes.duringQuestion = leave;
            else
                _passwords.whilePrompting = leave;
            button("btnUpdateNow")->click();
            QVERIFY(freed);
            // The password is asked for the devices still there.
            QCOMPARE(_passwords.asked.size(), 1);
            QCOMPARE(_passwords.asked.constFirst().size(), prompt == QLatin1String("update-question") ? 1 : 2);
            QTRY_COMPARE_WITH_TIMEOUT(starts(), (QList<int>{0, 0, 0, 1}), PageFixture::Timeout);
            QTest::qWait(5 * ShortMs);
            QCOMPARE(starts(), (QList<int>{0, 0, 0, 1}));
            QTRY_VERIFY_WITH_TIMEOUT(rowGoneOrFailed(), PageFixture::Timeout);
            return;
        }

        QTRY_VERIFY_WITH_TIMEOUT(!fleetDevice(0)->getInfo(Info::e_Device_PasswordData).isEmpty(), PageFixture::Timeout);
        QVERIFY(startServer());
        if (prompt == QLatin1String("retry-password"))
            _server->setScript(fleetId(0), Server::errorScript(Status::UpgradeErrorPasswordMismatch));
        QVERIFY(openTaskPage());
        checkRow(rowOfIp(_page->table(), leavingIp));
        if (prompt == QLatin1String("task-password"))
            checkRow(rowOfIp(_page->table(), _fleetIps.at(3)));
        QTRY_VERIFY_WITH_TIMEOUT(leaving->isOnline() && !leaving->getInfo(Info::e_Device_PasswordData).isEmpty(),
                                 PageFixture::Timeout);
        if (prompt == QLatin1String("task-password")) {
            _taskPasswords.whilePrompting = leave;
            _page->defferAction(0);
            QVERIFY(freed);
            QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
            const auto started = _server->task(_server->taskIds().constFirst());
            QCOMPARE(started.entry_list.size(), 1);
            QCOMPARE(started.entry_list.constFirst().device_ip, _fleetIps.at(3));
        } else if (prompt == QLatin1String("task-password-all")) {
            // Nothing is left to start: the task goes with a word instead of waiting for ever,
            // and the next word of the server reaches the page again.
            _boxes.shown.clear();
            _taskPasswords.whilePrompting = leave;
            _page->defferAction(0);
            QVERIFY(freed);
            QVERIFY(_page->pendingTask().task_id.isEmpty());
            QVERIFY(_page->entryIdsSaved());
            QCOMPARE(_boxes.shown.size(), 1);
            QVERIFY(_boxes.shown.constFirst().startsWith(QStringLiteral("warning|Zelo Fleet Console|") + message(197)));
            QVERIFY(_server->taskIds().isEmpty());
        } else {
            // The password the device has: the prompt checks it against the device's data.
            _taskPasswords.password = QStringLiteral("lock-1");
            _page->defferAction(0);
            QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
            const QString taskId = _server->taskIds().constFirst();
            QTRY_VERIFY_WITH_TIMEOUT(_page->isLocalUpgradeEnabled() && !_page->isLoading(), PageFixture::Timeout);
            _server->advance();
            QTRY_VERIFY_WITH_TIMEOUT(!button("btnRetry")->isHidden(), PageFixture::Timeout);
            checkRow(rowOfIp(_page->table(), leavingIp));
            _taskPasswords.whilePrompting = leave;
            button("btnRetry")->click();
            QVERIFY(freed);
            QTest::qWait(5 * ShortMs);
            // Only the device that left was to be retried: nothing goes out again.
            QCOMPARE(startsOf(taskId), 1);
        }
        QVERIFY(leaving.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(rowGoneOrFailed(), PageFixture::Timeout);
        setLock(QString());
    }

    void taskPasswordPromptLooksAtEveryDevice_data()
    {
        // Devices: o online, p online with password data the typed password matches, w online
        // with other password data, x offline, y offline with other (maybe stale) password data.
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("mismatch");
        QTest::addColumn<bool>("result");
        QTest::newRow("online, no password data") << "oo" << false << false << true << false << false << false << true;
        QTest::newRow("password data behind an offline device") << "xp" << false << false << true << false << true << false << true;
        QTest::newRow("password data first") << "po" << false << false << true << false << true << false << true;
        QTest::newRow("offline, the lock is on") << "ox" << false << true << true << true << true << false << true;
        QTest::newRow("offline, no lock") << "ox" << false << false << true << true << false << false << true;
        QTest::newRow("forced") << "oo" << true << false << true << false << true << false << true;
        QTest::newRow("prompt cancelled") << "p" << false << false << false << false << true << false << false;
        // A password the console can check is checked at the prompt, not by the device later.
        QTest::newRow("does not match") << "w" << false << false << true << false << true << true << false;
        QTest::newRow("one of two does not match") << "pw" << false << false << true << false << true << true << false;
        QTest::newRow("forced, does not match") << "ow" << true << false << true << false << true << true << false;
        QTest::newRow("offline data is not held against it") << "y" << false << true << true << true << true << false << true;
    }
    void taskPasswordPromptLooksAtEveryDevice()
    {
        QFETCH(QString, devices);
        QFETCH(bool, force);
        QFETCH(bool, answerYes);
        QFETCH(bool, typed);
        QFETCH(bool, asked);
        QFETCH(bool, prompted);
        QFETCH(bool, mismatch);
        QFETCH(bool, result);
        QVERIFY(PageFixture::writeDatabase({}, {}, {}));
        QVERIFY(_dm.open(0));
        openPage();
        std::vector<std::unique_ptr<Device>> owned;
        QList<Device *> list;
        for (const QChar kind : devices) {
            owned.push_back(std::make_unique<Device>());
            Device *device = owned.back().get();
            device->info()->setFlag(Info::e_Device_Online, kind != QLatin1Char('x') && kind != QLatin1Char('y'));
            if (kind == QLatin1Char('p'))
                device->info()->setValue(Info::e_Device_PasswordData, _taskPasswords.password);
            else if (kind == QLatin1Char('w') || kind == QLatin1Char('y'))
                device->info()->setValue(Info::e_Device_PasswordData, QStringLiteral("another"));
            list.append(device);
        }
        _boxes.answerYes = answerYes;
        _taskPasswords.answer = typed;
        // A mismatch asks again; the user cancels that second prompt.
        _taskPasswords.whilePrompting = [this] {
            if (_taskPasswords.titles.size() > 1)
                _taskPasswords.answer = false;
        };
        QString password = QStringLiteral("unchanged");
        QCOMPARE(_page->promptTaskPassword(message(182), QStringLiteral("Task"), list, &password, force), result);
        _taskPasswords.whilePrompting = {};
        QCOMPARE(_boxes.shown.size(), (asked ? 1 : 0) + (mismatch ? 1 : 0));
        if (asked)
            QVERIFY(_boxes.shown.constFirst().contains(message(209)));
        if (mismatch)
            QCOMPARE(_boxes.shown.constLast(), QStringLiteral("warning|Zelo Fleet Console|") + message(54));
        QCOMPARE(_taskPasswords.titles.size(), prompted ? (mismatch ? 2 : 1) : 0);
        if (prompted)
            QCOMPARE(_taskPasswords.titles.constFirst(),
                     message(182) + QStringLiteral(" : Task (%1)").arg(list.size()));
        QCOMPARE(password, result && prompted ? _taskPasswords.password : QStringLiteral("unchanged"));
    }

    void startWaitsForSavedEntryIds_data()
    {
        QTest::addColumn<bool>("entryIds");
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("ids stored: starts at once") << true << false;
        QTest::newRow("new ids: starts once saved") << false << false;
        QTest::newRow("save failed: dropped, the next task starts") << false << true;
    }
    void startWaitsForSavedEntryIds()
    {
        QFETCH(bool, entryIds);
        QFETCH(bool, saveFails);
        QVERIFY(openFleet(entryIds));
        QVERIFY(startServer());
        QVERIFY(openTaskPage());
        QSignalSpy saves(_dm.dm.get(), &DM::saveDataFinished);
        for (int at : {0, 1})
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        _page->defferAction(0);
        QCOMPARE(_page->pendingTask().entry_list.size(), 2);
        QCOMPARE(_page->entryIdsSaved(), entryIds);
        if (saveFails) {
            // The database could not be written: the task goes with a warning, and so does its
            // wait for the save.
            Q_EMIT _dm.dm->saveDataFinished(1);
            QTRY_COMPARE_WITH_TIMEOUT(_boxes.shown,
                                      QStringList{QStringLiteral("warning|Zelo Fleet Console|") + message(197)},
                                      PageFixture::Timeout);
            QVERIFY(_page->pendingTask().task_id.isEmpty());
            QVERIFY(_page->entryIdsSaved());
            QVERIFY(!_page->busyOverlay()->isVisible());
            QTest::qWait(10 * ShortMs);
            QCOMPARE(_server->taskIds().size(), 0);
            // The devices keep the ids they were given: a new task needs no save to start.
            saves.clear();
            _page->defferAction(0);
            QVERIFY(_page->entryIdsSaved());
        }
        QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
        if (!entryIds && !saveFails)
            QVERIFY(!saves.isEmpty());
        const LocalUpgradeTaskStatusEntry task = _server->task(_server->taskIds().constFirst());
        QCOMPARE(task.entry_list.size(), 2);
        for (const Status &entry : task.entry_list)
            QCOMPARE(entry.entry_id, fleetDevice(int(_fleetIps.indexOf(entry.device_ip)))->getInfo(Info::e_Device_EntryID));
        QTRY_VERIFY_WITH_TIMEOUT(_page->isLocalUpgradeEnabled(), PageFixture::Timeout);
    }

    void startWaitsForTheServersTaskList()
    {
        QVERIFY(openFleet());
        MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
        QVERIFY(LocalUpgradeHandler::_ensureServerIdentity());
        _server = std::make_unique<Server>(LocalUpgradeFolder::dataFolder());
        QVERIFY(_server->listen());
        // A server just seen running is asked for its task list only after a while.
        LocalUpgradeHandler::Options options;
        options.processChecker = _checker.get();
        options.watchSeconds = 1;
        options.pollMs = 40;
        options.transactionDelayMs = 1500;
        auto requester = std::make_unique<_LocalUpgradeDaemonRequester>();
        _LocalUpgradeDaemonRequester *raw = requester.get();
        _taskClient = std::make_unique<LocalUpgradeHandler>(std::move(requester), options);
        raw->setReplyCallback({&CallbackAdapters::forward<&LocalUpgradeHandler::_reply, int, int, QByteArray *>,
                               _taskClient.get()});
        _lister->setRunning(true);
        openPage(_taskClient.get());
        QVERIFY(waitLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(_taskClient->isTransactioning(), PageFixture::Timeout);
        checkRow(rowOfIp(_page->table(), _fleetIps.at(0)));
        _page->defferAction(0);
        QTRY_VERIFY_WITH_TIMEOUT(_page->busyOverlay()->isVisible(), PageFixture::Timeout);
        QCOMPARE(requestsTo("/LocalUpgrade/Task/Start"), 0);
        QVERIFY(!_page->pendingTask().task_id.isEmpty());
        // Once the server answered that it holds nothing, the task goes.
        QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
        QVERIFY(requestsTo("/LocalUpgrade/Task/TaskList") >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(_page->isLocalUpgradeEnabled() && !_page->busyOverlay()->isVisible(),
                                 PageFixture::Timeout);
        QVERIFY(_boxes.shown.isEmpty());
    }

    void cancelEndsInDone()
    {
        QVERIFY(startTaskOn({0, 1}));
        _server->advance();
        QTRY_VERIFY_WITH_TIMEOUT(statusOf(0).startsWith(message(95)), PageFixture::Timeout);
        // A No sends nothing.
        _boxes.answerYes = false;
        button("btnCancel")->click();
        QCOMPARE(_boxes.shown.size(), 1);
        QVERIFY(_boxes.shown.constFirst().contains(message(184)));
        QCOMPARE(requestsTo("/LocalUpgrade/Task/Stop"), 0);
        // Yes cancels the whole task; once every entry ended the page presses Done itself.
        _boxes.answerYes = true;
        button("btnCancel")->click();
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/LocalUpgrade/Task/Stop"), 1, PageFixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/LocalUpgrade/Task/Clear"), 1, PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!_page->isLocalUpgradeEnabled() && !button("btnUpdateNow")->isHidden(),
                                 PageFixture::Timeout);
        QCOMPARE(_server->taskIds(), QStringList());
        QVERIFY(!_page->busyOverlay()->isVisible());
        QCOMPARE(_boxes.shown.size(), 2);
    }

    void failedClearKeepsTheTask()
    {
        QVERIFY(startTaskOn({0}));
        for (int step = 0; step < 4; ++step)
            _server->advance();
        QTRY_VERIFY_WITH_TIMEOUT(!button("btnFinish")->isHidden(), PageFixture::Timeout);
        // Every entry ended: Cancel has nothing left to stop.
        _boxes.answerYes = true;
        _page->on_btnCancel_clicked();
        QCOMPARE(requestsTo("/LocalUpgrade/Task/Stop"), 0);
        _boxes.shown.clear();

        _server->setForcedReply("/LocalUpgrade/Task/Clear", Server::statusReply(500));
        button("btnFinish")->click();
        QTRY_COMPARE_WITH_TIMEOUT(_boxes.shown, QStringList{QStringLiteral("warning|Zelo Fleet Console|") + message(199)},
                                  PageFixture::Timeout);
        QVERIFY(!_page->busyOverlay()->isVisible());
        QVERIFY(button("btnFinish")->isEnabled());
        QVERIFY(button("btnRetry")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(_page->isLocalUpgradeEnabled() && !button("btnFinish")->isHidden(),
                                 PageFixture::Timeout);
        QCOMPARE(_server->taskIds().size(), 1);
    }

    void restartFindsRowsByEntryId()
    {
        QString taskId;
        QVERIFY(serverHoldsEarlierTask(&taskId));
        // The page says an update is under way, and shows the task's rows in entry order.
        QTRY_COMPARE_WITH_TIMEOUT(_boxes.shown,
                                  QStringList{QStringLiteral("warning|%1|%2").arg(message(286), message(251))},
                                  PageFixture::Timeout);
        QTableWidget *table = _page->table();
        QCOMPARE(FirmwareUpdateUI::deviceOfItem(cell(0, Page::e_CheckColumn)), fleetDevice(0));
        QCOMPARE(FirmwareUpdateUI::deviceOfItem(cell(2, Page::e_CheckColumn)), fleetDevice(2));
        QCOMPARE(cell(0, Page::e_IdColumn)->data(Qt::UserRole).toStringList(), (QStringList{taskId, QStringLiteral("e1")}));
        QTRY_VERIFY_WITH_TIMEOUT(statusOf(0).startsWith(message(95)), PageFixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(statusOf(2).startsWith(message(95)), PageFixture::Timeout);
        // The entry no device answers to: a grey row of its own fields.
        const int orphan = rowOfIp(table, QStringLiteral("127.0.250.9"));
        QVERIFY(orphan >= 0);
        QCOMPARE(table->item(orphan, Page::e_StatusLightColumn)->text(), QStringLiteral("Gray"));
        QCOMPARE(table->item(orphan, Page::e_IdColumn)->text(), QStringLiteral("ZDGONE"));
        QCOMPARE(table->item(orphan, Page::e_TypeColumn)->text(), QStringLiteral("Board X"));
        QCOMPARE(table->item(orphan, Page::e_IdColumn)->data(Qt::UserRole).toStringList(),
                 (QStringList{taskId, QStringLiteral("{gone}")}));
        QVERIFY(!FirmwareUpdateUI::deviceOfItem(table->item(orphan, Page::e_CheckColumn)));
        QTRY_VERIFY_WITH_TIMEOUT(table->item(orphan, Page::e_StatusColumn)->text().startsWith(message(95)),
                                 PageFixture::Timeout);
        QVERIFY(!button("btnCancel")->isHidden());
    }

    void deviceInstalledTakesAFreeEntry_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the entry's address and id") << "127.0.250.9" << "ZDGONE" << true;
        QTest::newRow("the address, id not known yet") << "127.0.250.9" << "" << true;
        QTest::newRow("the address, another device") << "127.0.250.9" << "ZDOTHER" << false;
        QTest::newRow("an entry that has its device") << "fleet0" << "" << false;
    }
    void deviceInstalledTakesAFreeEntry()
    {
        QFETCH(QString, ip);
        QFETCH(QString, id);
        QFETCH(bool, taken);
        QString taskId;
        QVERIFY(serverHoldsEarlierTask(&taskId));
        if (ip == QLatin1String("fleet0"))
            ip = _fleetIps.at(0);
        Device added;
        added._commitInfo(Info::e_Device_IP, ip);
        if (!id.isEmpty())
            added._commitInfo(Info::e_Device_ID, id);
        Q_EMIT _dm.dm->deviceInstalled(&added);
        if (taken) {
            QCOMPARE(added.getInfo(Info::e_Device_EntryID), QStringLiteral("{gone}"));
            QVERIFY(!_page->entryIdsSaved());
            QTRY_VERIFY_WITH_TIMEOUT(FirmwareUpdateUI::deviceOfItem(_page->table()->item(
                                         rowOfIp(_page->table(), ip), Page::e_CheckColumn)) == &added,
                                     PageFixture::Timeout);
        } else {
            QTest::qWait(5 * ShortMs);
            QVERIFY(added.getInfo(Info::e_Device_EntryID).isEmpty());
            QVERIFY(_page->entryIdsSaved());
            const int row = rowOfIp(_page->table(), ip);
            QVERIFY(FirmwareUpdateUI::deviceOfItem(_page->table()->item(row, Page::e_CheckColumn)) != &added);
        }
        // The rows go before the device does.
        _page.reset();
    }

    // A device back in the list during a task takes its entry's id, and the task is cleared
    // before a save has taken the id, with or without a save after it that finds no task: the
    // next task, over devices whose ids are stored, waits for no save and starts.
    void clearedTaskLeavesNoWaitForItsIds_data()
    {
        QTest::addColumn<bool>("saveAfterwards");
        QTest::newRow("a save after the task was cleared") << true;
        QTest::newRow("no save") << false;
    }
    void clearedTaskLeavesNoWaitForItsIds()
    {
        QFETCH(bool, saveAfterwards);
        QString taskId;
        QVERIFY(serverHoldsEarlierTask(&taskId));
        Device added;
        added._commitInfo(Info::e_Device_IP, QStringLiteral("127.0.250.9"));
        Q_EMIT _dm.dm->deviceInstalled(&added);
        QVERIFY(!_page->entryIdsSaved());
        _boxes.answerYes = true;
        button("btnCancel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!_page->isLocalUpgradeEnabled() && !button("btnUpdateNow")->isHidden()
                                     && rowOfIp(_page->table(), _fleetIps.at(0)) >= 0
                                     && rowOfIp(_page->table(), _fleetIps.at(1)) >= 0,
                                 PageFixture::Timeout);
        QCOMPARE(_server->taskIds(), QStringList());
        if (saveAfterwards)
            Q_EMIT _dm.dm->saveDataFinished(0);
        for (int at : {0, 1})
            checkRow(rowOfIp(_page->table(), _fleetIps.at(at)));
        _page->defferAction(0);
        QTRY_COMPARE_WITH_TIMEOUT(_server->taskIds().size(), 1, PageFixture::Timeout);
        QCOMPARE(_server->task(_server->taskIds().constFirst()).entry_list.size(), 2);
        // The rows go before the device does.
        _page.reset();
    }

    // The summary names the version of the task's own package, even when the handler read
    // another package last; only a task folder without its description falls back to that one.
    void summaryVersionIsTheTasksPackage()
    {
        const QString other = _packages.filePath(QStringLiteral("other.zpkg"));
        QVERIFY(QFile::exists(other) || PackageWriter::writePackage(other, QStringLiteral("ZB-B8_4.7.2"), 1024));
        LocalUpgradePackageHandler *handler = LocalUpgradePackageHandler::getInstance();
        handler->extractPackageInfo(other, LocalUpgradePackageHandler::packagePassPhrase());
        QTRY_COMPARE_WITH_TIMEOUT(handler->packageInfo().sw_version, QStringLiteral("4.7.2.1188"), PageFixture::Timeout);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        LocalUpgradeHelperFunc::PackageInfoXmlValue value;
        value.package_id = QStringLiteral("ZB-B8_5.0.0");
        value.sw_version = QStringLiteral("5.0.0.2001");
        QFile info(folder.filePath(QStringLiteral("info.xml")));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value));
        info.close();

        openPage(nullptr, false);
        LocalUpgradeTaskStatusEntry task;
        task.source_url = folder.path();
        QCOMPARE(_page->packageVersion(task), QStringLiteral("5.0.0.2001"));
        task.source_url = _packages.filePath(QStringLiteral("no-such-folder"));
        QCOMPARE(_page->packageVersion(task), QStringLiteral("4.7.2.1188"));
    }
};

QTEST_MAIN(tst_FirmwareUpdateUI)
#include "tst_firmwareupdateui.moc"
