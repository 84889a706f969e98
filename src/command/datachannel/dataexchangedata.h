#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The payload records that travel over the data channel's signage messages. The text formats are
// the devices' own; the readers are those of the catalogue's reply records, so both read alike.
class DataExchangeData {
public:
    // The signage auto-play setting, in wire order. Text form:
    // showConnInfo:startTime:startTarget:fromExtStorage with the flags as "true" / "false".
    struct DsAutoPlaySetting {
        bool showConnInfo = false;
        qint32 startTime = 0;
        QString startTarget;
        bool fromExtStorage = false;
        bool valid = false;

        QByteArray toText() const;
        // Fewer than three fields is invalid; a colon in the target cuts it there.
        static DsAutoPlaySetting fromText(const QByteArray &text);
        // A playlist name that fits the text form: no colon (the field separator), no CR, LF or
        // NUL ("[" is fine: "[Last Played]" is the standard start target).
        static bool isSendableTarget(const QString &name);
    };

    // name:value pairs separated by commas; an item without a colon, or an empty text, is invalid.
    struct DsPlaylistList {
        QList<QPair<QString, QString>> items;
        bool valid = false;

        static DsPlaylistList fromText(const QByteArray &text);
    };

    // A one-byte payload holding flag.
    static QByteArray flagByte(char flag);

protected:
    DataExchangeData() = default;
    ~DataExchangeData() = default;
};
