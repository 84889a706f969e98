/*
 * Turns upgrade states and device error codes into text for the user, by index into constant
 * tables. A text comes either from the message catalogue by number or from a literal that is only
 * marked for translation in the table and translated at each call, so a lookup follows the
 * translators installed at that moment. Numbers outside the tables are dealt with before any
 * indexing.
 */
#include "legacy/communication.h"

#include "core/messages.h"

#include <QCoreApplication>

#include <array>

namespace {

QString fromCatalogue(int id)
{
    return Messages::getInstance()->get(id);
}

// The context must be the same one the QT_TRANSLATE_NOOP marks below use; otherwise no translation
// is found and the source text comes back.
QString own(const char *text)
{
    return QCoreApplication::translate("Communication", text);
}

// One row per device error code up to the last one the firmware defines; a text of nullptr
// means "take catalogue id", an id of 0 with nullptr means an empty text.
struct DeviceError
{
    int catalogueId = 0;
    // Wins over catalogueId when set. It holds the untranslated source text.
    const char *text = nullptr;
};

// Fail and Busy are catalogue ids, not device codes.
constexpr int Fail = 4;
constexpr int Busy = 118;
// Serves as the table's size and as the one code handled outside it. If it is raised, rows left
// unwritten become {0, nullptr} and yield an empty text.
constexpr unsigned LastDeviceCode = 51;

// Indexed by the error code (0 to 50); code 51 composes two texts and is handled apart.
constexpr std::array<DeviceError, LastDeviceCode> DeviceErrors = {{
    {Fail, nullptr},                                                 // 0
    {5, nullptr},                                                    // 1
    {Fail, nullptr},                                                 // 2
    {120, nullptr},                                                  // 3
    {0, QT_TRANSLATE_NOOP("Communication", "Firmware is up to date.")},
    {44, nullptr},                                                   // 5
    {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr},               // 6-8
    {0, QT_TRANSLATE_NOOP("Communication", "Password should have 3~12 characters or digits.")},
    {Busy, nullptr}, {Busy, nullptr},                                // 10-11
    {0, QT_TRANSLATE_NOOP("Communication", "Server Not Found.")},
    {0, QT_TRANSLATE_NOOP("Communication", "Unknown Reasons.")},
    {Busy, nullptr},                                                 // 14
    {0, QT_TRANSLATE_NOOP("Communication", "No Settings Password.")},
    {Busy, nullptr}, {Busy, nullptr},                                // 16-17
    {0, QT_TRANSLATE_NOOP("Communication", "Reboot is needed.")},
    {0, nullptr}, {0, nullptr},                                      // 19-20
    {0, QT_TRANSLATE_NOOP("Communication", "Hotspot mode is disabled when LAN is in use.")},
    {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr},               // 22-24
    {178, nullptr}, {178, nullptr},                                  // 25-26
    {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr}, // 27-30
    {0, nullptr}, {0, nullptr},                                      // 31-32
    {Busy, nullptr},                                                 // 33
    {45, nullptr}, {45, nullptr},                                    // 34-35
    {Busy, nullptr},                                                 // 36
    {121, nullptr},                                                  // 37
    {Busy, nullptr},                                                 // 38
    {Fail, nullptr},                                                 // 39
    {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr}, // 40-43
    {Busy, nullptr}, {Busy, nullptr},                                // 44-45
    {178, nullptr},                                                  // 46
    {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr}, {Busy, nullptr}, // 47-50
}};

// States count from 1, so state 5 reads index 4, "Download is in progress." The order is the
// numbering: a text inserted in the middle would shift the ones after it.
constexpr std::array<const char *, 11> UpgradeStates = {
    QT_TRANSLATE_NOOP("Communication", "Start."),
    QT_TRANSLATE_NOOP("Communication", "No Internet access."),
    QT_TRANSLATE_NOOP("Communication", "Upgrade is available."),
    QT_TRANSLATE_NOOP("Communication", "Upgrade is unavailable."),
    QT_TRANSLATE_NOOP("Communication", "Download is in progress."),
    QT_TRANSLATE_NOOP("Communication", "Download is completed."),
    QT_TRANSLATE_NOOP("Communication", "Software Update Failed."),
    QT_TRANSLATE_NOOP("Communication", "Install."),
    QT_TRANSLATE_NOOP("Communication", "Reboot."),
    QT_TRANSLATE_NOOP("Communication", "Clear."),
    QT_TRANSLATE_NOOP("Communication", "Your software is up-to-date."),
};

} // namespace

QString Communication::getUpgradeStatusMsg(unsigned state)
{
    // State 0 has to be refused before the subtraction, which would wrap around in unsigned
    // arithmetic and index far outside the array.
    if (state < 1 || state > UpgradeStates.size())
        return QString();
    return own(UpgradeStates[state - 1]);
}

QString Communication::getDeviceErrorMsg(unsigned code)
{
    // This has to return before the table is read: the range test below lets 51 through, and index
    // 51 is one past the last row.
    if (code == LastDeviceCode)
        return fromCatalogue(327) + QStringLiteral(" : ") + fromCatalogue(74);
    // A negative code converted to unsigned becomes a huge number and also ends here.
    if (code > LastDeviceCode)
        return fromCatalogue(Fail);
    const DeviceError &row = DeviceErrors[code];
    // Code 4 has a literal, code 3 has none and takes catalogue id 120, and code 19 has neither
    // and gives an empty string.
    if (row.text)
        return own(row.text);
    return row.catalogueId ? fromCatalogue(row.catalogueId) : QString();
}
