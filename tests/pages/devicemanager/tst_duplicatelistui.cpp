// The merge dialog's choice of the record to keep in each duplicate set, over real device records.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <vector>

#include "core/messages.h"
#include "device/device.h"
#include "pages/devicemanager/duplicatelistui.h"

namespace {

using Info = Device::DeviceInfo;
using Sets = DuplicateListUI::DuplicateSets;
// Upper limit in milliseconds for the dialog to finish loading.
constexpr int Timeout = 5000;

} // namespace

// Keeps the device records alive for the length of one test function, because the dialog is handed
// raw pointers to them. The helpers build records and turn table cells into plain strings, so that
// order, choice and enabled state can be compared in one step.
class tst_DuplicateListUI : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<Device>> _devices;

    // Every record gets the same ID and name, and only address, groups and online state vary,
    // which makes any two of them duplicates. The returned pointer stays valid until cleanup():
    // when the vector grows it moves the unique_ptrs, not the devices they own.
    Device *record(const QString &ip, const QString &groups, bool online = false)
    {
        auto device = std::make_unique<Device>(nullptr, new Device::DefaultDeviceInfo);
        device->info()->setValue(Info::e_Device_IP, ip);
        device->info()->setValue(Info::e_Device_ID, QStringLiteral("ZB-77"));
        device->info()->setValue(Info::e_Device_Name, QStringLiteral("Hall"));
        device->info()->setValue(Info::e_Device_Group, groups);
        device->info()->commit();
        device->setInfoFlag(Info::e_Device_Online, online);
        _devices.push_back(std::move(device));
        return _devices.back().get();
    }

    static Sets::mapped_type list(const QList<Device *> &devices)
    {
        return Sets::mapped_type::create(devices);
    }

    // Walks the cell's direct children in their stored order and skips anything that is neither a
    // label nor a radio button, such as a layout. A label gives its text; a checked, disabled
    // button reading Lab gives "(x) Lab [off]".
    static QStringList texts(QWidget *cell)
    {
        QStringList seen;
        for (const QObject *child : cell->children()) {
            if (const auto *label = qobject_cast<const QLabel *>(child))
                seen << label->text();
            else if (const auto *button = qobject_cast<const QRadioButton *>(child))
                seen << QStringLiteral("%1%2%3")
                            .arg(button->isChecked() ? QStringLiteral("(x) ") : QStringLiteral("( ) "),
                                 button->text(), button->isEnabled() ? QString() : QStringLiteral(" [off]"));
        }
        return seen;
    }

    static void waitLoaded(DuplicateListUI &dialog)
    {
        // The retry macro keeps processing events while it waits, which lets the loading go on;
        // the buttons are checked only once it has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), Timeout);
        auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("btnApply"));
        QVERIFY(apply->isEnabled());
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->isEnabled());
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, when the dialog local to that
    // test is already destroyed, so no dialog outlives its records.
    void cleanup() { _devices.clear(); }

    // Conflict sets come first with their online records on top and preselected; a set whose
    // records agree follows with only its first record, greyed; a record without groups says so.
    void listsSetsAndBuildsTheChoice()
    {
        Device *a1 = record(QStringLiteral("127.0.49.1"), QStringLiteral("Lab"));
        Device *a2 = record(QStringLiteral("127.0.49.2"), QStringLiteral("Hall | Lab"), true);
        Device *a3 = record(QStringLiteral("127.0.49.3"), QString(), true);
        Device *b1 = record(QStringLiteral("127.0.49.4"), QStringLiteral("Lab"));
        Device *b2 = record(QStringLiteral("127.0.49.5"), QStringLiteral("Lab"));

        DuplicateListUI dialog;
        // Set 7 differs in groups and goes in as a conflict; both records of set 3 have the group
        // Lab and go in as agreeing. The keys are arbitrary here but are used again below to look
        // up the results.
        dialog.setDuplicates({{7u, list({a1, a2, a3})}}, {{3u, list({b1, b2})}});
        auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("btnApply"));
        // Checked before any event is processed: Apply must stay off until loading has ended.
        QVERIFY(!apply->isEnabled());
        waitLoaded(dialog);
        QCOMPARE(apply->text(), Messages::getInstance()->get(139));

        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("ZB-77"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Hall"));
        // Given as a1, a2, a3 with a2 and a3 online, the set is shown as a2, a3, a1: online
        // records move up and keep their order among themselves.
        QCOMPARE(texts(table->cellWidget(0, 3)),
                 QStringList({QStringLiteral("127.0.49.2"), QStringLiteral("127.0.49.3"), QStringLiteral("127.0.49.1")}));
        const QString none = QStringLiteral("[%1]").arg(Messages::getInstance()->get(126));
        QCOMPARE(texts(table->cellWidget(0, 4)),
                 QStringList({QStringLiteral("(x) Hall | Lab"), QStringLiteral("( ) ") + none, QStringLiteral("( ) Lab")}));
        QCOMPARE(texts(table->cellWidget(1, 3)), QStringList({QStringLiteral("127.0.49.4"), QStringLiteral("127.0.49.5")}));
        QCOMPARE(texts(table->cellWidget(1, 4)), QStringList({QStringLiteral("(x) Lab [off]")}));

        QCOMPARE(*dialog.keptDevices().value(7u), QList<Device *>({a2}));
        // The discarded list follows the order shown, not the order given, hence a3 before a1.
        QCOMPARE(*dialog.discardedDevices().value(7u), QList<Device *>({a3, a1}));
        QCOMPARE(*dialog.keptDevices().value(3u), QList<Device *>({b1}));
        // An agreeing set reports b1 as kept and nothing as discarded; b2 appears in neither list.
        QVERIFY(dialog.discardedDevices().value(3u)->isEmpty());

        // The user picks the record that was offline.
        auto *third = table->cellWidget(0, 4)->findChild<QRadioButton *>(QStringLiteral("2"));
        // Buttons are named by their position in the shown order, counted from zero, so "2" is a1.
        // The click moves a1 to the kept list and puts a2 back among the discarded, again in shown
        // order.
        QTest::mouseClick(third, Qt::LeftButton);
        QCOMPARE(*dialog.keptDevices().value(7u), QList<Device *>({a1}));
        QCOMPARE(*dialog.discardedDevices().value(7u), QList<Device *>({a2, a3}));
    }

    void applyAcceptsAndCancelRejects_data()
    {
        // Column names must match the QFETCH names in the test; each row runs it once with a fresh
        // dialog.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("apply") << QStringLiteral("btnApply") << int(QDialog::Accepted);
        QTest::newRow("cancel") << QStringLiteral("btnCancel") << int(QDialog::Rejected);
    }

    // With no set at all the buttons come on at the first pass.
    void applyAcceptsAndCancelRejects()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        DuplicateListUI dialog;
        dialog.setDuplicates({}, {});
        waitLoaded(dialog);
        QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->rowCount(), 0);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        // The dialog is shown without exec(), so the click returns here directly and result() can
        // be read at once.
        QCOMPARE(dialog.result(), result);
        QVERIFY(dialog.keptDevices().isEmpty());
    }
};

QTEST_MAIN(tst_DuplicateListUI)
#include "tst_duplicatelistui.moc"
