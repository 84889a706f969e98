#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTime>

namespace DevOptDef {
class REPLY_DATA;
}

// The reply decoders of a device-command handler: each turns the payload of one of the handler's
// reports (or, for the progress decoders, a report's message) into a value. Decoders never fail
// loudly: they return the empty value and set *ok false, or leave it as it was where a handler has
// nothing to say; ok may be null everywhere. Also scopes the records the operations exchange.
class InteractiveCmd
{
public:
    // One idle-mode sleep clock. Each handler has its own kind and accepts only clocks of that
    // kind, so a caller makes them with the handler's createSleepClock.
    class SleepClockBase
    {
    public:
        explicit SleepClockBase(int kindTag)
            : _kindTag(kindTag)
        {
        }
        virtual ~SleepClockBase() = default;
        SleepClockBase(const SleepClockBase &) = delete;
        SleepClockBase &operator=(const SleepClockBase &) = delete;

        int kindTag() const { return _kindTag; }

        virtual void fromByteArray(const QByteArray &bytes) = 0;
        virtual void setId(int id) = 0;
        virtual int id() const = 0;
        virtual void setStartTime(const QTime &time) = 0;
        virtual QTime startTime() const = 0;
        virtual void setEndTime(const QTime &time) = 0;
        virtual QTime endTime() const = 0;
        virtual void setEnabled(bool enabled) = 0;
        virtual bool isEnabled() const = 0;
        // day 0 (Sunday) to 6.
        virtual void setWeekdayEnabled(int day, bool enabled) = 0;
        // Exactly seven flags; any other list is ignored.
        virtual void setWeekdayEnabledVal(const QList<bool> &days) = 0;
        virtual bool isWeekdayEnabled(int day) const = 0;
        virtual QList<bool> weekdayEnabledVal() const = 0;
        virtual QByteArray toByteArray() const = 0;

    private:
        const int _kindTag;
    };

    // Kind tags of the clocks.
    static constexpr int DefaultSleepClockTag = 0;
    static constexpr int LegacySleepClockTag = 4812;
    static constexpr int RESTfulSleepClockTag = 81247;

    // The sleep timer of a device: mode and delay -1 when the reply could not be read.
    struct SleepTimer
    {
        int mode = -1;
        int delay = -1;
        QList<QSharedPointer<SleepClockBase>> clocks;
    };

    // The signage auto-play setting: start target ("[Last Played]" or a playlist name), when it
    // starts (-1 none), and its two switches.
    struct DsAutoPlay
    {
        QString startTarget;
        int startTime = -1;
        bool showConnInfo = false;
        bool fromExtStorage = false;
    };

    struct ZpLiveGroupMember
    {
        QString deviceId;
        QString deviceName;
        QStringList addresses;
    };

    struct ZpLiveGroupInfo
    {
        QString groupId;
        QString groupName;
        QString description;
        QString moderatorId;
        QList<ZpLiveGroupMember> members;
    };

    struct ZpLiveCommander
    {
        QString groupId;
        QString commanderIp;
        QString deviceId;
    };

    // A reset schedule of hour 127 and minute 127, which means none.
    static constexpr int NoResetSchedule = 0x7F7F;

    InteractiveCmd() = default;
    virtual ~InteractiveCmd() = default;
    InteractiveCmd(const InteractiveCmd &) = delete;
    InteractiveCmd &operator=(const InteractiveCmd &) = delete;

    // Percent done of a content upload, read from a progress report's message.
    virtual double slideshowProgressPercent(const QString &text, bool *ok) = 0;
    // "<word> n/m": n / m * 100 (0 for 0/0) with ok true; any other shape 0 with ok false.
    virtual double progressPercentFromText(const QString &text, bool *ok);
    virtual SleepTimer sleepClockList(const QByteArray &reply, bool *ok) = 0;
    // (name, info) of each signage playlist.
    virtual QList<QPair<QString, QString>> dsPlaylists(const QByteArray &reply, bool *ok);
    virtual DsAutoPlay dsAutoPlaySetting(const QByteArray &reply, bool *ok);
    virtual bool isSuccessReply(const QByteArray &reply, bool *ok);
    // The three hub-session decoders have no real decoding; callers get these empty shapes.
    virtual QPair<int, ZpLiveCommander> zpLiveRecordA(const QByteArray &reply, bool *ok);
    virtual ZpLiveGroupInfo zpLiveRecordB(const QByteArray &reply, bool *ok);
    virtual QPair<int, QList<ZpLiveGroupInfo>> zpLiveRecordC(const QByteArray &reply, bool *ok);
    virtual int resetScheduleFromReply(const QByteArray &reply, bool *ok);
    virtual QPair<int, int> stateFlagPairFromReply(const QByteArray &reply, bool *ok);
    // Fills target from a payload of (cmd, subopt); true when the record is valid.
    virtual bool parseReply(int cmd, int subopt, const QByteArray &payload, DevOptDef::REPLY_DATA *target) = 0;

    // Same id, enabled flag, times and weekdays.
    static bool isSameSleepClock(const SleepClockBase &a, const SleepClockBase &b);
    // Through the virtual getters and setters: id, start, end, enabled, weekdays.
    static void copySleepClock(SleepClockBase &to, const SleepClockBase &from);
    static QSharedPointer<SleepClockBase> createDefaultSleepClock();
    // One debug line with the clock's id, times, switch and weekdays; nothing for a null clock.
    static void printSleepClock(const QSharedPointer<SleepClockBase> &clock);

    // The hub-session payloads of the data channel: compact JSON objects whose values are all
    // texts, keys in sorted order. A member with fewer than three addresses is padded with
    // "0.0.0.0" in "ipAddress1" to "ipAddress3".
    static QByteArray zpLiveGroupIdToVariant(const QString &groupId);
    static QByteArray zpLiveCommanderToVariant(const ZpLiveCommander &commander);
    static QByteArray zpLiveGroupInfoToVariant(const ZpLiveGroupInfo &group);

protected:
    // Reads "n/m" from the last of exactly partCount blank-separated parts of a progress text;
    // false when the text has another shape or either number is not one.
    static bool progressCounts(const QString &text, int partCount, quint64 *done, quint64 *total);
};

namespace __InteractiveCmd {

// Plain storage of a clock's fields; it has no wire form. RESTful clocks behave alike and reuse
// it with their own tag.
class DefaultSleepClock : public InteractiveCmd::SleepClockBase
{
public:
    DefaultSleepClock()
        : DefaultSleepClock(InteractiveCmd::DefaultSleepClockTag)
    {
    }

    void fromByteArray(const QByteArray &) override {}
    void setId(int id) override { _id = id; }
    int id() const override { return _id; }
    void setStartTime(const QTime &time) override { _start = time; }
    QTime startTime() const override { return _start; }
    void setEndTime(const QTime &time) override { _end = time; }
    QTime endTime() const override { return _end; }
    void setEnabled(bool enabled) override { _enabled = enabled; }
    bool isEnabled() const override { return _enabled; }
    void setWeekdayEnabled(int day, bool enabled) override;
    void setWeekdayEnabledVal(const QList<bool> &days) override;
    bool isWeekdayEnabled(int day) const override;
    QList<bool> weekdayEnabledVal() const override { return _days; }
    QByteArray toByteArray() const override { return {}; }

protected:
    explicit DefaultSleepClock(int kindTag)
        : SleepClockBase(kindTag)
    {
    }

private:
    int _id = 0;
    QTime _start;
    QTime _end;
    bool _enabled = false;
    QList<bool> _days = QList<bool>(7, false);
};

} // namespace __InteractiveCmd
