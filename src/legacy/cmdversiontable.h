#pragma once

#include <QMap>
#include <QString>

#include <span>

// Minimum firmware version of a legacy command per device type, keyed device type * 1024 +
// command id. A row gated by a program version holds its version only when the program version
// was at least the gate while the table was filled, and the empty text (no row) otherwise.
// One table per process, filled by the first call of instance() (also when two threads race to
// it) and never changed afterwards, so readers take no lock and get copies.
class CmdVersionTable final
{
public:
    // One row of the built-in data, over the device types firstType to lastType.
    struct Row
    {
        int command;
        int firstType;
        int lastType;
        const char *version;
        const char *gate; // nullptr for a plain row
    };

    // Fills a table of its own; the program uses instance().
    CmdVersionTable();

    static const CmdVersionTable *instance();

    // Wraps in 32 bits, so a stray type number can only miss, never overflow.
    static int key(int deviceType, int commandId)
    {
        return static_cast<int>(static_cast<unsigned>(deviceType) * 1024u + static_cast<unsigned>(commandId));
    }

    // Empty when there is no row or the row's gate was not met.
    QString minVersion(int deviceType, int commandId) const;
    // A row under the raw key with a non-empty value.
    bool hasEntry(int key) const;
    const QMap<int, QString> &entries() const { return _entries; }

    // version when the program version (read now) is at least gate, else the empty text.
    static QString gatedVersion(const QString &version, const QString &gate);

    static std::span<const Row> rows();

private:
    QMap<int, QString> _entries;
};
