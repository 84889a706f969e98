#pragma once

#include "peers/device/simulateddevicestate.h"
#include "peers/httpspeer.h"

#include <QCryptographicHash>
#include <QHash>
#include <QHostAddress>
#include <QObject>

#include <memory>

// A device's upgrade web service over HTTPS (on HttpsPeer): it takes the start, the image and
// descriptor uploads, the trigger and the cancel, answering from the device's state. It keeps the
// name, size and MD5 of every file body it received (an image sent in pieces also gets the MD5
// of all its pieces so far), and after the trigger reports the device upgrading for
// state.upgradingMs, then done with its new update number. Lives in the thread that made it.
class SimulatedUpgradeService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedUpgradeService)

public:
    SimulatedUpgradeService(const QHostAddress &address, std::shared_ptr<SimulatedDeviceState> state,
                            QObject *parent = nullptr);
    ~SimulatedUpgradeService() override;

    bool listen(quint16 port);
    HttpsPeer &peer() { return _peer; }

    // The file name and bytes of a one-part multipart body, or false.
    static bool parseMultipart(const QByteArray &contentType, const QByteArray &body, QString &name,
                               QByteArray &bytes);

private:
    HttpsPeer::Reply handle(const HttpsPeer::Request &request);
    HttpsPeer::Reply upload(const HttpsPeer::Request &request, bool image);

    HttpsPeer _peer;
    std::shared_ptr<SimulatedDeviceState> _state;
    // Running MD5 of the pieces of one image, by the image's name.
    QHash<QString, std::shared_ptr<QCryptographicHash>> _pieces;
};
