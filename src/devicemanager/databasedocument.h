#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A device database document read into plain values, with no manager and no infos, so that any
// thread may read one: the file worker reads the database on its own thread, and the manager
// makes its infos from the values on the GUI thread. Reading logs what it finds under the
// caller's prefix; it touches nothing else.
struct _DatabaseDocument
{
    // A device's values, in the order the document writes its attributes.
    enum DeviceAttribute { a_ID, a_Description, a_IP, a_Group, a_ZpLiveHub, a_DeviceName, a_EntryID, a_Count };

    // What a read takes from the document: with hubs on, the sections are found by name and the
    // hub section is read; with it off the first section holds the groups, the second the
    // devices. A section not wanted is skipped unread.
    struct Reading
    {
        bool hubsInDocument = false;
        bool devices = true;
        bool groups = true;
        const char *logPrefix = "XmlDeviceManager::parseXmlData";
    };

    // A group or a hub, its values in the order of groupAttributes or hubAttributes.
    struct GroupEntry
    {
        bool hub = false;
        QStringList values;
    };

    // The plain document begins with exactly these bytes; anything else is scrambled data.
    static const char *declaration();
    static const QString &rootTag();
    static const QString &versionAttribute();
    static const QString &version();
    static const QStringList &groupAttributes();
    static const QStringList &hubAttributes();
    static const QStringList &deviceAttributes();

    // Reads a plain or scrambled document. Anything but a whole database document reads as not
    // ok, with the reason in error and nothing listed.
    static _DatabaseDocument read(const QByteArray &data, const Reading &reading);

    bool ok = false;
    QString error;
    // Groups and hubs in document order.
    QList<GroupEntry> groups;
    // Each device's values by DeviceAttribute; a group text that lists groups badly reads empty.
    QList<QStringList> devices;
};
