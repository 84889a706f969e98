/*
 * Plays a device's download service for tests, over TLS or in the clear. The peer's signal leads
 * each request into answer(), which checks the Basic credentials, matches the target and method,
 * and hands uploads to takeUpload(); that in turn has parseMultipart() split the body. Pictures,
 * duration and counters change when an upload or a reset is accepted, whatever status the test
 * scripted for the answer. The reply must be set while the signal is being handled, which is why
 * the connection is direct.
 */
#include "peers/device/simulateddownloadserver.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr const char *UploadPath = "/download-server/v1/customizedbackground/uploadfile";
constexpr const char *ResetPath = "/download-server/v1/customizedbackground/reset";

HttpsPeer::Reply message(int status, const char *text)
{
    HttpsPeer::Reply reply;
    reply.status = status;
    reply.chunks = {QJsonDocument(QJsonObject{{QStringLiteral("message"), QString::fromLatin1(text)}})
                        .toJson(QJsonDocument::Compact)};
    reply.headers = {{"Content-Type", "application/json"}};
    return reply;
}

// The value of key="..." in a header line, or empty.
QString quotedValue(const QByteArray &line, const QByteArray &key)
{
    // The marker includes the opening quote, so start lands on the first character of the value.
    const QByteArray marker = key + "=\"";
    qsizetype start = -1;
    for (qsizetype at = line.indexOf(marker); at >= 0; at = line.indexOf(marker, at + 1)) {
        // The key must stand on its own: "name" is not the tail of "filename".
        if (at == 0 || line.at(at - 1) == ' ' || line.at(at - 1) == ';') {
            start = at + marker.size();
            break;
        }
    }
    if (start < 0)
        return {};
    // The value runs to the next quote. A line without a closing quote gives an empty string, just
    // as a missing key does.
    const qsizetype end = line.indexOf('"', start);
    return end < 0 ? QString() : QString::fromUtf8(line.mid(start, end - start));
}

} // namespace

SimulatedDownloadServer::SimulatedDownloadServer(std::shared_ptr<SimulatedDeviceState> state, bool tls,
                                                 const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , _state(std::move(state))
    , _tls(tls)
    , _peer(address, tls)
{
    // The peer picks the reply for a request after this signal, so each one is answered as the
    // server stands at that moment.
    connect(&_peer, &HttpsPeer::requestReceived, this, [this] { answer(); }, Qt::DirectConnection);
    _peer.setDefaultReply(message(404, "Not Found"));
}

SimulatedDownloadServer::~SimulatedDownloadServer() = default;

bool SimulatedDownloadServer::listen(int port)
{
    // Any negative port selects the fixed one, 9440 with TLS and 9445 without; 0 passes through to
    // the peer.
    if (port < 0)
        port = _tls ? SecurePort : PlainPort;
    return _peer.listen(quint16(port));
}

bool SimulatedDownloadServer::parseMultipart(const QByteArray &contentType, const QByteArray &body,
                                             QList<Picture> *parts)
{
    // Everything after this marker is taken as the boundary, so the header must carry it unquoted
    // and last.
    const QByteArray marker = "multipart/form-data; boundary=";
    if (!contentType.startsWith(marker))
        return false;
    const QByteArray delimiter = "--" + contentType.mid(marker.size());
    if (!body.startsWith(delimiter))
        return false;
    // At the top of each turn this stands just past a delimiter: "--" there closes the body, a
    // line break opens another part.
    qsizetype at = delimiter.size();
    QList<Picture> found;
    while (true) {
        if (body.mid(at, 2) == "--")
            break;
        if (body.mid(at, 2) != "\r\n")
            return false;
        at += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        // Both searches start at the same place. A blank line found after the next delimiter
        // belongs to a later part, so the current one has no end to its headers and the body is
        // refused.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), at);
        if (headEnd < 0 || next < 0 || headEnd > next)
            return false;
        Picture part;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes.
        for (const QByteArray &line : body.mid(at, headEnd - at).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.startsWith("Content-Disposition: form-data;")) {
                part.partName = quotedValue(trimmed, "name");
                part.fileName = quotedValue(trimmed, "filename");
            } else if (trimmed.startsWith("Content-Type:")) {
                part.contentType = trimmed.mid(13).trimmed();
            }
        }
        // The data starts after the four bytes of the blank line and ends before the line break
        // that belongs to the delimiter: with headEnd 60 and next 74 it is the 10 bytes from 64.
        part.data = body.mid(headEnd + 4, next - headEnd - 4);
        found.append(part);
        at = next + 2 + delimiter.size();
    }
    *parts = found;
    return true;
}

bool SimulatedDownloadServer::takeUpload(const HttpsPeer::Request &request)
{
    QList<Picture> parts;
    if (!parseMultipart(request.header("Content-Type"), request.body, &parts) || parts.isEmpty()
        || parts.first().partName != QLatin1String("duration")) {
        return false;
    }
    bool ok = false;
    const int days = QString::fromLatin1(parts.first().data).toInt(&ok);
    if (!ok)
        return false;
    // State changes only after every check has passed. The new pictures replace the earlier ones,
    // and an upload with a duration but no pictures still counts.
    _duration = days;
    _pictures = parts.mid(1);
    ++_uploads;
    return true;
}

void SimulatedDownloadServer::answer()
{
    const HttpsPeer::Request &request = _peer.requests().last();
    // Worked out afresh for each request, so a password changed between two requests applies to
    // the second.
    const QString password = _password.isEmpty() ? _state->password : _password;
    const QByteArray credentials = "Basic " + QByteArray("user:" + password.toUtf8()).toBase64();
    HttpsPeer::Reply reply = message(404, "Not Found");
    // Credentials come before the target, so a wrong password gets 401 even on an unknown path. A
    // known path with the wrong method keeps the 404.
    if (request.header("Authorization") != credentials) {
        reply = message(401, "Unauthorized");
    } else if (request.target == UploadPath && request.method == "POST") {
        // A well-formed upload is stored and counted even when the scripted status is an error.
        reply = takeUpload(request) ? message(_replyStatus, "uploaded") : message(400, "bad upload");
    } else if (request.target == ResetPath && (request.method == "GET" || request.method == "POST")) {
        _pictures.clear();
        _duration = 0;
        ++_resets;
        reply = message(_replyStatus, "reset");
    }
    // Stalling wins over holding, and holding over the endless body. The choice applies to the
    // 401, 400 and 404 replies as well.
    if (_stalled)
        reply.behaviour = HttpsPeer::Reply::e_Stall;
    else if (_held)
        reply.behaviour = HttpsPeer::Reply::e_Hold;
    else if (_endless)
        reply.behaviour = HttpsPeer::Reply::e_Endless;
    _peer.setReply(request.target, reply);
}
