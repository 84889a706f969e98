#pragma once

#include <QString>

// What happened to a job or an operation, as the job queues and the device-command handlers pass
// it around: a text, a code (-1 when unset) and a flag. Two events are the same event when all
// three are equal; subclasses only fix the values.
class EventType
{
public:
    EventType() = default;
    EventType(const QString &text, int code, bool flag)
        : text(text)
        , code(code)
        , flag(flag)
    {
    }
    EventType(const EventType &) = default;
    EventType &operator=(const EventType &) = default;
    virtual ~EventType() = default;

    virtual bool equals(const EventType &other) const
    {
        return text == other.text && code == other.code && flag == other.flag;
    }
    bool operator==(const EventType &other) const { return equals(other); }

    QString text;
    int code = -1;
    bool flag = false;
};

namespace __SequentialOperation {

// Sent through a handler's status handler when the handler goes away, so that every queue drops
// the jobs of its device.
class HandlerDisposeEventType final : public EventType
{
public:
    static constexpr int Code = 4;
    static constexpr const char *Text = "__SEQUENCE_HANLDER_DISPOSE__";

    HandlerDisposeEventType()
        : EventType(QString::fromLatin1(Text), Code, true)
    {
    }
};

} // namespace __SequentialOperation
