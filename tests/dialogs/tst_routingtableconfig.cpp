/*
 * Exercises a page that edits static routes in a table and exchanges them as XML with files and
 * with a device. parseRoutingXml() fills the table and buildRoutingXml() writes it back, so most
 * tests load a document, act on the page and compare rows or text. Reports from the device arrive
 * through statusCallback() with an option number, 76 for routes, and a sub-operation: 100 uploads,
 * 101 downloads and 102 fetches the status text. The final test runs the same steps over a
 * simulated data channel, where each request must finish before the next button is clicked.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "core/messages.h"
#include "dialogs/routingtableconfig.h"
#include "mainwindow/support/fakeprompter.h"
#include "peers/device/simulateddatachannel.h"
#include "support/peerdevice.h"
#include "support/socketthreadsettle.h"

namespace {

// Expected texts are looked up by number, so the tests compare against the same catalogue as the
// page and not against fixed wording.
QString message(int id)
{
    return Messages::getInstance()->get(id);
}

const QString Declaration = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>");

// The line breaks here and the leading space in route() matter: build() compares the page's output
// with this text character by character.
QString document(const QString &routes)
{
    return Declaration + QStringLiteral("\n<static>\n") + routes + QStringLiteral("</static>\n");
}

// Values are inserted without escaping, so a caller that wants special characters has to pass them
// escaped already. Passing them to a single arg() call keeps a percent sign in one value from
// being taken as a place marker.
QString route(const QString &type, const QString &destination, const QString &netmask, const QString &gateway,
              const QString &interfaceName)
{
    return QStringLiteral(" <route type=\"%1\" destination=\"%2\" netmask=\"%3\" gateway=\"%4\" interface=\"%5\"/>\n")
        .arg(type, destination, netmask, gateway, interfaceName);
}

// Grants settings access without asking.
class GrantingAuth final : public Device::AuthDelegate
{
public:
    // Answers at once with status 0 and ignores which device asks, so no password prompt can hold
    // up the device test.
    Device::AuthResult requestPassword(Device *) override
    {
        Device::AuthResult result;
        result.status = 0;
        return result;
    }
    bool isPrompting() const override { return false; }
};

} // namespace

// The routing page: its XML both ways, files, the reports of the device's handler, and the page
// bound to a simulated device whose data channel holds the routes.
class tst_RoutingTableConfig : public QObject
{
    Q_OBJECT

private:
    QTableWidget *table(RoutingTableConfig &page) { return page.findChild<QTableWidget *>(QStringLiteral("tableWidget")); }
    QPushButton *button(RoutingTableConfig &page, const char *name)
    {
        return page.findChild<QPushButton *>(QLatin1String(name));
    }
    // The rows as "type destination netmask gateway interface".
    QStringList rows(RoutingTableConfig &page)
    {
        // Columns 0 and 4 hold combo boxes as cell widgets, while 1 to 3 are plain items. The type
        // therefore comes out as the displayed text, message(103) or message(176), and not as the
        // "add" or "del" of the XML.
        QStringList texts;
        QTableWidget *t = table(page);
        for (int row = 0; row < t->rowCount(); ++row) {
            QStringList cells;
            cells << qobject_cast<QComboBox *>(t->cellWidget(row, 0))->currentText();
            for (int column = 1; column <= 3; ++column)
                cells << t->item(row, column)->text();
            cells << qobject_cast<QComboBox *>(t->cellWidget(row, 4))->currentText();
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { PeerDevice::setUpRoutineTiming(); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QStringList>("rows");

        // The displayed names of the two route types, needed because rows() reads what the combo
        // box shows.
        const QString add = message(103);
        const QString del = message(176);
        const QString blank = RoutingTableConfig::AddressPlaceholder;
        QTest::newRow("two routes") << document(route("add", "10.0.0.0", "255.0.0.0", "192.168.1.1", "eth0") +
                                                route("del", "10.1.0.0", "255.255.0.0", "192.168.1.2", "p2p0"))
                                    << true
                                    << QStringList{add + "|10.0.0.0|255.0.0.0|192.168.1.1|eth0",
                                                   del + "|10.1.0.0|255.255.0.0|192.168.1.2|p2p0"};
        // Unknown values do not fail the parse: "drop" becomes an add route and "ppp9" becomes
        // eth0.
        QTest::newRow("unknown type and interface")
            << document(route("drop", "10.0.0.0", "255.0.0.0", "10.0.0.1", "ppp9")) << true
            << QStringList{add + "|10.0.0.0|255.0.0.0|10.0.0.1|eth0"};
        // Destination and gateway are absent and turn into the placeholder, while the absent
        // interface becomes eth0. The row is kept, and validateAddresses() is what later refuses
        // it.
        QTest::newRow("missing address") << document(QStringLiteral(" <route type=\"add\" netmask=\"255.0.0.0\"/>\n"))
                                         << true << QStringList{add + "|" + blank + "|255.0.0.0|" + blank + "|eth0"};
        // The second route is lost although the parse reports success.
        QTest::newRow("a comment ends the routes")
            << document(route("add", "10.0.0.0", "255.0.0.0", "10.0.0.1", "eth0") + " <!-- later -->\n" +
                        route("add", "10.2.0.0", "255.0.0.0", "10.0.0.1", "eth0"))
            << true << QStringList{add + "|10.0.0.0|255.0.0.0|10.0.0.1|eth0"};
        // An unknown element is skipped with its content, so the route nested in the note does not
        // become a row.
        QTest::newRow("other elements skipped")
            << document(" <note a=\"1\"><route type=\"del\"/></note>\n" + route("add", "10.0.0.0", "255.0.0.0", "10.0.0.1", "wlan0"))
            << true << QStringList{add + "|10.0.0.0|255.0.0.0|10.0.0.1|wlan0"};
        QTest::newRow("no routes") << Declaration + QStringLiteral("\n<static/>\n") << true << QStringList();
        QTest::newRow("another root") << Declaration + QStringLiteral("<routes/>") << false << QStringList();
        // Cutting four characters leaves the closing tag as "</stat". The route before it is
        // complete, so this row shows that nothing reaches the table until the whole document has
        // been read.
        QTest::newRow("broken") << document(route("add", "1", "2", "3", "eth0")).chopped(4) << false << QStringList();
        // A document that declares its own entities is refused as a whole, so the reference is not
        // expanded into a row.
        QTest::newRow("declared entities") << QStringLiteral("<!DOCTYPE static [<!ENTITY a \"10.0.0.0\">]><static>"
                                                             "<route destination=\"&a;\"/></static>")
                                           << false << QStringList();
        QTest::newRow("empty") << QString() << false << QStringList();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        QFETCH(QStringList, rows);
        RoutingTableConfig page;
        // Puts a known route in the table first, so that a failed parse can be seen to leave it
        // there and a good one to replace it.
        QVERIFY(page.parseRoutingXml(document(route("add", "1.1.1.1", "255.255.255.255", "1.1.1.2", "usbnet0"))));
        // The fetched column is also called rows and hides the method, hence the explicit this.
        const QStringList before = this->rows(page);
        QCOMPARE(page.parseRoutingXml(text), parsed);
        QCOMPARE(this->rows(page), parsed ? rows : before);
    }

    void build()
    {
        RoutingTableConfig page;
        // The page starts with one empty route.
        QCOMPARE(page.buildRoutingXml(false), document(route("add", RoutingTableConfig::AddressPlaceholder,
                                                              RoutingTableConfig::AddressPlaceholder,
                                                              RoutingTableConfig::AddressPlaceholder, "eth0")));
        // The second destination is written escaped. It must appear as plain characters in the
        // table and be escaped again in the output, so the text survives the round trip unchanged.
        const QString routes = document(route("del", "10.0.0.0", "255.0.0.0", "192.168.1.1", "wlan0") +
                                        route("add", "a&lt;b&quot;c&amp;", "255.0.0.0", "10.0.0.1", "p2p0"));
        QVERIFY(page.parseRoutingXml(routes));
        QCOMPARE(table(page)->item(1, 1)->text(), QStringLiteral("a<b\"c&"));
        QCOMPARE(page.buildRoutingXml(false), routes);
        // Restore sends no routes, whatever the table holds, and leaves the table alone.
        QCOMPARE(page.buildRoutingXml(true), Declaration + QStringLiteral("\n<static/>\n"));
        QCOMPARE(table(page)->rowCount(), 2);
        table(page)->setRowCount(0);
        // Without rows an ordinary build gives an empty string and not an empty document, which
        // sets it apart from a restore.
        QCOMPARE(page.buildRoutingXml(false), QString());
        QCOMPARE(page.buildRoutingXml(true), Declaration + QStringLiteral("\n<static/>\n"));
    }

    void validation()
    {
        RoutingTableConfig page;
        FakePrompter boxes;
        page.setPrompter(&boxes);
        // The second route has no gateway, so its cell at row 1, column 3 holds the placeholder.
        QVERIFY(page.parseRoutingXml(document(route("add", "10.0.0.0", "255.0.0.0", "10.0.0.1", "eth0") +
                                              QStringLiteral(" <route type=\"add\" destination=\"10.1.0.0\" netmask=\"255.0.0.0\"/>\n"))));
        QVERIFY(!page.validateAddresses());
        QCOMPARE(boxes.shown, QStringList{"warning|Zelo Fleet Console|" + message(87)});
        // Besides the warning, the offending cell is selected, and it is the only one selected.
        QCOMPARE(table(page)->selectedItems(), QList<QTableWidgetItem *>{table(page)->item(1, 3)});
        table(page)->item(1, 3)->setText(QStringLiteral("10.0.0.1"));
        QVERIFY(page.validateAddresses());
    }

    // Save then Open through files; files that cannot be used leave the table as it was.
    void files()
    {
        QTemporaryDir dir;
        RoutingTableConfig page;
        FakePrompter boxes;
        page.setPrompter(&boxes);
        const QString routes = document(route("add", "10.0.0.0", "255.0.0.0", "10.0.0.1", "eth0"));
        QVERIFY(page.parseRoutingXml(routes));
        boxes.fileAnswer = dir.filePath(QStringLiteral("office.zbrc"));
        // Called by name through the meta-object. Page and test share a thread, so the slot runs
        // directly and the file is written by the time the call returns.
        QMetaObject::invokeMethod(&page, "on_btnSave_clicked");
        QFile saved(boxes.fileAnswer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), routes);
        // Saved: nothing to ask about.
        QVERIFY(!page.askSaveChanges());

        // Clearing the list first makes the last box belong to this attempt, not to an earlier
        // one.
        const auto open = [&](const QString &path) {
            boxes.shown.clear();
            boxes.fileAnswer = path;
            QMetaObject::invokeMethod(&page, "on_btnOpen_clicked");
        };
        const QString other = dir.filePath(QStringLiteral("other.zbrc"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document(route("del", "10.9.0.0", "255.255.0.0", "10.0.0.9", "wlan0")).toUtf8());
        // Closing flushes the buffered text, without which the page could read an incomplete file.
        file.close();
        open(other);
        QCOMPARE(rows(page), QStringList{message(176) + "|10.9.0.0|255.255.0.0|10.0.0.9|wlan0"});
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lbApplyStatus"))->text(), message(162));

        const QString unparsable = dir.filePath(QStringLiteral("broken.zbrc"));
        QFile broken(unparsable);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<static><route");
        broken.close();
        QFile big(dir.filePath(QStringLiteral("big.zbrc")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte more than the limit. The content would not parse either, but the expected title
        // is the one for a missing file and not the one for broken XML, so the size is what
        // refuses it.
        big.write(QByteArray(RoutingTableConfig::MaxFileSize + 1, ' '));
        big.close();
        const struct
        {
            QString path;
            QString title;
        } refused[] = {{dir.filePath(QStringLiteral("missing.zbrc")), message(60)},
                       {big.fileName(), message(60)},
                       {unparsable, QStringLiteral("Zelo Fleet Console")}};
        // The body names the path in each case. The rows must still be those of other.zbrc, the
        // last file that loaded.
        for (const auto &[path, title] : refused) {
            open(path);
            QCOMPARE(boxes.shown.constLast(), "warning|" + title + "|" + message(62).arg(path));
            QCOMPARE(rows(page), QStringList{message(176) + "|10.9.0.0|255.255.0.0|10.0.0.9|wlan0"});
        }
    }

    // The save question: asked once per change, No takes the content as it is, and a cancelled
    // save dialog after Yes leaves it unsaved.
    void saveQuestion()
    {
        RoutingTableConfig page;
        FakePrompter boxes;
        page.setPrompter(&boxes);
        // False means the caller can go on, either because nothing changed or because the user
        // declined. True means the content is still unsaved.
        QVERIFY(!page.askSaveChanges());
        table(page)->item(0, 1)->setText(QStringLiteral("10.0.0.0"));
        boxes.answerYes = false;
        QVERIFY(!page.askSaveChanges());
        QCOMPARE(boxes.shown.size(), 1);
        // The No above accepted the current content as the new baseline, so the second call
        // returns without showing a box.
        QVERIFY(!page.askSaveChanges());
        QCOMPARE(boxes.shown.size(), 1);

        table(page)->item(0, 1)->setText(QStringLiteral("10.1.0.0"));
        boxes.answerYes = true;
        // An empty path stands for a file dialog that was cancelled.
        boxes.fileAnswer.clear();
        QVERIFY(page.askSaveChanges());
        QMetaObject::invokeMethod(&page, "on_btnSave_clicked");
        // A cancelled Save from the button does not mark the content as saved either, so the
        // question comes up again.
        QVERIFY(page.askSaveChanges());
        // With no rows there is nothing to save.
        table(page)->setRowCount(0);
        QVERIFY(!page.askSaveChanges());
    }

    // What each report of the routing option does to the page.
    void reports_data()
    {
        QTest::addColumn<int>("subOperation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("controlsBack");

        // 0, 3 and 4 are treated alike as failures. Uploads and downloads then show red text and a
        // box, while a failed status request stays silent; in all three cases the controls come
        // back.
        for (int status : {0, 3, 4}) {
            QTest::addRow("upload failed %d", status) << 100 << status << "report" << true << message(169) << true;
            QTest::addRow("download failed %d", status) << 101 << status << "report" << true << message(167) << true;
            QTest::addRow("status failed %d", status) << 102 << status << "" << false << "" << true;
        }
        // Status 1 means the transfer is still running, so the controls stay disabled; 2 ends it
        // and releases them.
        QTest::newRow("upload going") << 100 << 1 << "report" << false << "" << false;
        QTest::newRow("upload done") << 100 << 2 << "report" << false << "" << true;
        QTest::newRow("download data") << 101 << 1 << "report" << false << "" << false;
        QTest::newRow("download done") << 101 << 2 << "report" << false << "" << true;
        QTest::newRow("status data") << 102 << 1 << "" << false << "" << false;
        QTest::newRow("status done") << 102 << 2 << "" << false << "" << true;
    }
    void reports()
    {
        QFETCH(int, subOperation);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        QFETCH(bool, red);
        QFETCH(QString, box);
        QFETCH(bool, controlsBack);
        RoutingTableConfig page;
        FakePrompter boxes;
        page.setPrompter(&boxes);
        // Disabled by hand as if a request were running, so that finding it enabled later proves
        // the report released it.
        button(page, "btnRefresh")->setEnabled(false);
        // The length is given because a plain literal would end at the zero byte: 9 characters,
        // the zero and 7 more make 17. The console must show just the 9 before the zero.
        const QByteArray data = subOperation == 101 ? document(route("del", "10.0.0.0", "255.0.0.0", "10.0.0.1", "eth0")).toUtf8()
                                                    : QByteArray("routes up\0garbage", 17);
        page.statusCallback(QStringLiteral("report"), true, status, 76, subOperation, &data);
        // Reports of other options change nothing.
        page.statusCallback(QStringLiteral("other"), true, 3, 75, subOperation, &data);
        auto *label = page.findChild<QLabel *>(QStringLiteral("lbApplyStatus"));
        QCOMPARE(label->text(), statusText);
        // Without a text the colour says nothing, so it is compared only when a text is expected.
        if (!statusText.isEmpty())
            QCOMPARE(label->styleSheet().contains(QLatin1String("red")), red);
        QCOMPARE(boxes.shown, box.isEmpty() ? QStringList() : QStringList{"warning|Zelo Fleet Console|" + box});
        QCOMPARE(button(page, "btnRefresh")->isEnabled(), controlsBack);
        if (subOperation == 102 && status == 2)
            QCOMPARE(page.findChild<QTextEdit *>(QStringLiteral("teConsoleOutput"))->toPlainText(), QStringLiteral("routes up"));
        if (subOperation == 101 && status == 2)
            QCOMPARE(rows(page), QStringList{message(176) + "|10.0.0.0|255.0.0.0|10.0.0.1|eth0"});
    }

    // Bound to a device whose data channel holds the routes: the status text, a load, an apply, a
    // restore, the status line's ticks, and a silent device that gives the controls back.
    void againstDevice()
    {
        PeerDevice peer;
        // Firmware from which the device hands its routes out.
        QVERIFY(peer.start(QStringLiteral("3.9.0"), QString()));
        peer.device->setAuthDelegate(new GrantingAuth);
        SimulatedDataChannel channel;
        QVERIFY(channel.start(peer.peer.address()));
        // Set before the page is bound, because binding requests the status text by itself and no
        // button is clicked for it.
        channel.setContent(76, 102, QByteArrayLiteral("default via 10.0.0.1 dev eth0"));
        channel.setContent(76, 101, document(route("add", "10.5.0.0", "255.255.0.0", "10.0.0.1", "wlan0")).toUtf8());
        RoutingTableConfig page;
        FakePrompter boxes;
        page.setPrompter(&boxes);
        page.setDevice(peer.device);
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("lbSubTitle"))->text().startsWith(QStringLiteral(" - ")));
        auto *console = page.findChild<QTextEdit *>(QStringLiteral("teConsoleOutput"));
        QTRY_COMPARE_WITH_TIMEOUT(console->toPlainText(), QStringLiteral("default via 10.0.0.1 dev eth0"), PeerDevice::Timeout);
        QVERIFY(button(page, "btnRefresh")->isEnabled());

        button(page, "btnLoadFromDevice")->click();
        QTRY_COMPARE_WITH_TIMEOUT(rows(page), QStringList{message(103) + "|10.5.0.0|255.255.0.0|10.0.0.1|wlan0"},
                                  PeerDevice::Timeout);
        // The new rows and the release of the buttons are awaited separately. A click on a button
        // that is still disabled does nothing, and the apply below would then never start.
        QTRY_VERIFY_WITH_TIMEOUT(button(page, "btnApply")->isEnabled(), PeerDevice::Timeout);
        // Routes loaded from the device count as unchanged content.
        QVERIFY(!page.askSaveChanges());

        table(page)->item(0, 1)->setText(QStringLiteral("10.6.0.0"));
        button(page, "btnApply")->click();
        // Content written by an upload is kept under sub-operation 100, apart from the 101 content
        // that a load reads.
        QTRY_COMPARE_WITH_TIMEOUT(channel.content(76, 100), page.buildRoutingXml(false).toUtf8(), PeerDevice::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(button(page, "btnApply")->isEnabled(), PeerDevice::Timeout);
        button(page, "btnRestoreDefault")->click();
        QTRY_COMPARE_WITH_TIMEOUT(channel.content(76, 100), (Declaration + QStringLiteral("\n<static/>\n")).toUtf8(),
                                  PeerDevice::Timeout);
        // A restore clears the routes on the device and leaves the row in the page's table.
        QCOMPARE(rows(page).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!page.isRestoringDefault() && button(page, "btnApply")->isEnabled(), PeerDevice::Timeout);

        // Ten ticks clear a status text, -1 never.
        page.setStatusText(QStringLiteral("shown"), false, 10);
        auto *status = page.findChild<QLabel *>(QStringLiteral("lbApplyStatus"));
        // No event loop runs between these calls, so the page's own timer cannot add a tick: nine
        // leave the text and the tenth removes it.
        for (int tick = 0; tick < 9; ++tick)
            page.slot_onTimeout();
        QCOMPARE(status->text(), QStringLiteral("shown"));
        page.slot_onTimeout();
        QCOMPARE(status->text(), QString());
        page.setStatusText(QStringLiteral("kept"), false, -1);
        for (int tick = 0; tick < 20; ++tick)
            page.slot_onTimeout();
        QCOMPARE(status->text(), QStringLiteral("kept"));

        // A device that never answers: the data channel's time-out gives the controls back.
        channel.setSilent(true);
        button(page, "btnRefresh")->click();
        // The controls go off within the click itself, before any answer could arrive, so the wait
        // that follows really observes the time-out.
        QVERIFY(!button(page, "btnRefresh")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(button(page, "btnRefresh")->isEnabled(), PeerDevice::Timeout);
        QCOMPARE(console->toPlainText(), message(166));
        // Drops boxes from earlier steps, so the comparison below sees just the warning of the
        // failed restore.
        boxes.shown.clear();
        button(page, "btnRestoreDefault")->click();
        QVERIFY(page.isRestoringDefault());
        // The restoring state has to end on a time-out too, or the page would stay locked in it.
        QTRY_VERIFY_WITH_TIMEOUT(!page.isRestoringDefault(), PeerDevice::Timeout);
        QCOMPARE(boxes.shown, QStringList{"warning|Zelo Fleet Console|" + message(168)});
        QVERIFY(button(page, "btnRestoreDefault")->isEnabled());

        // close is a signal of the page here, not the QWidget slot of the same name.
        QSignalSpy closed(&page, &RoutingTableConfig::close);
        button(page, "btnBack")->click();
        QCOMPARE(closed.count(), 1);
        // Going back also unbinds the page from the device.
        QCOMPARE(page.device(), nullptr);
    }
};

QTEST_MAIN(tst_RoutingTableConfig)
#include "tst_routingtableconfig.moc"
