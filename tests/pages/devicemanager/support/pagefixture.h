#pragma once

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/mysetting.h"
#include "device/device.h"
#include "device/support/socketthreadsettle.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "devicemanager/xmldevicemanager.h"
#include "transport/socket/socketmanager.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/groupitemui.h"
#include "support/peertiming.h"
#include "support/workerthreadlog.h"
#include "widgets/mytablewidget.h"

// A sub-page of a later library as the page sees it: it says when it is done.
class StandInPage final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    void myClose(QString name, bool isOK);
    // What the home-screen page, made for each opening, says when it goes.
    void sig_aboutToClose();
};

// The routing table page says it is done with close(name, isOK).
class StandInRoutingPage final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    void close(QString name, bool isOK);
};

// The device manager's sub-pages stay closed: a test that opens a page over the manager makes
// the page itself.
class ClosedSubPages final : public DMSubPageProvider
{
public:
    QWidget *createSubPage(int, QWidget *) override { return nullptr; }
    bool prepareSubPage(int, QWidget *, Device *) override { return false; }
};

// One device record of the database a test starts the page with.
struct StoredDevice
{
    QString ip;
    QString id;
    QString name;
    QString group;
    QString hub;
    QString description;
};

// The page over a database file written by the test into its own public folder: the real chain
// loads it, and the fixture tells when the page has shown it and which devices the check-alive
// routine has found down. Routine periods are short so a device's state follows within a second
// (tests/support/peertiming.h).
class PageFixture
{
public:
    static constexpr int Timeout = 15000;
    // Short, and apart, so a test can tell which of the two a load chose.
    static constexpr int ReadyFirstMs = 50;
    static constexpr int ReadyLaterMs = 10;

    static void shortenRoutines()
    {
        ::quietWorkerThreads();
        PeerTiming::shortenRoutines();
    }

    // What a test class of the page does around all its functions: short routines, quiet worker
    // threads, its stand-in sub-pages; and at the end the socket threads settled.
    static void setUpSuite(DMSubPageProvider *provider)
    {
        shortenRoutines();
        DMSubPageProvider::setInstance(provider);
        // The program waits for connections to settle before ui_ready; tests need not.
        DM::setReadyDelays(ReadyFirstMs, ReadyLaterMs);
    }
    static bool tearDownSuite()
    {
        DMSubPageProvider::setInstance(nullptr);
        return settleSocketThreads();
    }

    static QString databasePath() { return XmlDeviceManager::publicPath(); }

    static bool writeDatabase(const QStringList &groups, const QStringList &hubs, const QList<StoredDevice> &devices)
    {
        QDir().mkpath(QFileInfo(databasePath()).absolutePath());
        QSaveFile file(databasePath());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The reader takes the declaration the program itself writes.
        file.write("<?xml version='1.0' encoding='UTF-8'?>\n");
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartElement(QStringLiteral("ZeloDesk_DB"));
        xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
        xml.writeStartElement(QStringLiteral("Groups"));
        for (const QString &group : groups) {
            xml.writeEmptyElement(QStringLiteral("Group"));
            xml.writeAttribute(QStringLiteral("Name"), group);
            xml.writeAttribute(QStringLiteral("Description"), QString());
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Devices"));
        int entry = 0;
        for (const StoredDevice &device : devices) {
            xml.writeEmptyElement(QStringLiteral("Device"));
            xml.writeAttribute(QStringLiteral("ID"), device.id);
            xml.writeAttribute(QStringLiteral("Description"), device.description);
            xml.writeAttribute(QStringLiteral("IP"), device.ip);
            xml.writeAttribute(QStringLiteral("Group"), device.group);
            if (!device.hub.isEmpty())
                xml.writeAttribute(QStringLiteral("ZpLiveHub"), device.hub);
            xml.writeAttribute(QStringLiteral("DeviceName"), device.name);
            xml.writeAttribute(QStringLiteral("EntryID"), QStringLiteral("e%1").arg(++entry));
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("ZpLiveHubs"));
        int hubId = 0;
        for (const QString &hub : hubs) {
            xml.writeEmptyElement(QStringLiteral("ZpLiveHub"));
            xml.writeAttribute(QStringLiteral("Name"), hub);
            xml.writeAttribute(QStringLiteral("Description"), QString());
            xml.writeAttribute(QStringLiteral("ID"), QString::number(++hubId));
            xml.writeAttribute(QStringLiteral("Moderator"), QString());
            xml.writeAttribute(QStringLiteral("Source"), QString());
        }
        xml.writeEndElement();
        xml.writeEndElement();
        return file.commit();
    }

    // The device records of the saved database file, whatever its scrambling.
    static QList<Device::DeviceInfo *> savedDevices()
    {
        QFile file(databasePath());
        QList<Device::DeviceInfo *> devices;
        if (!file.open(QIODevice::ReadOnly))
            return devices;
        XmlDeviceManager reader;
        reader.parseXmlData(file.readAll(), &devices, nullptr);
        return devices;
    }

    // One value of the only device of the saved file; empty while the file holds no such device.
    static QString savedValue(int index)
    {
        const QList<Device::DeviceInfo *> records = savedDevices();
        const QString value = records.size() == 1 ? records.constFirst()->value(index) : QString();
        qDeleteAll(records);
        return value;
    }

    ~PageFixture() { close(); }

    // Makes the page and waits until it has loaded the file and its flat table shows count rows.
    bool open(int count)
    {
        // A page left by a failed test goes first: there is one at a time.
        dm.reset();
        down.clear();
        dm = std::make_unique<DM>();
        QObject::connect(dm.get(), &DM::deviceInstalled, dm.get(), [this](Device *device) {
            QObject::connect(device, &Device::g_disconnected, device, [this, device] { down.insert(device); });
            QObject::connect(device, &Device::g_connected, device, [this, device] { down.remove(device); });
        });
        QSignalSpy ready(dm.get(), &DM::ui_ready);
        if (!QTest::qWaitFor([&] { return ready.count() > 0; }, Timeout))
            return false;
        return waitForTable(count);
    }

    // Waits until the table the page shows (the grouped one for a group, else the flat one)
    // has loaded count rows.
    // The page over the devices at addresses, all in group, with the group selected in the
    // grouped table and every device identified, idle and letting settings through.
    bool openGroup(const QList<QHostAddress> &addresses, const QString &group)
    {
        QList<StoredDevice> stored;
        for (const QHostAddress &address : addresses)
            stored.append({address.toString(), {}, address.toString(), group, {}, {}});
        const int count = int(addresses.size());
        if (!writeDatabase({group}, {}, stored) || !open(count))
            return false;
        GroupItemUI *entry = groupEntry(group);
        if (!entry)
            return false;
        entry->click();
        if (!waitForTable(count))
            return false;
        // The first save ends at a time of its own and shows the list again: the rows count once
        // that reload is done as well.
        const bool ready = QTest::qWaitFor(
            [this, count] {
                const GroupedDeviceListUI *table = dm->groupedTable();
                const QList<Device *> devices = table->visibleDevices();
                return !dm->isSaving() && !dm->isListRefreshPending() && !table->isLoading()
                    && table->table()->rowCount() == count
                    && devices.size() == count && std::all_of(devices.cbegin(), devices.cend(), [](const Device *d) {
                    return d->isTypeVersionKnown() && d->waitActionState() == Device::e_NoWait
                        && d->isPasswordAccessGranted();
                });
            },
            Timeout);
        // What the devices told on the way is saved, and the saved list shown again: its rows are
        // in the table, each bound to its device, before the test acts on them.
        return ready && waitForTable(count);
    }

    bool waitForTable(int count)
    {
        const auto loaded = [count](const auto *table) {
            return !table->isLoading() && table->loadedCount() == count && table->table()->rowCount() == count;
        };
        return QTest::qWaitFor(
            [&] {
                const bool grouped = !dm->isHubMode() && dm->currentSelection() >= 0;
                return grouped ? loaded(dm->groupedTable()) : loaded(dm->flatTable());
            },
            Timeout);
    }

    // Every listed device has been found down once, so no first down is still on its way.
    bool waitAllDown()
    {
        return QTest::qWaitFor([&] { return down.size() == dm->deviceList().size(); }, Timeout);
    }

    void close()
    {
        dm.reset();
        down.clear();
        // The next page starts from the default view of the group list: the stored selection
        // would otherwise choose what its table shows.
        MySetting::getInstance()->set(QStringLiteral("GroupListSettings"), QString());
        MySetting::getInstance()->set(QStringLiteral("RemoteGroupListSettings"), QString());
        // The devices' sockets go on the socket threads; the next page's load would wait for them.
        (void)QTest::qWaitFor([] { return SocketManagerUV::SocketManager::instance()->inUseSocketCount() == 0; }, Timeout);
        QFile::remove(databasePath());
    }

    // A page of its own over the backend the caller has set up; it goes before the backend's
    // settings do, and takes the fixture's database with it. Null when it never got ready.
    using OwnedPage = std::unique_ptr<DM, std::function<void(DM *)>>;
    OwnedPage openOverBackend(WindowPrompter *prompter)
    {
        close();
        OwnedPage page(new DM, [this](DM *dm) {
            delete dm;
            close();
        });
        page->setPrompter(prompter);
        QSignalSpy ready(page.get(), &DM::ui_ready);
        if (!QTest::qWaitFor([&] { return ready.count() > 0; }, Timeout))
            page.reset();
        return page;
    }

    Device *deviceById(const QString &id) const
    {
        for (Device *device : dm->deviceList()) {
            if (device->getInfo(Device::DeviceInfo::e_Device_ID) == id)
                return device;
        }
        return nullptr;
    }

    // The group list has placed its entries and gaps, and no relayout waits.
    bool waitForGroupFill() const
    {
        return QTest::qWaitFor([this] { return !dm->isGroupFillRunning() && !dm->isGroupListRelayoutPending(); }, Timeout);
    }

    // The group list's entry named name; null when there is none.
    GroupItemUI *groupEntry(const QString &name) const
    {
        for (GroupItemUI *item : dm->groupItems()) {
            if (item->name() == name)
                return item;
        }
        return nullptr;
    }

    QStringList currentIds() const
    {
        QStringList ids;
        for (const Device *device : *dm->currentDevices())
            ids.append(device->getInfo(Device::DeviceInfo::e_Device_ID));
        return ids;
    }

    std::unique_ptr<DM> dm;
    QSet<Device *> down;
};
