/*
 * Checks how USB device names and notices become the records a window hands to its listener. The
 * first tests feed strings and notices straight to the parsing functions and compare the resulting
 * fields. The later ones give a CustomWindow a fake watcher, activate the window so that it starts
 * the watcher, and then send notices through the listener the window registered. Delivery is
 * synchronous, so results are checked right after a notice is sent.
 */
#include "mainwindow/support/quiettoolbar.h"

#include "mainwindow/customwindow.h"
#include "mainwindow/hiddeviceevent.h"
#include "mainwindow/usbreadernotifier.h"
#include "platform/usbdevicewatcher.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

// Lets QTest::addColumn and QFETCH carry a notice as a column. It stands outside any namespace, as
// the macro requires, and therefore names the type in full.
Q_DECLARE_METATYPE(Platform::UsbDeviceNotice)

namespace {

using Platform::UsbDeviceNotice;

constexpr char kBraces[] = "{4d1e55b2-f16f-11cf-88cb-001111000030}";

// A device source driven by the test: what is present, and notices sent on demand.
class FakeWatcher final : public Platform::UsbDeviceWatcher
{
public:
    // Counts the attempt before answering, so a refused start is counted too. The listener is kept
    // in either case.
    bool start(const Listener &listener) override
    {
        ++starts;
        this->listener = listener;
        return startable;
    }
    QList<UsbDeviceNotice> presentHidDevices() override
    {
        ++enumerations;
        return present;
    }

    // Calls the listener directly, without an event loop; whatever the window does with the notice
    // is finished when this returns.
    void send(const UsbDeviceNotice &notice) const
    {
        if (listener.function)
            listener.function(listener.context, notice);
    }

    Listener listener;
    QList<UsbDeviceNotice> present;
    bool startable = true;
    int starts = 0;
    int enumerations = 0;
};

// Arrival and removal carry the same names here, so any field missing from a removal record was
// left out by the code under test and not by the notice.
UsbDeviceNotice hidNotice(UsbDeviceNotice::Action action, bool keyboard)
{
    UsbDeviceNotice notice;
    notice.action = action;
    notice.subsystem = QStringLiteral("hid");
    notice.sysName = QStringLiteral("0003:1234:ABCD.0007");
    notice.hidId = QStringLiteral("0003:00001234:0000ABCD");
    notice.hidName = QStringLiteral("Acme Card Reader");
    notice.keyboard = keyboard;
    return notice;
}

// The product is written in lower case while the expected record has ABCD, so the row built from
// it also covers the change to upper case. The third part, 100, appears nowhere in that record.
UsbDeviceNotice usbNotice()
{
    UsbDeviceNotice notice;
    notice.subsystem = QStringLiteral("usb");
    notice.sysName = QStringLiteral("1-2");
    notice.usbProduct = QStringLiteral("1234/abcd/100");
    return notice;
}

// What the window's listener was handed, copied during the call.
struct Heard
{
    QList<HID_DEVICE_EVENT> events;

    // Static so that it fits a plain function pointer, with the object passed as context. The
    // event is copied because the checks read it after the call has returned.
    static void record(void *context, const HID_DEVICE_EVENT *event)
    {
        static_cast<Heard *>(context)->events.append(*event);
    }
};

// Sends the event straight to the window, so the test neither shows it nor depends on a window
// manager giving it focus.
void activate(QWidget *window)
{
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

class tst_UsbReaderNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesInterfaceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("enumerator");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QStringList>("subPaths");

        const QString braces = QString::fromLatin1(kBraces);
        QTest::newRow("HID interface")
            << QStringLiteral("\\\\?\\HID#VID_1234&PID_ABCD#7&1a2b&0&12#") + braces
            << "HID\\VID_1234&PID_ABCD\\7&1a2b&0&12" << "HID" << "1234" << "ABCD" << braces << QStringList{};
        QTest::newRow("the same device as a USB device")
            << QStringLiteral("\\\\?\\USB#VID_1234&PID_ABCD#5&2c&0&3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}")
            << "USB\\VID_1234&PID_ABCD\\5&2c&0&3" << "USB" << "1234" << "ABCD"
            << "{a5dcbf10-6530-11d2-901f-00c04fb951ed}" << QStringList{};
        QTest::newRow("sub paths after a backslash")
            << QStringLiteral("\\\\?\\HID#VID_1&PID_2#x#{g}\\kbd\\\\")
            << "HID\\VID_1&PID_2\\x" << "HID" << "1" << "2" << "{g}" << QStringList{"kbd", "", ""};
        // With nothing to split at, HID serves as path, enumerator and guid alike.
        QTest::newRow("no hash: all of it is path and guid")
            << QStringLiteral("\\\\?\\HID") << "HID" << "HID" << "" << "" << "HID" << QStringList{};
        QTest::newRow("no name") << QString() << "" << "" << "" << "" << "" << QStringList{};
    }

    void parsesInterfaceNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, enumerator);
        QFETCH(QString, vid);
        QFETCH(QString, pid);
        QFETCH(QString, guid);
        QFETCH(QStringList, subPaths);

        const DBCC_NAME record = _extractDBCC_NAME(name);
        QCOMPARE(record.dbcc_name, name);
        QCOMPARE(record.device_instance_path, path);
        QCOMPARE(record.enumerator, enumerator);
        QCOMPARE(record.vid, vid);
        QCOMPARE(record.pid, pid);
        QCOMPARE(record.guid, guid);
        QCOMPARE(record.sub_paths, subPaths);
    }

    // A path is split at backslashes into enumerator, product code and the rest; the vid and pid
    // come from the items of the product code, which are separated by &.
    void parsesInstancePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("enumerator");
        QTest::addColumn<QString>("productCode");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("pid");

        QTest::newRow("full path") << "HID\\VID_1234&PID_ABCD\\7&1a2b" << "HID" << "VID_1234&PID_ABCD" << "1234"
                                   << "ABCD";
        QTest::newRow("no second component") << "HID" << "HID" << "" << "" << "";
        // One item alone yields no vid, although it has the right prefix; the product code itself
        // is still reported.
        QTest::newRow("a product code of one item") << "HID\\VID_1234\\x" << "HID" << "VID_1234" << "" << "";
        QTest::newRow("ids are case-sensitive") << "HID\\vid_1234&pid_ABCD" << "HID" << "vid_1234&pid_ABCD" << ""
                                               << "";
        // Items are taken from left to right: VID_1 sets vid to 1, PID_2 sets pid to 2, MI_00
        // changes neither, and VID_3 replaces the vid with 3.
        QTest::newRow("a later item overrides")
            << "USB\\VID_1&PID_2&MI_00&VID_3" << "USB" << "VID_1&PID_2&MI_00&VID_3" << "3" << "2";
    }

    void parsesInstancePaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, enumerator);
        QFETCH(QString, productCode);
        QFETCH(QString, vid);
        QFETCH(QString, pid);

        const DEVICE_INSTANCE_PATH_DATA data = extractDEVICE_INSTANCE_PATH_DATA(path);
        QCOMPARE(data.enumerator, enumerator);
        QCOMPARE(data.product_code, productCode);
        QCOMPARE(data.vid, vid);
        QCOMPARE(data.pid, pid);
    }

    // The system's names become the path and record a reader page knows from other systems.
    void buildsRecordsFromNotices_data()
    {
        QTest::addColumn<UsbDeviceNotice>("notice");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("deviceClass");

        // The keyboard flag decides both texts: when set, description and class are Keyboard and
        // the device's own name is not used as description; when clear, the description is that
        // name and the class is HIDClass.
        QTest::newRow("keyboard reader") << hidNotice(UsbDeviceNotice::e_Arrived, true)
                                         << "HID\\VID_1234&PID_ABCD\\0003:1234:ABCD.0007" << "1234" << "ABCD"
                                         << "Keyboard" << "Keyboard";
        QTest::newRow("other HID device") << hidNotice(UsbDeviceNotice::e_Arrived, false)
                                          << "HID\\VID_1234&PID_ABCD\\0003:1234:ABCD.0007" << "1234" << "ABCD"
                                          << "Acme Card Reader" << "HIDClass";
        // The ids arrive with varying numbers of leading zeros. 0000004D becomes 004D and 00000C2,
        // one digit shorter, becomes 00C2, so the path has the same form whatever the width of the
        // input.
        UsbDeviceNotice shortIds = hidNotice(UsbDeviceNotice::e_Arrived, true);
        shortIds.hidId = QStringLiteral("0003:0000004D:00000C2");
        QTest::newRow("ids padded to four digits") << shortIds << "HID\\VID_004D&PID_00C2\\0003:1234:ABCD.0007"
                                                   << "004D" << "00C2" << "Keyboard" << "Keyboard";
        // When the ids cannot be read, the whole middle component disappears from the path instead
        // of staying as an empty VID_&PID_ part, and vid and pid are empty.
        UsbDeviceNotice noIds = hidNotice(UsbDeviceNotice::e_Arrived, false);
        noIds.hidId = QStringLiteral("garbage");
        QTest::newRow("unreadable ids leave them out") << noIds << "HID\\0003:1234:ABCD.0007" << "" << ""
                                                       << "Acme Card Reader" << "HIDClass";
        // A USB device takes its ids from usbProduct and its last path component from sysName,
        // 1-2; its description stays empty.
        QTest::newRow("whole USB device") << usbNotice() << "USB\\VID_1234&PID_ABCD\\1-2" << "1234" << "ABCD" << ""
                                          << "USB";
    }

    void buildsRecordsFromNotices()
    {
        QFETCH(UsbDeviceNotice, notice);
        QFETCH(QString, path);
        QFETCH(QString, vid);
        QFETCH(QString, pid);
        QFETCH(QString, description);
        QFETCH(QString, deviceClass);

        const HID_DEVICE_EVENT record = UsbReaderNotifier::recordOf(notice);
        QCOMPARE(record.device_instance_path, path);
        QCOMPARE(record.vid, vid);
        QCOMPARE(record.pid, pid);
        QCOMPARE(record.description, description);
        QCOMPARE(record.deviceClass, deviceClass);
    }

    // Through the window: HID arrivals and removals reach the listener, whole USB devices do not,
    // and nothing is called without a listener.
    void windowHandsHidRecordsToItsListener()
    {
        CustomWindow window(nullptr, quiet());
        // The window takes ownership of the watcher, so the test keeps a raw pointer for sending
        // notices and reading the counters. It is valid while the window holds the watcher.
        auto owned = std::make_unique<FakeWatcher>();
        FakeWatcher *watcher = owned.get();
        watcher->present = {hidNotice(UsbDeviceNotice::e_Arrived, true)};
        window.setUsbDeviceWatcher(std::move(owned));

        // Handing over the watcher starts nothing. The first activation starts it and lists the
        // devices once; the second must do neither again, or the counts below would be 2.
        QCOMPARE(watcher->starts, 0);
        activate(&window);
        activate(&window);
        QCOMPARE(watcher->enumerations, 1);
        QCOMPARE(watcher->starts, 1);

        // No listener yet: nothing to call, nothing breaks.
        watcher->send(hidNotice(UsbDeviceNotice::e_Arrived, true));

        Heard heard;
        window.hidEventCallback = &Heard::record;
        window.hidEventContext = &heard;
        // The subsystem decides: a usb notice is dropped although a record could be built from it.
        watcher->send(usbNotice());
        QVERIFY(heard.events.isEmpty());

        watcher->send(hidNotice(UsbDeviceNotice::e_Arrived, true));
        watcher->send(hidNotice(UsbDeviceNotice::e_Removed, true));
        QCOMPARE(heard.events.size(), 2);
        // References into the list, so no further event may be appended while they are in use.
        const HID_DEVICE_EVENT &arrival = heard.events.at(0);
        QCOMPARE(arrival.event, 0);
        QCOMPARE(arrival.enumerator, QStringLiteral("HID"));
        QCOMPARE(arrival.vid, QStringLiteral("1234"));
        QCOMPARE(arrival.pid, QStringLiteral("ABCD"));
        QCOMPARE(arrival.friendlyName, QStringLiteral("Acme Card Reader"));
        QCOMPARE(arrival.deviceClass, QStringLiteral("Keyboard"));
        const HID_DEVICE_EVENT &removal = heard.events.at(1);
        QCOMPARE(removal.event, 1);
        // The path is the same as on arrival, which lets a listener match the removal to the
        // device it already knows.
        QCOMPARE(removal.device_instance_path, arrival.device_instance_path);
        QCOMPARE(removal.vid, QStringLiteral("1234"));
        // The notice did carry a name, yet a removal record leaves the descriptive texts empty;
        // the path and the ids remain.
        QVERIFY(removal.friendlyName.isEmpty() && removal.description.isEmpty() && removal.deviceClass.isEmpty());

        // Clearing the function is enough to stop delivery, even with the context still set.
        window.hidEventCallback = nullptr;
        watcher->send(hidNotice(UsbDeviceNotice::e_Arrived, true));
        QCOMPARE(heard.events.size(), 2);
    }

    // A system without a device monitor is tried once and leaves the window as it is.
    void watcherThatCannotStartIsTriedOnce()
    {
        CustomWindow window(nullptr, quiet());
        auto owned = std::make_unique<FakeWatcher>();
        FakeWatcher *watcher = owned.get();
        // Set before the first activation, since that is when start() is called and refuses.
        watcher->startable = false;
        window.setUsbDeviceWatcher(std::move(owned));
        activate(&window);
        activate(&window);
        // The failed attempt is remembered: the second activation does not call start() again.
        QCOMPARE(watcher->starts, 1);
        QVERIFY(window.isEnabled());
    }
};

QTEST_MAIN(tst_UsbReaderNotifier)
#include "tst_usbreadernotifier.moc"
