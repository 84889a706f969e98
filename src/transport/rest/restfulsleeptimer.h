#pragma once

#include "transport/rest/restfulreq.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The device sleep timer as read from "/IdleMode/GetSleepTimer": -1 where the reply has no mode or
// delay, and the clocks that could be read whole.
struct _RESTfulSleepTimerRecord
{
    int mode = -1;
    int suspendDelayMinutes = -1;
    QList<RESTfulReq::SleepTimerData> clocks;
};

// The clock-schedule body: "mode" as the text "1", then "clockInfo" as one object without "id" and
// "is_enable" for a single clock, or an array of full objects for two or more; no "clockInfo" for
// none. Keys in ascending order.
QByteArray _sleepClockListToJson(const QList<RESTfulReq::SleepTimerData> &clocks);

// Never fails: a reply that is not a JSON object keeps the start values.
_RESTfulSleepTimerRecord _parseSleepTimer(const QString &reply);
