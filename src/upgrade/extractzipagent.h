#pragma once

#include "upgrade/localupgradepackagehandler.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QVariantList>

namespace __LocalUpgradeHandler {

class _ExtractZipWorker;

// The GUI thread's side of the unpacking: owns the worker and its thread, queues requests and
// cancels to it and turns its records into calls of the package handler. Destroying it stops the
// thread and waits for the request in progress to end.
class _ExtractZipAgent final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ExtractZipAgent)

public:
    using BeginCallback = void (*)(void *context, int entryCount, qint64 toUnpack, qint64 extractedSize);
    using ProgressCallback = LocalUpgradePackageHandler::ProgressCallback;
    using FinishedCallback = void (*)(void *context, int result);
    using TargetCallback = void (*)(void *context, const QString &folder);

    _ExtractZipAgent();
    ~_ExtractZipAgent() override;

    void setCallbacks(void *context, BeginCallback begin, ProgressCallback progress, FinishedCallback finished,
                      TargetCallback target);

    void requestExtractZip(const QString &filename, const QString &extract_to, const QString &password,
                           const QString &specific_target, LocalUpgradePackageHandler::FreeSpaceProvider freeSpace,
                           void *freeSpaceContext);
    void requestCancel();
    bool isBusy() const { return _busy; }

public Q_SLOTS:
    void slot_onProgress(QVariantList data);
    void slot_onTarget(QString folder);

private:
    QThread _thread;
    _ExtractZipWorker *_worker = nullptr;
    bool _busy = false;
    void *_context = nullptr;
    BeginCallback _begin = nullptr;
    ProgressCallback _progress = nullptr;
    FinishedCallback _finished = nullptr;
    TargetCallback _target = nullptr;
};

} // namespace __LocalUpgradeHandler
