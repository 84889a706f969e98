/*
 * Converts the signage payloads between their text form and plain structs by way of the DevOptDef
 * records, which do the parsing and writing. A fromText result counts only when its valid flag is
 * set; a failed parse returns the struct's defaults.
 */
#include "command/datachannel/dataexchangedata.h"

#include "devopt/selfdecodingreplyrecords.h"

QByteArray DataExchangeData::DsAutoPlaySetting::toText() const
{
    DevOptDef::DS_AUTOPLAY_SETTING_DATA record;
    record.showConnInfo = showConnInfo;
    record.startTime = startTime;
    record.startTarget = startTarget;
    record.fromExtStorage = fromExtStorage;
    return record.toByteArray();
}

DataExchangeData::DsAutoPlaySetting DataExchangeData::DsAutoPlaySetting::fromText(const QByteArray &text)
{
    DevOptDef::DS_AUTOPLAY_SETTING_DATA record;
    // Set before parsing, so that parse starts from 0 whatever the record's own default is.
    record.startTime = 0;
    record.parse(text);
    DsAutoPlaySetting setting;
    if (!record.isValid())
        return setting;
    setting.showConnInfo = record.showConnInfo;
    setting.startTime = record.startTime;
    setting.startTarget = record.startTarget;
    setting.fromExtStorage = record.fromExtStorage;
    setting.valid = true;
    return setting;
}

// "a:b" is refused; an empty name passes, because the loop finds nothing to object to.
bool DataExchangeData::DsAutoPlaySetting::isSendableTarget(const QString &name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char(':') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    }
    return true;
}

DataExchangeData::DsPlaylistList DataExchangeData::DsPlaylistList::fromText(const QByteArray &text)
{
    DevOptDef::DS_PLAYLIST_DATA record;
    record.parse(text);
    DsPlaylistList list;
    if (!record.isValid())
        return list;
    // A list of pairs keeps the record's order and any repeated names.
    for (const DevOptDef::DS_PLAYLIST_ENTRY &entry : record.playlists)
        list.items.append({ entry.name, entry.info });
    list.valid = true;
    return list;
}

QByteArray DataExchangeData::flagByte(char flag)
{
    return QByteArray(1, flag);
}
