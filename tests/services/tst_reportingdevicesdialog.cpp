/*
 * Drives ReportingDevicesDialog the way a user would, on a real registry that gets its reports
 * from simulated devices or directly through its slot. Bench wires up the managed devices,
 * registry, fleet and dialog, and Desktop replaces the file dialog, the warning box and the
 * opening of files, recording what the export asked for. A report travels from a simulated device
 * over UDP to the registry, whose signals make the dialog add or change a row. Tests then click
 * cells and buttons and read the table or selectedDevices(). Rows move as reports arrive, so they
 * are mostly looked up by device id.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include "core/mysetting.h"
#include "peers/device/simulateddevicefleet.h"
#include "services/reportingdevices.h"
#include "services/reportingdevicesdialog.h"
#include "support/reportfixtures.h"
#include "support/testpaths.h"

using Info = Device::DeviceInfo;
using pDeviceInfo = ReportingDevices::pDeviceInfo;
using Dialog = ReportingDevicesDialog;

namespace {

// Upper limit in milliseconds for waits on the network and on the step-by-step loading of the
// table.
constexpr int Timeout = 5000;

// What the export asked of the desktop.
struct Desktop
{
    // The answer of the replaced file dialog. It is read when the export asks, so a test can set
    // it after the dialog has been built.
    QString fileName;
    QStringList warnings;
    QStringList opened;

    // The callbacks capture nothing and get back to this object through context. The Desktop must
    // therefore outlive the dialog that holds the prompts, and must not be moved meanwhile.
    Dialog::ExportPrompts prompts()
    {
        Dialog::ExportPrompts prompts;
        prompts.saveFileName = [](void *context, QWidget *, const QString &, const QString &, const QString &) {
            return static_cast<Desktop *>(context)->fileName;
        };
        prompts.warning = [](void *context, QWidget *, const QString &text) {
            static_cast<Desktop *>(context)->warnings.append(text);
        };
        prompts.openFile = [](void *context, const QString &path) {
            static_cast<Desktop *>(context)->opened.append(path);
        };
        prompts.context = this;
        return prompts;
    }
};

// A listening registry, a few devices that report to it over loopback, and the dialog on it.
struct Bench
{
    // maxIds bounds the ids outside the device list that the registry keeps.
    explicit Bench(int count, int maxIds = ReportingDevices::DefaultMaxIds)
        : registry(optionsWithMaxIds(maxIds))
    {
        // The device source is set before the first report can come in, so reports are matched
        // with managed devices from the start.
        registry.setDeviceSource(managed.source());
        QSignalSpy listening(&registry, &ReportingDevices::listening);
        registry.restart();
        // QVERIFY would only return from the constructor and let the test go on with a half-built
        // bench, so a failed setup ends the program instead.
        if (!listening.wait(Timeout) || registry.listeningPort() == 0)
            qFatal("the registry does not listen");
        SimulatedDeviceFleet::Options options;
        options.count = count;
        options.first = QHostAddress(QStringLiteral("127.0.91.1"));
        if (fleet.start(options) != count)
            qFatal("the fleet did not start");
        const QList<QHostAddress> addresses = fleet.addresses();
        // Numbers the devices by their place in the address list: device 0 becomes AB10 named Room
        // 0, device 1 becomes AB11 named Room 1. The tests rely on this to get from an index to an
        // id.
        fleet.forEachDevice([addresses](SimulatedDevice &device) {
            const int n = int(addresses.indexOf(device.address()));
            SimulatedDeviceState &state = device.state();
            state.deviceId = QStringLiteral("AB%1").arg(n + 10);
            state.deviceName = QStringLiteral("Room %1").arg(n);
        });
        dialog = std::make_unique<Dialog>(nullptr, &registry, desktop.prompts());
        // Shown because the tests click into the table and ask for visibility, and a child widget
        // of a hidden window does not count as visible.
        dialog->show();
    }

    static ReportingDevices::Options optionsWithMaxIds(int maxIds)
    {
        ReportingDevices::Options options = loopbackOptions();
        options.maxIds = maxIds;
        return options;
    }

    // Sends and returns at once. Use it instead of report() where the number of rows need not grow
    // by one, for example when an older report leaves as this one comes.
    void sendReport(int n)
    {
        const QHostAddress address = fleet.addresses().at(n);
        fleet.forEachDevice([&](SimulatedDevice &device) {
            if (device.address() == address)
                device.sendStatusReport(QHostAddress(QStringLiteral("127.0.0.1")), registry.listeningPort());
        });
    }

    // One device reports; its row shows up.
    void report(int n)
    {
        const int rows = table()->rowCount();
        sendReport(n);
        QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), rows + 1, Timeout);
    }

    // Waits for each row before the next device sends, so the reports arrive in the order of their
    // numbers.
    void reportAll()
    {
        for (int n = 0; n < fleet.size(); ++n)
            report(n);
    }

    // The widgets are found by object name, so renaming one in the dialog makes these lookups
    // return null.
    QTableWidget *table() const { return dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget")); }
    QCheckBox *selectAll() const { return dialog->findChild<QCheckBox *>(QStringLiteral("cbSelectAll")); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QString::fromLatin1(name)); }
    // Returned as an int for comparison with int(Qt::Checked) and its siblings; a managed device
    // shows the third state, Qt::PartiallyChecked.
    int checkState(int row) const { return table()->item(row, Dialog::e_Select)->data(Qt::CheckStateRole).toInt(); }
    QString id(int row) const { return table()->item(row, Dialog::e_Id)->text(); }
    // Returns -1 if no row shows the id. A row number is good only until the table changes,
    // because new reports and sorting move rows.
    int rowOf(const QString &deviceId) const
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (id(row) == deviceId)
                return row;
        }
        return -1;
    }

    // A click in the middle of the select cell, where its box is drawn.
    void clickCheckBox(int row)
    {
        // An item view handles mouse input in its viewport, and visualItemRect is in viewport
        // coordinates, so the click has to go there and not to the table itself.
        const QRect cell = table()->visualItemRect(table()->item(row, Dialog::e_Select));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Keeps the order of selectedDevices(), which is the order in which the boxes were checked.
    QStringList selectedIds() const
    {
        QStringList ids;
        for (const pDeviceInfo &info : dialog->selectedDevices())
            ids.append(info->value(Info::e_Device_ID));
        return ids;
    }

    // Members are destroyed in reverse order: the dialog goes first, while the registry it follows
    // and the Desktop its prompts point to still exist, and the registry goes before the managed
    // devices it links to. Keep this order when adding members.
    Managed managed;
    Desktop desktop;
    ReportingDevices registry{loopbackOptions()};
    SimulatedDeviceFleet fleet;
    std::unique_ptr<Dialog> dialog;
};

// A report as the listener makes it from a device's status message, every value its own.
pDeviceInfo report(const QString &from, const QString &id)
{
    pDeviceInfo info;
    ReportingDevices::parseMessage(from, 4000,
        QStringLiteral("ID^%1|NAME^Room %1|VER^4.%1|MAC^w-%1|ETHMAC^e-%1|SSID^net %1|WMODE^0|LIP^%2|WIP^0.0.0.0")
            .arg(id, from),
        info);
    return info;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The list of reporting devices on the real registry, fed by simulated devices over loopback.
class tst_ReportingDevicesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheRegistry()
    {
        Bench bench(2);
        QCOMPARE(bench.table()->columnCount(), int(Dialog::e_ColumnCount));
        // Every address of the PC with the port the devices report to.
        QStringList hosts = bench.registry.hostAddresses();
        for (QString &host : hosts)
            host += QStringLiteral(":20142");
        // Two hosts a and b give "Fleet Console [a:20142, b:20142]"; without any host the brackets
        // are left out as well.
        const QString title = QStringLiteral("Fleet Console")
            + (hosts.isEmpty() ? QString() : QStringLiteral(" [") + hosts.join(QStringLiteral(", ")) + QLatin1Char(']'));
        QTRY_COMPARE_WITH_TIMEOUT(bench.dialog->windowTitle(), title, Timeout);
        // With an empty list there is nothing to export or add. One row is enough for the export,
        // while the OK button also needs a checked device.
        QVERIFY(!bench.button("btn_export")->isEnabled());
        QVERIFY(!bench.button("btn_ok")->isEnabled());

        bench.report(0);
        QVERIFY(bench.button("btn_export")->isEnabled());
        QVERIFY(!bench.button("btn_ok")->isEnabled());
        bench.report(1);
        // Device 1 reported last and stands in row 0: new rows come in at the top as long as the
        // list is not sorted.
        QCOMPARE(bench.id(0), QStringLiteral("AB11"));
        QCOMPARE(bench.table()->item(0, Dialog::e_Select)->whatsThis(), bench.fleet.addresses().at(1).toString());
        QCOMPARE(bench.table()->item(0, Dialog::e_WifiMode)->text(), QStringLiteral("WiFi Client mode"));

        // A refresh empties the list; it fills again as the devices report anew.
        bench.button("btn_refresh")->click();
        QCOMPARE(bench.table()->rowCount(), 0);
        bench.report(1);
        // One record, not two: the refresh emptied the registry too, so AB10 is gone until it
        // reports again.
        QCOMPARE(bench.registry.deviceInfos().size(), 1);
    }

    // Another program holds the report port: the dialog says so and names the setting that
    // moves it, instead of searching for ever; once the port is free again it searches.
    void takenPortIsNamed()
    {
        QUdpSocket holder;
        // Port 0 lets the system choose a free port, and DontShareAddress keeps a second socket
        // from binding it, so the registry's own bind has to fail.
        QVERIFY(holder.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0, QAbstractSocket::DontShareAddress));
        const quint16 port = holder.localPort();
        ReportingDevices::Options options = loopbackOptions();
        options.port = port;
        ReportingDevices registry(options);
        QSignalSpy failed(&registry, &ReportingDevices::listenFailed);
        registry.restart();
        QVERIFY(failed.wait(Timeout));
        QCOMPARE(registry.failedPort(), port);
        QVERIFY(registry.isFailedPortInUse());

        Desktop desktop;
        // Built after the failure was signalled, so the dialog cannot learn of it from the signal
        // and has to ask the registry for its state.
        Dialog dialog(nullptr, &registry, desktop.prompts());
        dialog.show();
        auto *line = dialog.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(line);
        QVERIFY2(line->text().contains(QStringLiteral("UDP port %1 is taken").arg(port)), qPrintable(line->text()));
        QVERIFY2(line->text().contains(QStringLiteral("REPORT_SERVER_PORT")), qPrintable(line->text()));
        // Means something only because the dialog is shown; in a hidden dialog the label would
        // count as invisible anyway.
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label_progress"))->isVisible());

        holder.close();
        registry.restart();
        // The failed bind's own listening(0) may still be on its way: wait for the port itself.
        QTRY_COMPARE_WITH_TIMEOUT(registry.listeningPort(), port, Timeout);
        // 0 stands for no failed port. The open dialog has to notice the change by itself, and its
        // text and progress label return to searching.
        QCOMPARE(registry.failedPort(), quint16(0));
        QVERIFY(line->text().startsWith(QStringLiteral("Searching")));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("label_progress"))->isVisible());
    }

    // A dialog opened on a registry that knows reports lists them all.
    void loadsWhatTheRegistryKnows()
    {
        Bench bench(3);
        bench.reportAll();
        Dialog second(nullptr, &bench.registry, bench.desktop.prompts());
        auto *table = second.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        // Loading runs on the event loop, hence the retries. Sorting is switched on only after the
        // rows are in, so both conditions together mark the end of loading.
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 3, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(table->isSortingEnabled(), Timeout);
    }

    // New reports while the table loads and after it is sorted: every row's cells, its check
    // box (what Add hands on) included, belong to one device.
    void newReportsKeepRowsWhole()
    {
        Bench bench(1);
        // The fleet's single device stays silent here. Five records, AB10 to AB14, go in through
        // the slot, so the registry knows them before the second dialog opens.
        for (int n = 10; n < 15; ++n)
            bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.91.%1").arg(n), QStringLiteral("AB%1").arg(n)));
        Dialog second(nullptr, &bench.registry, bench.desktop.prompts());
        auto *table = second.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        // Compares each row with the record stored in its select cell. A row whose cells were
        // filled before and after a move would mix two devices and fail here. The warning names
        // the cell, since the caller sees only true or false.
        const auto whole = [table] {
            const struct
            {
                int column;
                int index;
            } cells[] = {{Dialog::e_Id, Info::e_Device_ID}, {Dialog::e_Name, Info::e_Device_Name},
                {Dialog::e_Version, Info::e_Device_QdvVersion}, {Dialog::e_WifiMac, Info::e_Device_WifiMac},
                {Dialog::e_LanMac, Info::e_Device_EthernetMac}, {Dialog::e_Ssid, Info::e_Device_Ssid}};
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *select = table->item(row, Dialog::e_Select);
                const pDeviceInfo info = select->data(Qt::UserRole).value<pDeviceInfo>();
                if (!info || table->item(row, Dialog::e_Added)->text() != select->text())
                    return false;
                for (const auto &cell : cells) {
                    if (table->item(row, cell.column)->text() != info->value(cell.index)) {
                        qWarning() << "row" << row << "of" << info->value(Info::e_Device_ID) << "shows"
                                   << table->item(row, cell.column)->text();
                        return false;
                    }
                }
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() == 5 && table->isSortingEnabled(), Timeout);
        // The user sorted by name; the list loads again (as when the PC's addresses change). The
        // first loaded row is in; the next pass brings a new report while more are to come.
        table->sortByColumn(Dialog::e_Name, Qt::AscendingOrder);
        // second is the dialog itself, not a smart pointer: reset() empties its table at once and
        // starts loading again from the registry.
        second.reset();
        QCOMPARE(table->rowCount(), 0);
        // -1 means that the extra report has not been made yet. Later it holds the number of rows
        // present at that moment.
        int rowsAtNewReport = -1;
        // The queued connection runs the lambda after the insertion is complete, in a later pass
        // of the event loop. Calling the slot directly from the signal would insert a row inside
        // another insertion. The lambda acts once, as its own report inserts a row too.
        QMetaObject::Connection hook = connect(table->model(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (rowsAtNewReport >= 0)
                return;
            rowsAtNewReport = table->rowCount();
            bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.91.20"), QStringLiteral("AB20")));
        }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 6, Timeout);
        disconnect(hook);
        // Proves that the report fell into the loading: with 0 rows or all 5 present, the case
        // under test would not have occurred.
        QVERIFY(rowsAtNewReport > 0 && rowsAtNewReport < 5);
        QTRY_VERIFY_WITH_TIMEOUT(table->isSortingEnabled(), Timeout);
        QVERIFY(whole());

        // Sorted: a new row is filled before it moves to its place.
        bench.registry.slot_incomingDeviceInfo(report(QStringLiteral("127.0.91.21"), QStringLiteral("AB21")));
        // Checked without a wait: the slot is called directly, so the row is there when it
        // returns.
        QCOMPARE(table->rowCount(), 7);
        QVERIFY(whole());
        QVERIFY(table->isSortingEnabled());
    }

    // A device the manager takes while the dialog is open leaves the selection and cannot be
    // chosen; removed again, it can.
    // Reports whose ids gave way to newer ones leave the list, except the one the user chose.
    void forgottenReportsLeaveTheList()
    {
        // Four devices, but the registry keeps only two ids that are not managed. AB12 and AB13
        // push out AB10 and AB11.
        Bench bench(4, 2);
        QSignalSpy forgotten(&bench.registry, &ReportingDevices::forgotten);
        bench.report(0);
        bench.report(1);
        bench.clickCheckBox(bench.rowOf(QStringLiteral("AB11")));
        QCOMPARE(bench.selectedIds(), QStringList{QStringLiteral("AB11")});
        // sendReport instead of report(), because rows leave while others come and the count need
        // not grow by one.
        bench.sendReport(2);
        bench.sendReport(3);
        // The registry forgets both old ids, the chosen one included. It is the dialog that keeps
        // the row of AB11, together with its check.
        QTRY_COMPARE_WITH_TIMEOUT(forgotten.size(), 2, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(bench.rowOf(QStringLiteral("AB13")) >= 0, Timeout);
        QVERIFY(bench.rowOf(QStringLiteral("AB12")) >= 0);
        QCOMPARE(bench.rowOf(QStringLiteral("AB10")), -1);
        QVERIFY(bench.rowOf(QStringLiteral("AB11")) >= 0);
        QCOMPARE(bench.selectedIds(), QStringList{QStringLiteral("AB11")});
    }

    void managedDeviceIsPartlyChecked()
    {
        Bench bench(2);
        bench.reportAll();
        const int row = bench.rowOf(QStringLiteral("AB10"));
        bench.clickCheckBox(row);
        QCOMPARE(bench.checkState(row), int(Qt::Checked));
        QCOMPARE(bench.selectedIds(), QStringList{"AB10"});
        QVERIFY(bench.button("btn_ok")->isEnabled());

        // Adding to the list alone tells the registry nothing; deviceInstalled announces the
        // device, and the dialog reacts before the call returns.
        Device *device = bench.managed.add(QStringLiteral("AB10"));
        bench.registry.deviceInstalled(device);
        const int now = bench.rowOf(QStringLiteral("AB10"));
        QCOMPARE(bench.checkState(now), int(Qt::PartiallyChecked));
        QVERIFY(bench.selectedIds().isEmpty());
        QVERIFY(!bench.button("btn_ok")->isEnabled());
        QVERIFY(qobject_cast<QLabel *>(bench.table()->cellWidget(now, Dialog::e_Added)));
        // The box of a managed device does not react to clicks, so the device cannot get back into
        // the selection this way.
        bench.clickCheckBox(now);
        QCOMPARE(bench.checkState(now), int(Qt::PartiallyChecked));

        bench.registry.deviceUninstalled(device);
        // Unchecked, not Checked: the choice made before the device was taken is not restored.
        QCOMPARE(bench.checkState(bench.rowOf(QStringLiteral("AB10"))), int(Qt::Unchecked));
    }

    void selectAllRules()
    {
        Bench bench(4);
        bench.report(0);
        bench.report(1);
        bench.report(2);
        // AB12 becomes managed before anything is selected, so of the three rows only AB10 and
        // AB11 can be chosen.
        bench.registry.deviceInstalled(bench.managed.add(QStringLiteral("AB12")));

        bench.selectAll()->click();
        QCOMPARE(bench.checkState(bench.rowOf(QStringLiteral("AB12"))), int(Qt::PartiallyChecked));
        QCOMPARE(bench.selectedIds().size(), 2);
        // A report arriving while all are selected comes in checked.
        bench.report(3);
        // Row 0 is the newest report, AB13, and it is also the last entry of the selection.
        QCOMPARE(bench.checkState(0), int(Qt::Checked));
        QCOMPARE(bench.selectedIds().last(), QStringLiteral("AB13"));

        // Unchecking one by hand leaves "Select All"; checking the last unchecked sets it again.
        const int row = bench.rowOf(QStringLiteral("AB10"));
        bench.clickCheckBox(row);
        QVERIFY(!bench.selectAll()->isChecked());
        QVERIFY(!bench.selectedIds().contains(QStringLiteral("AB10")));
        bench.clickCheckBox(row);
        QVERIFY(bench.selectAll()->isChecked());

        // The second click clears the whole selection, AB13 included, and with nothing chosen the
        // OK button is disabled.
        bench.selectAll()->click();
        QVERIFY(bench.selectedIds().isEmpty());
        QVERIFY(!bench.button("btn_ok")->isEnabled());
    }

    void addReturnsTheChecksInOrder()
    {
        Bench bench(3);
        bench.reportAll();
        // AB12 is checked and unchecked again, so it drops out. AB11 was checked before AB10 and
        // stays in front, although AB10 reported first.
        bench.clickCheckBox(bench.rowOf(QStringLiteral("AB11")));
        bench.clickCheckBox(bench.rowOf(QStringLiteral("AB10")));
        bench.clickCheckBox(bench.rowOf(QStringLiteral("AB12")));
        bench.clickCheckBox(bench.rowOf(QStringLiteral("AB12")));
        bench.button("btn_ok")->click();
        QCOMPARE(bench.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(bench.selectedIds(), (QStringList{"AB11", "AB10"}));
        // The dialog no longer follows the registry once it is left.
        bench.registry.deviceInstalled(bench.managed.add(QStringLiteral("AB11")));
        // While the dialog was open, this call would have turned the box to PartiallyChecked and
        // emptied the selection, as managedDeviceIsPartlyChecked shows.
        QCOMPARE(bench.checkState(bench.rowOf(QStringLiteral("AB11"))), int(Qt::Checked));
    }

    // Qt has separate key codes for the main key and the one on the keypad, so each gets a row of
    // its own.
    void returnAndEnterDoNotAccept_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void returnAndEnterDoNotAccept()
    {
        QFETCH(int, key);
        Bench bench(1);
        bench.reportAll();
        // With a checked row the OK button is enabled. Otherwise the keys could fail to accept
        // merely because there was nothing to press.
        bench.clickCheckBox(0);
        QTest::keyClick(bench.dialog.get(), Qt::Key(key));
        QVERIFY(bench.dialog->isVisible());
        // Rejected is also the result a QDialog starts with, so together with the visible window
        // this shows that it was not closed by the key. Escape then closes it as usual.
        QCOMPARE(bench.dialog->result(), int(QDialog::Rejected));
        QTest::keyClick(bench.dialog.get(), Qt::Key_Escape);
        QVERIFY(!bench.dialog->isVisible());
    }

    // typed is the name given in the file dialog, written the one expected on disk: "devices" gets
    // the suffix of its format, while "devices.out" keeps its own. Only the HTML export is opened
    // afterwards.
    void exports_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("CSV") << "toCSV" << "reportingdevices.csv" << false << "devices.out" << "devices.out";
        QTest::newRow("HTML") << "toHTML" << "reportingdevices.html" << true << "devices.out" << "devices.out";
        QTest::newRow("CSV typed without a suffix gets .csv")
            << "toCSV" << "reportingdevices.csv" << false << "devices" << "devices.csv";
        QTest::newRow("HTML typed without a suffix gets .html")
            << "toHTML" << "reportingdevices.html" << true << "devices" << "devices.html";
    }

    // Names a spreadsheet or a browser would misread stay text, and the columns stay in place.
    void exports()
    {
        QFETCH(QString, format);
        QFETCH(QString, golden);
        QFETCH(bool, opened);
        QFETCH(QString, typed);
        QFETCH(QString, written);

        Bench bench(3);
        const QList<QHostAddress> addresses = bench.fleet.addresses();
        // Replaces the values set by Bench but keeps the ids AB10 to AB12. This has to happen
        // before the devices report, since a report carries the state at the time it is sent.
        bench.fleet.forEachDevice([addresses](SimulatedDevice &device) {
            const int n = int(addresses.indexOf(device.address()));
            SimulatedDeviceState &state = device.state();
            // A comma would split a CSV column, a leading equals sign would be read as a formula,
            // and markup, quotes, double blanks and accented letters test the HTML and the
            // encoding.
            const QString names[] = {QStringLiteral("Hall, north"), QStringLiteral("=SUM(A1:A9)"),
                QStringLiteral("<b>Café</b>  \"Süd\"")};
            state.deviceName = names[n];
            state.wifiModeCode = n;
            state.ssid = QStringLiteral("\"net %1\"").arg(n);
            state.wifiIp = QStringLiteral("127.0.0.%1").arg(n + 2);
            state.lanIp = n == 1 ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.41.%1").arg(n + 2);
            state.wifiMac = QStringLiteral("02:00:00:00:00:%1").arg(n + 10);
            state.lanMac = QStringLiteral("02:00:00:00:01:%1").arg(n + 10);
        });
        bench.reportAll();
        // The newest report would stand on top; sorting by id gives AB10, AB11, AB12, a fixed row
        // order to compare with the stored file.
        bench.table()->sortItems(Dialog::e_Id, Qt::AscendingOrder);

        QTemporaryDir folder;
        bench.desktop.fileName = folder.filePath(typed);
        bench.dialog->selectedExportFormat(format);
        QVERIFY(bench.desktop.warnings.isEmpty());
        const QString path = folder.filePath(written);
        // Exactly one file: this catches a wrong suffix as well as a temporary file left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        const QByteArray expected = readAll(ZeloTest::dataPath(u"/") + golden);
        QCOMPARE(readAll(path), expected);
        // The list names the devices and their addresses: it is readable by its owner alone.
        const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(QFile::permissions(path) & ~user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(bench.desktop.opened, opened ? QStringList{path} : QStringList{});
    }

    void unwritableExportWarns_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("CSV") << "toCSV";
        QTest::newRow("HTML") << "toHTML";
    }

    void unwritableExportWarns()
    {
        QFETCH(QString, format);
        Bench bench(1);
        bench.reportAll();
        QTemporaryDir folder;
        // The folder "missing" is not created, so the file cannot be opened for writing whatever
        // the format.
        bench.desktop.fileName = folder.filePath(QStringLiteral("missing/devices.out"));
        bench.dialog->selectedExportFormat(format);
        QCOMPARE(bench.desktop.warnings.size(), 1);
        // The warning has to name the file, and a failed export must leave nothing behind and open
        // nothing.
        QVERIFY(bench.desktop.warnings.first().contains(bench.desktop.fileName));
        QVERIFY(!QFile::exists(bench.desktop.fileName));
        QVERIFY(bench.desktop.opened.isEmpty());

        // A cancelled file dialog and an unknown format do nothing.
        bench.desktop.fileName.clear();
        bench.dialog->selectedExportFormat(format);
        // The path is writable this time, so only the unknown format can be what stops the export.
        // The count of warnings staying at 1 covers this case and the cancelled one.
        bench.desktop.fileName = folder.filePath(QStringLiteral("devices.out"));
        bench.dialog->selectedExportFormat(QStringLiteral("toPDF"));
        QCOMPARE(bench.desktop.warnings.size(), 1);
        QVERIFY(!QFile::exists(bench.desktop.fileName));
    }
};

// Widgets need a full QApplication, unlike the registry tests, so this program needs a platform
// plugin to run.
QTEST_MAIN(tst_ReportingDevicesDialog)
#include "tst_reportingdevicesdialog.moc"
