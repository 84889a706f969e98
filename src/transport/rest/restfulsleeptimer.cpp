/*
 * Turns sleep clocks into the JSON body of a clock schedule and reads the device's sleep timer
 * reply back into a record. On the way out, clockObject() formats each clock and the number of
 * clocks decides the shape. On the way in, the reply is parsed once, readInt() fills the numbers
 * and appendClock() collects the clocks that _parseSleepClock() accepts. Reading is lenient: what
 * is absent or malformed keeps its start value or is skipped, and the rest is still used.
 */
#include "transport/rest/restfulsleeptimer.h"

#include "transport/rest/restfulreplyreaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// Both fields are padded to two digits and seconds are dropped, so 7:05:40 gives "07:05".
QString clockText(const QTime &time)
{
    return QString::asprintf("%02d:%02d", time.hour(), time.minute());
}

// One digit per entry of weekdayEnabled, in the order of that array, so the position alone says
// which day is meant.
QString repeatDays(const RESTfulReq::SleepTimerData &clock)
{
    QStringList days;
    for (bool enabled : clock.weekdayEnabled)
        days.append(enabled ? QStringLiteral("1") : QStringLiteral("0"));
    return days.join(u',');
}

QJsonObject clockObject(const RESTfulReq::SleepTimerData &clock, bool full)
{
    QJsonObject object{
        {QStringLiteral("start_time"), clockText(clock.startTime)},
        {QStringLiteral("end_time"), clockText(clock.endTime)},
        {QStringLiteral("repeat_day"), repeatDays(clock)},
    };
    if (full) {
        object.insert(QStringLiteral("id"), clock.id);
        object.insert(QStringLiteral("is_enable"), clock.isEnabled ? 1 : 0);
    }
    return object;
}

// A JSON number that is a whole int, or a text of digits.
bool readInt(const QJsonValue &value, int *out)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // toInt() gives its default 0 for a number that is not a whole int, so comparing back
        // exposes it: 2.5 gives 0 and is refused, 2.0 gives 2 and is taken. A real 0 passes.
        const int whole = value.toInt();
        if (double(whole) != number)
            return false;
        *out = whole;
        return true;
    }
    // Needed because a mode can be text, as _sleepClockListToJson() itself writes it. "15" is read
    // as 15; "1x" fails and leaves *out alone.
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok, 10);
        if (ok)
            *out = number;
        return ok;
    }
    return false;
}

void appendClock(const QJsonValue &value, QList<RESTfulReq::SleepTimerData> *clocks)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.isEmpty())
        return;
    RESTfulReq::SleepTimerData clock;
    // A clock that cannot be read is dropped by itself; the others in the list are kept.
    if (_parseSleepClock(object.toVariantMap(), &clock))
        clocks->append(clock);
}

} // namespace

QByteArray _sleepClockListToJson(const QList<RESTfulReq::SleepTimerData> &clocks)
{
    QJsonObject top{{QStringLiteral("mode"), QStringLiteral("1")}};
    if (clocks.size() == 1) {
        top.insert(QStringLiteral("clockInfo"), clockObject(clocks.first(), false));
    } else if (clocks.size() > 1) {
        QJsonArray list;
        for (const RESTfulReq::SleepTimerData &clock : clocks)
            list.append(clockObject(clock, true));
        top.insert(QStringLiteral("clockInfo"), list);
    }
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

_RESTfulSleepTimerRecord _parseSleepTimer(const QString &reply)
{
    _RESTfulSleepTimerRecord record;
    // The text is cut at the first NUL, because the JSON parser rejects a document with anything
    // but blanks after its end.
    const qsizetype zero = reply.indexOf(QChar(0));
    const QJsonDocument document = QJsonDocument::fromJson((zero < 0 ? reply : reply.left(zero)).toUtf8());
    const QJsonObject top = document.object();
    if (!document.isObject() || top.isEmpty())
        return record;
    // The results can be ignored: on failure readInt() does not write, so the field stays -1.
    readInt(top.value(QStringLiteral("mode")), &record.mode);
    readInt(top.value(QStringLiteral("suspend_delay_minutes")), &record.suspendDelayMinutes);
    const QJsonValue clockInfo = top.value(QStringLiteral("clockInfo"));
    if (clockInfo.isObject() && !clockInfo.toObject().isEmpty()) {
        appendClock(clockInfo, &record.clocks);
    } else if (clockInfo.isArray()) {
        for (const QJsonValue &entry : clockInfo.toArray())
            appendClock(entry, &record.clocks);
    }
    return record;
}
