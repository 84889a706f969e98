#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include "device/routines/routinequeryhandler.h"

// A scripted device behind the routines' query handlers. Each query is answered one event-loop
// pass later on the routine thread, first with a started report (status 1) and then with the
// next scripted answer for its option (the last answer repeats); an option without a script
// times out (error, status 0). Safe to script from the test thread while routines run.
class FakeDevice
{
public:
    struct Answer
    {
        enum Kind { Reply, Fail, StartedOnly, ReplyTwice, Refused };
        Kind kind = Reply;
        QByteArray payload;
        int sub = -2; // the sub-operation the reply comes under; -2: the query's own
    };

    static Answer reply(const QByteArray &payload, int sub = -2) { return {Answer::Reply, payload, sub}; }
    static Answer fail() { return {Answer::Fail, {}, 0}; }
    static Answer startedOnly() { return {Answer::StartedOnly, {}, 0}; }
    // The same reply twice in a row, as a device that got a request twice may send it.
    static Answer replyTwice(const QByteArray &payload) { return {Answer::ReplyTwice, payload, -2}; }
    // The handler refuses the query at once, unsent (error, status 4), as a legacy query handler
    // does while its previous query is still out.
    static Answer refused() { return {Answer::Refused, {}, 0}; }

    void script(int option, const QList<Answer> &answers);
    // The next answer for option; consumed unless it is the last.
    bool next(int option, Answer *answer);
    void recordQuery(int option, int sub);
    QList<QPair<int, int>> queries() const;
    int queryCount(int option) const;

private:
    mutable QMutex _mutex;
    QHash<int, QList<Answer>> _answers;
    QList<QPair<int, int>> _queries;
};

// Makes query handlers that ask the FakeDevice found through the channel's address.
class FakeQueryHandlerFactory final : public __InteractiveCmdRoutineHandler::RoutineQueryHandlerFactory
{
public:
    void attach(const QString &ip, FakeDevice *device);
    FakeDevice *deviceAt(const QString &ip) const;

    __InteractiveCmdRoutineHandler::pRoutineQueryHandler createQueryHandler(
        const QSharedPointer<Comm> &comm, CmdValidator::ValidatorDelegate *validator,
        const __InteractiveCmdRoutineHandler::RoutineQueryHandler::ReplyCallback &callback) override;

private:
    mutable QMutex _mutex;
    QHash<QString, FakeDevice *> _devices;
};
