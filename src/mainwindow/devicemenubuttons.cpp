/*
 * Builds the entries of three drop-down buttons from constant tables: addTable walks a table,
 * skips the entries whose flag is off and hands id, text and icon to the button. Each setter
 * stores its flags first and then clears and refills the list, because addEntries reads the stored
 * fields. The discovery button puts the refill off while its menu is open: the setter closes the
 * menu, and onMenuDestroyed leads back into the setter to finish the work.
 */
#include "mainwindow/devicemenubuttons.h"

#include "mainwindow/toolbarbuttonstyle.h"

#include "core/messages.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// When an entry is present; Always entries ignore the flags.
enum class Shown { Always, Import, Export, Duplicates };

// One menu entry. Text from the message catalogue when message is set, else translated in the
// button's own context; suffix follows the text.
struct Entry
{
    const char *id;
    // 0 means no catalogue message, so message number 0 itself cannot be used in a table; text
    // must then be set.
    int message;
    const char *text;
    const char *icon;
    Shown shown;
    const char *suffix = "";
};

const QString kWarningIcon = QStringLiteral(":/icons/icons/warning.png");
const QString kDiscoveryIcon = QStringLiteral(":/icons/icons/Device-Discovery.png");

// Table order is menu order. The context named in QT_TRANSLATE_NOOP has to match the one
// addEntries passes to addTable, or the lookup finds no translation and the English text shows.
constexpr Entry kDeviceMenu[] = {
    {"add", 0, QT_TRANSLATE_NOOP("DeviceMenuButton", "New"), ":/icons/icons/add_3.png", Shown::Always},
    {"discover", 0, QT_TRANSLATE_NOOP("DeviceMenuButton", "Auto Discover"), ":/icons/icons/search.png", Shown::Always},
    {"import", 287, nullptr, ":/icons/icons/import.png", Shown::Import},
    {"export", 288, nullptr, ":/icons/icons/export.png", Shown::Export},
    {"discardDuplicateDevices", 224, nullptr, ":/icons/icons/warning.png", Shown::Duplicates},
    {"genConfigFile", 0, QT_TRANSLATE_NOOP("DeviceMenuButton", "Generate Configuration File"),
     ":/icons/icons/preferences.png", Shown::Always},
};

constexpr Entry kMaintenanceMenu[] = {
    {"import", 264, nullptr, nullptr, Shown::Import, "..."},
    {"export", 265, nullptr, nullptr, Shown::Export, "..."},
};

// The merge entry's icon is the warning picture only while the warning is on, so it is added
// by hand.
constexpr Entry kDiscoveryMenu[] = {
    {"discover", 0, QT_TRANSLATE_NOOP("DeviceDiscoveryMenuButton", "Discover Devices"), nullptr, Shown::Always},
    {"genConfigFile", 0, QT_TRANSLATE_NOOP("DeviceDiscoveryMenuButton", "Generate Configuration File"), nullptr,
     Shown::Always},
};
constexpr int kMergeDuplicates = 224;

// Everything is off by default, so an empty Flags lets only the Always entries through.
struct Flags
{
    bool importOn = false;
    bool exportOn = false;
    bool duplicates = false;
};

bool isShown(Shown shown, const Flags &flags)
{
    switch (shown) {
    case Shown::Always:
        return true;
    case Shown::Import:
        return flags.importOn;
    case Shown::Export:
        return flags.exportOn;
    case Shown::Duplicates:
        return flags.duplicates;
    }
    // Reached only by a value outside the enumeration; such an entry stays hidden.
    return false;
}

template <std::size_t N>
void addTable(ListMenuButton *button, const char *context, const Entry (&table)[N], const Flags &flags)
{
    for (const Entry &entry : table) {
        if (!isShown(entry.shown, flags))
            continue;
        // For example, "import" in kDeviceMenu takes message 287 and never reads its null text,
        // while "add" has message 0 and is translated from "New".
        const QString text = entry.message ? Messages::getInstance()->get(entry.message)
                                           : QCoreApplication::translate(context, entry.text);
        button->addItem(QString::fromLatin1(entry.id), text + QString::fromLatin1(entry.suffix),
                        entry.icon ? QIcon(QString::fromLatin1(entry.icon)) : QIcon());
    }
}

// The layout pointer is tested first, so a button without a layout counts as having no entries.
bool hasEntries(const ListMenuButton *button)
{
    return button->layout && button->layout->itemCount() > 0;
}

// Stores the import and export flags; false when both were stored already, so that an open menu
// is left alone.
bool storeListFlags(bool &importEnabled, bool &exportEnabled, bool importOn, bool exportOn)
{
    if (importOn == importEnabled && exportOn == exportEnabled)
        return false;
    importEnabled = importOn;
    exportEnabled = exportOn;
    return true;
}

const char *boolText(bool on)
{
    return on ? "true" : "false";
}

} // namespace

DeviceMenuButton::DeviceMenuButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onMenuDestroyed, this, &DeviceMenuButton::slot_onMenuDestroyed);
    addEntries();
}

void DeviceMenuButton::setDeviceListMenuEnabled(bool importOn, bool exportOn)
{
    if (!storeListFlags(importEnabled, exportEnabled, importOn, exportOn))
        return;
    // addItem appends, so the old entries must go first or they would appear twice.
    clearItems();
    addEntries();
}

void DeviceMenuButton::setDuplicateWarning(bool on)
{
    // The stored value starts as false, so a first call with false returns here and leaves the
    // button's icon as it was.
    if (on == duplicateWarning)
        return;
    duplicateWarning = on;
    setIcon(QIcon(on ? kWarningIcon : kDiscoveryIcon));
    clearItems();
    addEntries();
}

void DeviceMenuButton::slot_onMenuDestroyed()
{
    qDebug() << "DeviceMenuButton::slot_onMenuDestroyed";
}

void DeviceMenuButton::addEntries()
{
    // The braces fill Flags by position: import, export, duplicates.
    addTable(this, "DeviceMenuButton", kDeviceMenu, {importEnabled, exportEnabled, duplicateWarning});
}

DeviceListMaintenanceMenuButton::DeviceListMaintenanceMenuButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onMenuDestroyed, this,
            &DeviceListMaintenanceMenuButton::slot_onMenuDestroyed);
    addEntries();
    // Both flags start as false and both table entries depend on them, so the button starts
    // disabled until setMenuEnabled turns one on.
    setEnabled(hasEntries(this));
}

void DeviceListMaintenanceMenuButton::setMenuEnabled(bool importOn, bool exportOn)
{
    if (!storeListFlags(importEnabled, exportEnabled, importOn, exportOn))
        return;
    clearItems();
    addEntries();
    setEnabled(hasEntries(this));
}

void DeviceListMaintenanceMenuButton::slot_onMenuDestroyed()
{
    qDebug() << "DeviceListMaintenanceMenuButton::slot_onMenuDestroyed" << boolText(exportEnabled);
}

void DeviceListMaintenanceMenuButton::addEntries()
{
    addTable(this, "DeviceListMaintenanceMenuButton", kMaintenanceMenu, {importEnabled, exportEnabled, false});
}

DeviceDiscoveryMenuButton::DeviceDiscoveryMenuButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onMenuDestroyed, this, &DeviceDiscoveryMenuButton::slot_onMenuDestroyed);
    addEntries();
}

void DeviceDiscoveryMenuButton::setWarning(bool on)
{
    // Stored before the menu check, because slot_onMenuDestroyed passes this field back in once
    // the menu has gone.
    warning = on;
    // With a menu open, nothing is rebuilt in this call. The later call from slot_onMenuDestroyed
    // gets past this test only if menu is null by then.
    if (menu) {
        closeMenu();
        return;
    }
    setIcon(QIcon(on ? kWarningIcon : kDiscoveryIcon));
    setStyleSheet(lightButtonStyle());
    clearItems();
    addEntries();
}

void DeviceDiscoveryMenuButton::slot_onMenuDestroyed()
{
    qDebug() << "DeviceDiscoveryMenuButton::slot_onMenuDestroyed" << boolText(warning);
    // Runs after every menu close, even when the warning did not change; the rebuild then gives
    // the same entries again.
    setWarning(warning);
}

void DeviceDiscoveryMenuButton::addEntries()
{
    addTable(this, "DeviceDiscoveryMenuButton", kDiscoveryMenu, {});
    // Added after the table, so it comes last, and shown whether or not the warning is on.
    addItem(QStringLiteral("discardDuplicateDevices"), Messages::getInstance()->get(kMergeDuplicates),
            warning ? QIcon(kWarningIcon) : QIcon());
}
