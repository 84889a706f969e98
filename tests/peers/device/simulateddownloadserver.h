#pragma once

#include "peers/device/simulateddevicestate.h"
#include "peers/httpspeer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// A device's download service on its own loopback address: over TLS on 9440 where the device has
// the secure service, in the clear on 9445 where it has not. It takes home-screen backgrounds as
// multipart uploads ("/download-server/v1/customizedbackground/uploadfile": a "duration" part and
// one part per picture) and keeps the pictures; a reset ("/customizedbackground/reset") forgets
// them. Every request needs the Basic credentials "user" and the device password. Tests may
// script the status of the next uploads or let them stall. It lives in the thread that creates it.
class SimulatedDownloadServer final : public QObject
{
    Q_DISABLE_COPY_MOVE(SimulatedDownloadServer)

public:
    static constexpr quint16 SecurePort = 9440;
    static constexpr quint16 PlainPort = 9445;

    struct Picture
    {
        QString partName;
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };

    SimulatedDownloadServer(std::shared_ptr<SimulatedDeviceState> state, bool tls,
                            const QHostAddress &address = QHostAddress::LocalHost, QObject *parent = nullptr);
    ~SimulatedDownloadServer() override;

    // The device's port is fixed on real devices (9440 or 9445 by tls); tests may pass 0 for a
    // free one.
    bool listen(int port = -1);
    quint16 port() const { return _peer.port(); }
    bool isTls() const { return _tls; }
    HttpsPeer &peer() { return _peer; }

    // The status uploads and resets are answered with (200 by default); stalled requests are read
    // and never answered.
    void setReplyStatus(int status) { _replyStatus = status; }
    void setStalled(bool stalled) { _stalled = stalled; }
    // Held requests are answered when peer().releaseHeld() is called.
    void setHeld(bool held) { _held = held; }
    // Answers with a status head and then a body without end, as anything on a device's address
    // might.
    void setEndless(bool endless) { _endless = endless; }
    // The password this service takes instead of the device password (empty: the device's).
    void setPassword(const QString &password) { _password = password; }

    int duration() const { return _duration; }
    const QList<Picture> &pictures() const { return _pictures; }
    int uploadCount() const { return _uploads; }
    int resetCount() const { return _resets; }

    // The parts of a multipart/form-data body; false when it is not well formed.
    static bool parseMultipart(const QByteArray &contentType, const QByteArray &body, QList<Picture> *parts);

private:
    void answer();
    bool takeUpload(const HttpsPeer::Request &request);

    std::shared_ptr<SimulatedDeviceState> _state;
    QString _password;
    bool _tls = true;
    HttpsPeer _peer;
    int _replyStatus = 200;
    bool _stalled = false;
    bool _held = false;
    bool _endless = false;
    int _duration = 0;
    QList<Picture> _pictures;
    int _uploads = 0;
    int _resets = 0;
};
