#pragma once

#include "core/timercallback.h"
#include "storage/remote/storagerequestholder.h"

// The change feed of the storage service: polls the service for the number of changes others
// made (or its status), fetches the changed records and resets the feed. One process-wide
// instance, created on first use and kept until the program ends. GUI thread only.
class _InternalStorageClient final : public StorageRequestHolder
{
public:
    // Events of the diff callback.
    enum Event {
        e_Reset = 0,
        e_Changes = 1,
        e_Count = 2,
        e_Status = 3,
    };

    // (context, the client, event, result code)
    using DiffFunction = void (*)(void *context, _InternalStorageClient *client, int event, int result);

    static constexpr int DefaultPollIntervalMs = 10000;

    _InternalStorageClient();

    static _InternalStorageClient *instance();

    // "gzip" and "deflat" select an encoding for the change records; true when one was selected.
    bool setContentEncoding(const QString &name);
    // 0 turns polling off.
    void setPollInterval(int ms) { _pollInterval = ms; }
    int pollInterval() const { return _pollInterval; }
    // On: the poll asks for the status (count and dirty flag); off: for the count.
    void setStatusMode(bool on) { _statusMode = on; }
    void setDiffCallback(DiffFunction function, void *context) { _diffCallback = {function, context}; }

    void resetDiffData();
    void requestDiffData();
    void getDiffData();
    void startPolling();
    void stopPolling();
    bool isPolling() const { return _pollTimer.timer.isActive(); }

    bool hasDiffData() const { return !changeFeedResults.isEmpty(); }
    int diffCount() const { return changeCount; }
    bool isDirty() const { return dirty; }
    void takeDiffData(QList<DataSet> &list);

private:
    static void _diffReply(void *context, int requestCode, int subOpt, int method, int result,
                           const QByteArray *body);
    static void _pollTick(void *context);
    void _startPollTimer();

    TimerCallback _pollTimer;
    int _pollInterval = DefaultPollIntervalMs;
    bool _statusMode = false;
    StorageCallback<DiffFunction> _diffCallback;
};
