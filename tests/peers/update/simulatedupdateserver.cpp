/*
 * Answers the three requests of a self-update, version, digest and installer, from scripts that a
 * test sets beforehand. offer() fills all three scripts with matching content, and the setters
 * then change single parts of them. When HttpsPeer receives a request it calls _reply(), which
 * finds the kind by path prefix, checks the id and turns the script into status, headers and body
 * pieces. The counting methods read the peer's own request log through the same prefix match.
 */
#include "peers/update/simulatedupdateserver.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// The trailing slash belongs to each prefix, so what follows it is the bare version or id.
const QByteArray VersionPath = "/api/application/update/14/";
const QByteArray Md5Path = "/api/download/md5/";
const QByteArray FilePath = "/api/download/file/";

// Long enough that a stalled transfer never resumes while a test runs.
constexpr int StallMs = 3600 * 1000;

} // namespace

SimulatedUpdateServer::SimulatedUpdateServer(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , _peer(address, true)
{
    // Until offer() is called a version query is answered with Info_id 0, the same value _infoId
    // starts with.
    _scripts[e_Version].body = R"({"Info_id":0})";
    // The handler runs for each request and reads the scripts at that moment, so a change applies
    // from the next request on.
    _peer.setHandler([this](const HttpsPeer::Request &request) { return _reply(request); });
    connect(&_peer, &HttpsPeer::requestReceived, this, &SimulatedUpdateServer::requestReceived);
}

SimulatedUpdateServer::~SimulatedUpdateServer() = default;

bool SimulatedUpdateServer::listen(quint16 port)
{
    return _peer.listen(port);
}

// Replaces the three scripts whole, which also resets any status or delivery set earlier. Call the
// setters after this one, not before.
void SimulatedUpdateServer::offer(int infoId, const QString &version, const QString &appName, const QByteArray &installer)
{
    // From now on _reply() serves digest and installer for this id only.
    _infoId = infoId;
    QJsonObject reply;
    reply.insert(QStringLiteral("Info_id"), infoId);
    reply.insert(QStringLiteral("Version"), version);
    reply.insert(QStringLiteral("AppName"), appName);
    reply.insert(QStringLiteral("AppSize"), int(installer.size()));
    _scripts[e_Version] = {QJsonDocument(reply).toJson(QJsonDocument::Compact), 200, e_Whole};
    _scripts[e_Md5] = {QCryptographicHash::hash(installer, QCryptographicHash::Md5).toHex() + ' ' + appName.toUtf8(), 200,
                       e_Whole};
    _scripts[e_File] = {installer, 200, e_Whole};
    _contentDisposition = "attachment; filename=\"" + appName.toUtf8() + '"';
}

void SimulatedUpdateServer::setBody(Request request, const QByteArray &body)
{
    _scripts[request].body = body;
}

void SimulatedUpdateServer::setStatus(Request request, int status)
{
    _scripts[request].status = status;
}

void SimulatedUpdateServer::setDelivery(Request request, Delivery delivery)
{
    _scripts[request].delivery = delivery;
}

void SimulatedUpdateServer::release(Request request)
{
    // Indexed by the Request value, so the order must follow the enum. The path is passed without
    // the id.
    const QByteArray paths[] = {VersionPath, Md5Path, FilePath};
    _peer.releaseHeld(paths[request]);
}

// Splits a target into its kind and what follows the prefix: "/api/download/file/7" gives e_File
// and "7". A query string, if there is one, stays in rest.
SimulatedUpdateServer::Request SimulatedUpdateServer::_requestOf(const QByteArray &target, QByteArray *rest)
{
    const struct
    {
        const QByteArray &path;
        Request request;
    } paths[] = {{VersionPath, e_Version}, {Md5Path, e_Md5}, {FilePath, e_File}};
    for (const auto &entry : paths) {
        if (target.startsWith(entry.path)) {
            *rest = target.mid(entry.path.size());
            return entry.request;
        }
    }
    *rest = QByteArray();
    return Request(-1);
}

// Goes by the path alone. A request that was answered 404 for a wrong id or verb counts too.
int SimulatedUpdateServer::requestCount(Request request) const
{
    int count = 0;
    QByteArray rest;
    for (const HttpsPeer::Request &seen : _peer.requests())
        count += _requestOf(seen.target, &rest) == request ? 1 : 0;
    return count;
}

QList<QByteArray> SimulatedUpdateServer::targets() const
{
    QList<QByteArray> out;
    for (const HttpsPeer::Request &seen : _peer.requests())
        out.append(seen.target);
    return out;
}

// Walks the log from the newest request back and stops at the first version query. A target that
// ends in "1.2%203?x=1" gives "1.2 3": cut at the question mark, then percent-decoded.
QByteArray SimulatedUpdateServer::lastQueriedVersion() const
{
    const QList<HttpsPeer::Request> &seen = _peer.requests();
    for (auto it = seen.crbegin(); it != seen.crend(); ++it) {
        QByteArray rest;
        if (_requestOf(it->target, &rest) == e_Version)
            return QByteArray::fromPercentEncoding(rest.left(rest.indexOf('?')));
    }
    return QByteArray();
}

HttpsPeer::Reply SimulatedUpdateServer::_reply(const HttpsPeer::Request &request)
{
    HttpsPeer::Reply reply;
    QByteArray rest;
    const Request kind = _requestOf(request.target, &rest);
    // The id is compared as text and in full: with 7 offered, "07" and "7?x=1" both get 404. The
    // version path takes any rest, since the client puts its own version there.
    if (request.method != "GET" || kind < e_Version || kind > e_File
        || (kind != e_Version && rest != QByteArray::number(_infoId))) {
        reply.status = 404;
        reply.chunks = {"not found"};
        return reply;
    }
    const _Script &script = _scripts[kind];
    reply.status = script.status;
    // Sent whatever the scripted status is, but only with the installer.
    if (kind == e_File && !_contentDisposition.isEmpty())
        reply.headers.append({QByteArray("Content-Disposition"), _contentDisposition});
    reply.headers.append({QByteArray("Content-Type"), QByteArray(kind == e_File ? "application/octet-stream" : "text/plain")});
    const QByteArray &body = script.body;
    switch (script.delivery) {
    case e_Whole:
        reply.chunks = {body};
        break;
    // The full reply is prepared now and waits in the peer until release() is called for this
    // kind.
    case e_Held:
        reply.behaviour = HttpsPeer::Reply::e_Hold;
        reply.chunks = {body};
        break;
    case e_NoAnswer:
        reply.behaviour = HttpsPeer::Reply::e_Stall;
        break;
    // For a body of 5 bytes, 2 are sent while the length announces 5, so the client can tell that
    // the transfer broke off.
    case e_Truncated:
        reply.chunks = {body.left(body.size() / 2)};
        reply.declaredLength = body.size();
        break;
    // The same 5 bytes go out as pieces of 2 and 3 with the long delay between them. No length is
    // declared here, as the pieces add up to the whole body.
    case e_Stalled:
        reply.chunks = {body.left(body.size() / 2), body.mid(body.size() / 2)};
        reply.pieceDelayMs = StallMs;
        break;
    }
    return reply;
}
