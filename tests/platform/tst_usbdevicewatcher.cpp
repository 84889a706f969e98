#include "platform/usbdevicewatcher.h"

#include <QTest>

// The system's watcher on whatever this machine has: no USB device is needed, only that the
// udev handles are made, read and released cleanly (the sanitizers watch the releases).
class tst_UsbDeviceWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enumeratesAndStartsOnThisMachine()
    {
        std::unique_ptr<Platform::UsbDeviceWatcher> watcher = Platform::systemUsbDeviceWatcher();
        const QList<Platform::UsbDeviceNotice> present = watcher->presentHidDevices();
        for (const Platform::UsbDeviceNotice &notice : present) {
            QCOMPARE(notice.subsystem, QStringLiteral("hid"));
            QCOMPARE(notice.action, Platform::UsbDeviceNotice::e_Arrived);
            QVERIFY(!notice.sysName.isEmpty());
        }
        int delivered = 0;
        const bool started = watcher->start({[](void *context, const Platform::UsbDeviceNotice &) {
            ++*static_cast<int *>(context);
        }, &delivered});
        // A second start keeps the first one.
        QCOMPARE(watcher->start({}), started);
        QCOMPARE(delivered, 0);
    }
};

QTEST_GUILESS_MAIN(tst_UsbDeviceWatcher)
#include "tst_usbdevicewatcher.moc"
