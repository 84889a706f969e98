/*
 * Routes a device's upgrade requests by method and path and turns them into changes of the shared
 * device state plus a JSON reply. The HttpsPeer member does the network side and calls handle once
 * a request has arrived whole; handle answers the short commands itself and passes the two upload
 * paths to upload, which unpacks the file with parseMultipart, hashes it and records it. An
 * accepted trigger marks the state as upgrading and a timer ends that later, so others holding the
 * same state see the change without a further request.
 */
#include "peers/device/simulatedupgradeservice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <chrono>

namespace {

HttpsPeer::Reply json(const QJsonObject &object, int status = 200)
{
    HttpsPeer::Reply reply;
    reply.status = status;
    reply.chunks = {QJsonDocument(object).toJson(QJsonDocument::Compact)};
    reply.headers = {{"Content-Type", "application/json"}};
    return reply;
}

} // namespace

SimulatedUpgradeService::SimulatedUpgradeService(const QHostAddress &address,
                                                 std::shared_ptr<SimulatedDeviceState> state, QObject *parent)
    : QObject(parent)
    , _peer(address)
    , _state(std::move(state))
{
    _peer.setHandler([this](const HttpsPeer::Request &request) { return handle(request); });
}

SimulatedUpgradeService::~SimulatedUpgradeService() = default;

bool SimulatedUpgradeService::listen(quint16 port)
{
    return _peer.listen(port);
}

bool SimulatedUpgradeService::parseMultipart(const QByteArray &contentType, const QByteArray &body, QString &name,
                                             QByteArray &bytes)
{
    const QByteArray marker = "boundary=";
    const qsizetype at = contentType.indexOf(marker);
    if (at < 0)
        return false;
    // Takes all text after the marker, so boundary has to be the last parameter and unquoted for
    // the body to match.
    const QByteArray boundary = contentType.mid(at + marker.size());
    const QByteArray open = "--" + boundary + "\r\n";
    const QByteArray close = "\r\n--" + boundary + "--\r\n";
    const qsizetype headEnd = body.indexOf("\r\n\r\n");
    if (boundary.isEmpty() || !body.startsWith(open) || !body.endsWith(close) || headEnd < 0)
        return false;
    const QByteArray head = body.left(headEnd);
    static const QRegularExpression filename(QStringLiteral("name=\"filedata\"; filename=\"([^\"]*)\""));
    const QRegularExpressionMatch match = filename.match(QString::fromUtf8(head));
    if (!match.hasMatch())
        return false;
    name = match.captured(1);
    const qsizetype start = headEnd + 4;
    // The second CRLF of the blank line may belong to the closing marker: with headEnd at 50,
    // start is 54 but the marker begins at 52, and mid would get a count of -2. An empty file has
    // both at 54 and passes.
    if (body.size() - close.size() < start)
        return false;
    bytes = body.mid(start, body.size() - close.size() - start);
    return true;
}

HttpsPeer::Reply SimulatedUpgradeService::handle(const HttpsPeer::Request &request)
{
    SimulatedDeviceState &state = *_state;
    const QByteArray path = request.target;
    if (request.method == "GET" && path == "/api/localupgrade/zeloupgrade") {
        ++state.upgradeStarts;
        return json({{QStringLiteral("accept"), state.upgradeStartAccepted ? "yes" : "NO"}});
    }
    if (request.method != "POST")
        return json({}, 405);
    if (path == "/api/localupgrade/upload/imgs")
        return upload(request, true);
    if (path == "/api/localupgrade/upload/conf")
        return upload(request, false);
    if (path == "/api/localupgrade/callupgrade") {
        ++state.upgradeTriggers;
        // Another code is passed on in the JSON while the HTTP status stays 200 and no upgrade
        // starts.
        if (state.triggerStatusCode == 200) {
            state.isUpgrading = true;
            QTimer::singleShot(state.upgradingMs, this, [this] {
                _state->isUpgrading = false;
                _state->updateNum = _state->upgradedUpdateNum;
            });
        }
        return json({{QStringLiteral("statusCode"), state.triggerStatusCode}});
    }
    if (path == "/api/localupgrade/upload/canceled") {
        ++state.upgradeCancels;
        return json({{QStringLiteral("statusCode"), 200}});
    }
    return json({}, 404);
}

HttpsPeer::Reply SimulatedUpgradeService::upload(const HttpsPeer::Request &request, bool image)
{
    SimulatedDeviceState &state = *_state;
    // Both faults come before parsing, so such an image leaves no entry in receivedFiles;
    // descriptors are not affected by imageFault.
    if (image && state.imageFault == SimulatedDeviceState::ImageFault::Stall) {
        HttpsPeer::Reply stall;
        stall.behaviour = HttpsPeer::Reply::e_Stall;
        return stall;
    }
    if (image && state.imageFault == SimulatedDeviceState::ImageFault::CloseEarly) {
        HttpsPeer::Reply close;
        close.behaviour = HttpsPeer::Reply::e_CloseEarly;
        return close;
    }
    QString name;
    QByteArray bytes;
    if (!parseMultipart(request.header("content-type"), request.body, name, bytes))
        return json({{QStringLiteral("message"), QStringLiteral("Bad Request")}}, 400);

    SimulatedDeviceState::ReceivedFile file;
    file.path = image ? QStringLiteral("imgs") : QStringLiteral("conf");
    file.name = name;
    file.size = bytes.size();
    // Pieces are named image.N_i; the MD5 a piece is answered with covers pieces 1 to i.
    static const QRegularExpression piece(QStringLiteral("^(.*)\\.(\\d+)_(\\d+)$"));
    const QRegularExpressionMatch pieceMatch = piece.match(name);
    // For image.3_2 the captures are image, 3 and 2; under another protocol version the same name
    // is hashed as a whole file.
    const bool isPiece = image && state.upgradeProtocolVersion == QLatin1String("2.0") && pieceMatch.hasMatch();
    if (isPiece) {
        std::shared_ptr<QCryptographicHash> &running = _pieces[pieceMatch.captured(1)];
        // Piece 1 starts a fresh hash, so the image can be sent again. The rest must come in order
        // and once each, since bytes are added as they arrive.
        if (!running || pieceMatch.captured(3) == QLatin1String("1"))
            running = std::make_shared<QCryptographicHash>(QCryptographicHash::Md5);
        running->addData(bytes);
        file.md5 = running->result().toHex();
    } else {
        file.md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }
    state.receivedFiles.append(file);
    if (image)
        state.lastImageAtNs = std::chrono::steady_clock::now().time_since_epoch().count();

    if (!image)
        return json({{QStringLiteral("statusCode"), 200}});
    QString md5 = QString::fromLatin1(file.md5).toUpper();
    // Only the reply is altered; the record above keeps the real MD5.
    if (state.imageFault == SimulatedDeviceState::ImageFault::WrongMd5)
        md5 = QStringLiteral("00000000000000000000000000000000");
    if (!isPiece)
        return json({{QStringLiteral("md5"), md5}});
    // The piece is already recorded and hashed by now; this reply leaves out md5.
    if (state.imageFault == SimulatedDeviceState::ImageFault::NoSpace)
        return json({{QStringLiteral("message"), QStringLiteral("No Space")}});
    return json({{QStringLiteral("message"), QStringLiteral("Upload Success")}, {QStringLiteral("md5"), md5}});
}
