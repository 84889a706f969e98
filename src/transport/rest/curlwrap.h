#pragma once

#include <QByteArray>
#include <QObject>

struct CurlWrapPriv;

// The sending thread's side of one transfer. Its signals are raised in the engine's loop thread
// and reach the request in flight through queued connections; exactly one finished() ends every
// started transfer, after which status() holds the HTTP status, 0 without a response (or with a
// body that passed its limit) or 599 when the inactivity time-out fired. Made by CurlReqManager::createReply.
class CurlWrap final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurlWrap)

public:
    ~CurlWrap() override;

    // Valid in the sending thread once finished() has arrived there.
    int status() const { return _status; }

Q_SIGNALS:
    void finished();
    void uploadProgress(qint64 total, qint64 sent);
    void incommingData(const QByteArray &chunk);

private:
    friend class CurlReqManager;
    friend class _CurlLoop;

    explicit CurlWrap(CurlWrapPriv *record);

    CurlWrapPriv *_record = nullptr;
    int _status = 0;
};
