#pragma once

#include <QList>
#include <QString>

// One candidate of the hub's source and moderator menus. The "None" entry has an empty deviceId
// and ipAddress.
struct ZpLiveSourceItem
{
    QString deviceId;
    QString ipAddress;
    QString name;

    friend bool operator==(const ZpLiveSourceItem &, const ZpLiveSourceItem &) = default;
};

using ZpLiveSourceItems = QList<ZpLiveSourceItem>;
