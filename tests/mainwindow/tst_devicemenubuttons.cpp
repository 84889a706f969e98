/*
 * Checks the entries, texts and icons of three menu buttons as their flags change. A test sets
 * flags on a fresh button, then reads the entries back from the button's layout through ids() and
 * item(), and compares icons as rendered images through picture(). Two tests also change flags
 * from a MenuProbe callback while popupmenu() is showing the menu, to see what happens to an open
 * popup.
 */
#include "widgets/support/menuprobe.h"

#include "core/messages.h"
#include "mainwindow/devicemenubuttons.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Gives the entry ids in layout order. A null layout or one of another type fails the cast and
// gives an empty list, just like a layout without entries.
QStringList ids(const ListMenuButton &button)
{
    QStringList result;
    if (auto *list = dynamic_cast<const SimpleLayout *>(button.layout))
        for (const SimpleLayout::Item &item : list->items)
            result.append(item.id);
    return result;
}

// The result points into the layout's own list, so use it at once and fetch it again after a flag
// changes. An unknown id gives nullptr, which is why the tests compare ids() before they
// dereference a result.
const SimpleLayout::Item *item(const ListMenuButton &button, const QString &id)
{
    if (auto *list = dynamic_cast<const SimpleLayout *>(button.layout))
        for (const SimpleLayout::Item &entry : list->items)
            if (entry.id == id)
                return &entry;
    return nullptr;
}

// QIcon has no equality operator, so two icons are compared by the pixels they render at one fixed
// size.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Expected on a button while its warning is set; kDiscovery is expected once it is cleared.
const QString kWarning = QStringLiteral(":/icons/icons/warning.png");
const QString kDiscovery = QStringLiteral(":/icons/icons/Device-Discovery.png");

} // namespace

class tst_DeviceMenuButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The entries follow the flags in the fixed order whatever order the flags were set in.
    void deviceMenuEntries_data()
    {
        QTest::addColumn<bool>("importOn");
        QTest::addColumn<bool>("exportOn");
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<QStringList>("expected");
        const QString add = QStringLiteral("add"), discover = QStringLiteral("discover"),
                      import = QStringLiteral("import"), exportId = QStringLiteral("export"),
                      merge = QStringLiteral("discardDuplicateDevices"), gen = QStringLiteral("genConfigFile");
        // With all flags off three entries remain. Each flag adds one, so "all" has six, with the
        // optional ones between discover and genConfigFile.
        QTest::newRow("fresh") << false << false << false << QStringList{add, discover, gen};
        QTest::newRow("export only") << false << true << false << QStringList{add, discover, exportId, gen};
        QTest::newRow("duplicates only") << false << false << true << QStringList{add, discover, merge, gen};
        QTest::newRow("all") << true << true << true << QStringList{add, discover, import, exportId, merge, gen};
    }
    void deviceMenuEntries()
    {
        QFETCH(bool, importOn);
        QFETCH(bool, exportOn);
        QFETCH(bool, duplicates);
        QFETCH(QStringList, expected);

        DeviceMenuButton button;
        button.setDuplicateWarning(duplicates); // before the list flags: order must not matter
        button.setDeviceListMenuEnabled(importOn, exportOn);
        // QCOMPARE leaves the function on a mismatch, so the item() calls below run only when the
        // expected entries exist.
        QCOMPARE(ids(button), expected);
        QCOMPARE(item(button, QStringLiteral("add"))->text, QStringLiteral("New"));
        QCOMPARE(item(button, QStringLiteral("genConfigFile"))->text, QStringLiteral("Generate Configuration File"));
        // Without the flag the entry is absent and item() would return nullptr.
        if (importOn)
            QCOMPARE(item(button, QStringLiteral("import"))->text, Messages::getInstance()->get(287));
        if (duplicates)
            QCOMPARE(item(button, QStringLiteral("discardDuplicateDevices"))->text, Messages::getInstance()->get(224));
        // The plain cast holds here because ids() has just found entries, which it can do only in
        // a SimpleLayout.
        for (const SimpleLayout::Item &entry : static_cast<const SimpleLayout *>(button.layout)->items)
            QVERIFY2(!entry.icon.isNull(), qPrintable(entry.id));
    }

    // The warning switches the button's picture and only the merge entry.
    void duplicateWarningSwitchesIcon()
    {
        DeviceMenuButton button;
        button.setDeviceListMenuEnabled(true, true);
        button.setDuplicateWarning(true);
        QCOMPARE(picture(button.icon()), picture(QIcon(kWarning)));
        // Three fixed entries plus import, export and merge; clearing the warning below must bring
        // this to five and leave import and export alone.
        QCOMPARE(ids(button).size(), 6);
        button.setDuplicateWarning(false);
        QCOMPARE(picture(button.icon()), picture(QIcon(kDiscovery)));
        QVERIFY(!ids(button).contains(QStringLiteral("discardDuplicateDevices")));
        QCOMPARE(ids(button).size(), 5);
    }

    // Setting what is stored already leaves an open menu open; a real change closes it.
    void unchangedFlagsKeepMenuOpen()
    {
        DeviceMenuButton button;
        // Both start at the value that fails the checks below, so the test can't pass if the
        // callback does not run.
        bool openAfterSame = false, openAfterChange = true;
        // The probe must exist before popupmenu() is called. A failed QVERIFY in the callback
        // leaves only the lambda, so the results are kept in variables and checked after the
        // popup.
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            button.setDeviceListMenuEnabled(false, false);
            button.setDuplicateWarning(false);
            openAfterSame = menu->isVisible();
            // Only the import flag differs from what is stored, and that one change must close the
            // menu.
            button.setDeviceListMenuEnabled(true, false);
            openAfterChange = menu->isVisible();
        });
        button.popupmenu();
        QVERIFY(openAfterSame);
        QVERIFY(!openAfterChange);
        QVERIFY(!probe.timedOut);
    }

    // Enabled exactly while it has entries; each entry's text ends with "...".
    void maintenanceEnabledWithEntries_data()
    {
        QTest::addColumn<bool>("importOn");
        QTest::addColumn<bool>("exportOn");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("export only") << false << true << QStringList{QStringLiteral("export")};
        QTest::newRow("both") << true << true << QStringList{QStringLiteral("import"), QStringLiteral("export")};
        QTest::newRow("none again") << false << false << QStringList();
    }
    void maintenanceEnabledWithEntries()
    {
        QFETCH(bool, importOn);
        QFETCH(bool, exportOn);
        QFETCH(QStringList, expected);

        DeviceListMaintenanceMenuButton button;
        QVERIFY(!button.isEnabled());
        // Starts each row from a button that has an import entry. "none again" then has to remove
        // it and disable the button, and "export only" has to swap it for export.
        button.setMenuEnabled(true, false);
        button.setMenuEnabled(importOn, exportOn);
        QCOMPARE(ids(button), expected);
        QCOMPARE(button.isEnabled(), !expected.isEmpty());
        if (exportOn)
            QCOMPARE(item(button, QStringLiteral("export"))->text, Messages::getInstance()->get(265) + QStringLiteral("..."));
    }

    // The merge entry is always there; the warning only changes icons. Set while the menu is
    // open, it closes the menu and applies once the popup has ended.
    void discoveryAppliesWarningAfterPopup()
    {
        DeviceDiscoveryMenuButton button;
        const QStringList fixed{QStringLiteral("discover"), QStringLiteral("genConfigFile"),
                                QStringLiteral("discardDuplicateDevices")};
        QCOMPARE(ids(button), fixed);
        // No icon on the merge entry is the state without a warning; it is checked again during
        // the popup and after the warning is cleared.
        QVERIFY(item(button, QStringLiteral("discardDuplicateDevices"))->icon.isNull());

        bool closed = false;
        MenuProbe probe([&](QMenu *menu) {
            QVERIFY(menu);
            button.setWarning(true);
            closed = !menu->isVisible();
            // The menu is already closed here but the callback is still running, so the entry must
            // not have its new icon yet.
            QVERIFY(item(button, QStringLiteral("discardDuplicateDevices"))->icon.isNull());
        });
        button.popupmenu();
        QVERIFY(closed);
        QCOMPARE(ids(button), fixed);
        QCOMPARE(picture(button.icon()), picture(QIcon(kWarning)));
        QCOMPARE(picture(item(button, QStringLiteral("discardDuplicateDevices"))->icon), picture(QIcon(kWarning)));

        // With no popup open the change applies within the call, so the checks follow directly.
        button.setWarning(false);
        QCOMPARE(ids(button), fixed);
        QCOMPARE(picture(button.icon()), picture(QIcon(kDiscovery)));
        QVERIFY(item(button, QStringLiteral("discardDuplicateDevices"))->icon.isNull());
    }
};

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included after the class.
QTEST_MAIN(tst_DeviceMenuButtons)
#include "tst_devicemenubuttons.moc"
