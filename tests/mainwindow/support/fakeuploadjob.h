#pragma once

#include "command/interface/sequencehandler.h"
#include "command/sequence/sequencedelegate.h"
#include "devopt/operation.h"

#include <QSharedPointer>
#include <QString>

// A device handler as the background-upload queue sees it: an address and a status handler.
class FakeUploadHandler final : public SequenceHandler
{
public:
    explicit FakeUploadHandler(const QString &ip)
        : _ip(ip)
    {
    }
    ~FakeUploadHandler() override { dispose(); }

    QString ip() const override { return _ip; }
    int handlerType() const override { return 0; }
    Device *owner() const override { return nullptr; }
    QSharedPointer<StatusHandler> statusHandler() const override { return _status; }

    // The device reports the end of the upload.
    void finish(const Operation &operation) { _status->dispatch(operation, EventType(QStringLiteral("done"), 2, false), this); }

private:
    QString _ip;
    QSharedPointer<StatusHandler> _status = QSharedPointer<StatusHandler>::create();
};

// One background upload that runs from its start until its handler reports status 2.
class FakeUploadJob final : public SequenceDelegate
{
public:
    FakeUploadJob(const QSharedPointer<FakeUploadHandler> &handler, const QString &key)
        : SequenceDelegate(handler)
        , _key(key)
    {
    }

    Operation operation() const override { return Operation::find(455, 0); }
    QString key() const override { return _key; }
    unsigned keyHash() const override { return qHash(_key); }
    bool isRunning() const override { return _running; }
    int start() override
    {
        _running = true;
        return 0;
    }
    int cancel() override
    {
        _running = false;
        _state = e_Cancelled;
        return 0;
    }
    Status onStatus(SequentialOperation *, const EventType &event) override
    {
        if (event.code == 2) {
            _running = false;
            _state = e_Finished;
        }
        return status();
    }

private:
    QString _key;
    bool _running = false;
};
