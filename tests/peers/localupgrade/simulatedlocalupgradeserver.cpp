/*
 * Plays the local upgrade service over HTTP or HTTPS, keeping its tasks in memory. HttpsPeer hands
 * each request to _answer(), which checks size and credentials, then gives a forced reply or lets
 * _dispatch() act on the path, and records the request whatever the outcome. Entries do not
 * upgrade anything: they walk through scripted steps, moved on by advance(), which a status
 * request can trigger itself. listen() writes its port into the settings file of the data folder,
 * where a client can find it again after goAway() and comeBack().
 */
#include "peers/localupgrade/simulatedlocalupgradeserver.h"

#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/peergzip.h"

#include <QFile>
#include <QSettings>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrlQuery>

namespace {

const QByteArray StartPath = "/LocalUpgrade/Task/Start";
const QByteArray StopPath = "/LocalUpgrade/Task/Stop";
const QByteArray ClearPath = "/LocalUpgrade/Task/Clear";
const QByteArray StatusPath = "/LocalUpgrade/Task/Status";
const QByteArray TaskListPath = "/LocalUpgrade/Task/TaskList";

// 3145728 bytes; the default script reports half of it, 1572864, at its first uploading step.
constexpr qint64 ImageSize = 3 * 1024 * 1024;

// The server reads a method case-blind and takes anything it does not know for GET.
QByteArray methodOf(const QByteArray &text)
{
    // "post" becomes "POST", while "HEAD" or "PATCH" ends up as "GET" and so passes the check of a
    // path that wants GET.
    const QByteArray upper = text.toUpper();
    for (const char *known : {"PUT", "POST", "DELETE"}) {
        if (upper == known)
            return upper;
    }
    return "GET";
}

// The first type whose name occurs in the header, in the server's order, so a charset after the
// type is allowed.
QByteArray contentTypeOf(const QByteArray &header)
{
    for (const char *type : {"application/json", "application/x-www-form-urlencoded", "multipart/form-data",
                             "application/octet-stream", "application/xml"}) {
        if (header.contains(type))
            return type;
    }
    // An absent or unknown type gives an empty result, which matches no path's expected type and
    // so leads to status 500.
    return {};
}

// Looks for gzip in the comma-separated parts without weighing quality values: "deflate,
// gzip;q=0.5" is accepted through its second part.
bool acceptsGzip(const QByteArray &header)
{
    for (const QByteArray &part : header.split(',')) {
        if (part.trimmed().contains("gzip"))
            return true;
    }
    return false;
}

// User and password of a Basic header; the password may hold colons.
QPair<QString, QString> basicPair(const QByteArray &header)
{
    if (!header.startsWith("Basic "))
        return {};
    const QString decoded = QString::fromUtf8(QByteArray::fromBase64(header.mid(6)));
    // Only the first colon separates: "u:p:q" gives the user "u" and the password "p:q". Without a
    // colon the whole text is the user and the password is empty.
    const qsizetype colon = decoded.indexOf(u':');
    if (colon < 0)
        return {decoded, QString()};
    return {decoded.left(colon), decoded.mid(colon + 1)};
}

// A file that cannot be opened reads as empty; listen() then finds no certificate or a null key
// and fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QByteArray SimulatedLocalUpgradeServer::Request::header(const QByteArray &name) const
{
    return HttpsPeer::headerValue(headers, name);
}

bool SimulatedLocalUpgradeServer::Request::hasParameter(const QString &name) const
{
    for (const auto &pair : parameters) {
        if (pair.first == name)
            return true;
    }
    return false;
}

// The first of several equal names wins. A missing parameter and an empty one both give an empty
// string; hasParameter() tells them apart.
QString SimulatedLocalUpgradeServer::Request::parameter(const QString &name) const
{
    for (const auto &[key, value] : parameters) {
        if (key == name)
            return value;
    }
    return {};
}

// The first step is applied when a task starts, and each advance() takes one more, so an entry is
// finished after four. Uploading appears twice to show progress: half sent, then all of it.
QList<SimulatedLocalUpgradeServer::Step> SimulatedLocalUpgradeServer::defaultScript()
{
    return {
        {LocalUpgradeStatusEntry::UpgradeStatePending, 0, 0, LocalUpgradeStatusEntry::UpgradeErrorNone},
        {LocalUpgradeStatusEntry::UpgradeStateUploading, ImageSize, ImageSize / 2, LocalUpgradeStatusEntry::UpgradeErrorNone},
        {LocalUpgradeStatusEntry::UpgradeStateUploading, ImageSize, ImageSize, LocalUpgradeStatusEntry::UpgradeErrorNone},
        {LocalUpgradeStatusEntry::UpgradeStateUpgrading, ImageSize, ImageSize, LocalUpgradeStatusEntry::UpgradeErrorNone},
        {LocalUpgradeStatusEntry::UpgradeStateFinished, ImageSize, ImageSize, LocalUpgradeStatusEntry::UpgradeErrorNone},
    };
}

// The entry starts as pending and fails with the given error on the first advance().
QList<SimulatedLocalUpgradeServer::Step> SimulatedLocalUpgradeServer::errorScript(Error error)
{
    return {
        {LocalUpgradeStatusEntry::UpgradeStatePending, 0, 0, LocalUpgradeStatusEntry::UpgradeErrorNone},
        {LocalUpgradeStatusEntry::UpgradeStateError, 0, 0, error},
    };
}

SimulatedLocalUpgradeServer::SimulatedLocalUpgradeServer(const QString &dataFolder, bool tls, QObject *parent)
    : QObject(parent)
    , _dataFolder(dataFolder)
    , _tls(tls)
    // As ZeloDepot does at its first start: the values ZeloDesk then reads from the folder.
    , _access(LocalUpgradeAccess::ensure(LocalUpgradeFolder::settingsFilePath(dataFolder)))
{
}

SimulatedLocalUpgradeServer::~SimulatedLocalUpgradeServer() = default;

// Builds the peer aside and stores it only once it listens, so an earlier failure leaves the
// current one in place. Port 0 lets the system choose, which is why _lastPort is read back from
// the peer. The result also covers writing the port to the settings.
bool SimulatedLocalUpgradeServer::listen(quint16 port)
{
    auto peer = std::make_unique<HttpsPeer>(QHostAddress::LocalHost, _tls);
    if (_tls) {
        const QList<QSslCertificate> certificates =
            QSslCertificate::fromData(readFile(LocalUpgradeFolder::sslCertFilePath(_dataFolder)), QSsl::Pem);
        // The key must be an RSA key in PEM form; anything else gives a null key and ends
        // listen().
        const QSslKey key(readFile(LocalUpgradeFolder::sslKeyFilePath(_dataFolder)), QSsl::Rsa, QSsl::Pem);
        if (certificates.isEmpty() || key.isNull())
            return false;
        peer->setIdentity(certificates.first(), key);
    }
    peer->setHandler([this](const HttpsPeer::Request &request) { return _answer(request); });
    if (!peer->listen(port))
        return false;
    _peer = std::move(peer);
    _lastPort = _peer->port();
    return _writePort();
}

quint16 SimulatedLocalUpgradeServer::port() const
{
    return _peer ? _peer->port() : 0;
}

// Only the listener goes. Tasks, scripts, forced replies and recorded requests stay, so the server
// that comes back remembers its work.
void SimulatedLocalUpgradeServer::goAway()
{
    _peer.reset();
}

// Refuses while the server is still listening. A given port may be the old one again; only with
// port 0 is a different port insisted on.
bool SimulatedLocalUpgradeServer::comeBack(quint16 port)
{
    if (_peer)
        return false;
    if (port != 0)
        return listen(port);
    // A free port other than the last one: the old one may be taken by then.
    const quint16 previous = _lastPort;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!listen(0))
            return false;
        if (_lastPort != previous)
            return true;
        // The system handed out the old port again, so it is given up and another is tried. After
        // 20 such attempts the server is left away.
        goAway();
    }
    return false;
}

bool SimulatedLocalUpgradeServer::_writePort()
{
    QSettings settings(LocalUpgradeFolder::settingsFilePath(_dataFolder), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("listener"));
    settings.setValue(QStringLiteral("port"), QString::number(_lastPort));
    settings.endGroup();
    // sync() writes the value out at once, for readers that open the file themselves, and must
    // come before status() so that a failed write is seen.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Replaces what _dispatch() would do for a path, given without its query, so tasks stay untouched
// while it is set. A reply that answers with status 0 removes it. Size and credentials are still
// checked first, so a wrong token gets 401 even here.
void SimulatedLocalUpgradeServer::setForcedReply(const QByteArray &path, const HttpsPeer::Reply &reply)
{
    if (reply.behaviour == HttpsPeer::Reply::e_Answer && reply.status == 0)
        _forced.remove(path);
    else
        _forced.insert(path, reply);
}

HttpsPeer::Reply SimulatedLocalUpgradeServer::statusReply(int status)
{
    HttpsPeer::Reply reply;
    reply.status = status;
    return reply;
}

HttpsPeer::Reply SimulatedLocalUpgradeServer::behaviourReply(HttpsPeer::Reply::Behaviour behaviour)
{
    HttpsPeer::Reply reply;
    reply.behaviour = behaviour;
    return reply;
}

void SimulatedLocalUpgradeServer::_apply(Entry &entry, const Step &step) const
{
    LocalUpgradeStatusEntry &status = entry.status;
    status.upgrade_state = step.state;
    status.upgrade_error = step.error;
    status.total_packages = 1;
    // Relies on the numeric order of the states: from uploading upwards the first and only package
    // is the current one, below it none is.
    status.current_package_idx = step.state >= LocalUpgradeStatusEntry::UpgradeStateUploading ? 1 : 0;
    status.current_package_size = step.size;
    status.current_package_transfered_size = step.transferred;
}

void SimulatedLocalUpgradeServer::advance()
{
    for (Task &task : _tasks) {
        for (Entry &entry : task.entries) {
            // Finished entries and those on their last step stay as they are. With five steps the
            // index stops at 4, since 4 + 1 is no longer below 5.
            if (LocalUpgradeHelperFunc::isEntryFinished(entry.status) || entry.step + 1 >= entry.script.size())
                continue;
            ++entry.step;
            _apply(entry, entry.script.at(entry.step));
        }
    }
}

QStringList SimulatedLocalUpgradeServer::taskIds() const
{
    QStringList ids;
    for (const Task &task : _tasks)
        ids.append(task.header.task_id);
    return ids;
}

// Returns a copy of the task with the present state of its entries, or a default-constructed one
// for an unknown ID. Device passwords are not masked here, unlike in the status reply.
LocalUpgradeTaskStatusEntry SimulatedLocalUpgradeServer::task(const QString &taskId) const
{
    LocalUpgradeTaskStatusEntry out;
    for (const Task &task : _tasks) {
        if (task.header.task_id != taskId)
            continue;
        // The cast copies just the fields of the shared base type; the entries are held separately
        // and are added below.
        static_cast<__LocalUpgradeTaskEntry &>(out) = task.header;
        for (const Entry &entry : task.entries)
            out.entry_list.append(entry.status);
    }
    return out;
}

// Adds a task or merges into the held one with the same ID, so an ID occurs once in _tasks. False,
// for an empty or unreadable document, changes nothing and becomes status 500.
bool SimulatedLocalUpgradeServer::_start(const QByteArray &document)
{
    LocalUpgradeTaskEntry started;
    if (document.isEmpty() || LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(document, started) != 0)
        return false;
    Task *task = nullptr;
    for (Task &held : _tasks) {
        if (held.header.task_id == started.task_id)
            task = &held;
    }
    if (!task) {
        _tasks.append(Task{started, {}});
        // The pointer is taken after the append, which may move the list's elements, and _tasks
        // does not grow again while it is used.
        task = &_tasks.last();
    }
    for (const LocalUpgradeEntry &sent : std::as_const(started.entry_list)) {
        Entry entry;
        static_cast<LocalUpgradeEntry &>(entry.status) = sent;
        // A script set for the device comes first, then the server-wide one. If the chosen one is
        // empty the built-in script steps in, because first() below needs at least one step.
        entry.script = _scripts.value(sent.device_id, _defaultScript);
        if (entry.script.isEmpty())
            entry.script = defaultScript();
        _apply(entry, entry.script.first());
        // A task sent again restarts the entries it names, as a retry does.
        bool replaced = false;
        for (Entry &held : task->entries) {
            if (held.status.entry_id == sent.entry_id) {
                held = entry;
                replaced = true;
            }
        }
        if (!replaced)
            task->entries.append(entry);
    }
    return true;
}

// An empty entryId selects the whole task; otherwise it may be an entry ID or a device ID. The
// pointers lead into the tasks' own lists, so they hold only until those lists change.
QList<SimulatedLocalUpgradeServer::Entry *> SimulatedLocalUpgradeServer::_selected(const QString &taskId,
                                                                                   const QString &entryId)
{
    QList<Entry *> selected;
    for (Task &task : _tasks) {
        if (task.header.task_id != taskId)
            continue;
        for (Entry &entry : task.entries) {
            if (entryId.isEmpty() || entry.status.entry_id == entryId || entry.status.device_id == entryId)
                selected.append(&entry);
        }
    }
    return selected;
}

HttpsPeer::Reply SimulatedLocalUpgradeServer::_answer(const HttpsPeer::Request &raw)
{
    Request request;
    request.method = raw.method;
    // For "/LocalUpgrade/Task/Status?TaskID=a%20b" the path is the part before the question mark,
    // query keeps "TaskID=a%20b" as sent, and the parameter reads "a b".
    const qsizetype question = raw.target.indexOf('?');
    request.path = question < 0 ? raw.target : raw.target.left(question);
    request.query = question < 0 ? QByteArray() : raw.target.mid(question + 1);
    const QUrlQuery query(QString::fromLatin1(request.query));
    request.parameters = query.queryItems(QUrl::FullyDecoded);
    request.headers = raw.headers;
    request.body = raw.body;
    // body keeps the bytes as sent for the tests to inspect; document is what gets parsed,
    // replaced below by the inflated form of a gzip body.
    request.document = raw.body;
    if (raw.header("Content-Encoding").contains("gzip")) {
        // The server parses a body it cannot inflate as it came.
        const QByteArray inflated = PeerGzip::gunzip(raw.body);
        if (!inflated.isEmpty())
            request.document = inflated;
    }

    HttpsPeer::Reply reply;
    QByteArray document;
    const auto forced = _forced.constFind(request.path);
    const QPair<QString, QString> pair = basicPair(raw.header("Authorization"));
    // The token header and the Basic credentials must both match the access values held since
    // construction; one of them alone gives 401.
    const bool admitted = raw.header("token") == _access.token.toUtf8() && pair.first == _access.user
        && pair.second == _access.password;
    // The size comes first, so an oversized request gets 413 even without credentials. The body
    // counts as sent, before inflating, and a total equal to the limit still passes.
    if (raw.target.size() + raw.body.size() > MaxRequestSize) {
        reply.status = 413;
    } else if (!admitted) {
        reply.status = 401;
    } else if (forced != _forced.constEnd()) {
        reply = forced.value();
    } else {
        reply.status = _dispatch(request, document);
    }
    // Only a dispatched request can have filled document, so a forced reply passes through without
    // added headers or body.
    if (reply.behaviour == HttpsPeer::Reply::e_Answer && reply.status == 200 && !document.isEmpty()) {
        if (acceptsGzip(raw.header("Accept-Encoding"))) {
            document = PeerGzip::gzip(document);
            reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        }
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/xml")));
        reply.chunks = {document};
    }
    // Recorded as 0 when the client gets no regular answer. The request is stored before the
    // signal, so a connected slot already finds it in the list.
    request.status = reply.behaviour == HttpsPeer::Reply::e_Answer ? reply.status : 0;
    _requests.append(request);
    Q_EMIT requestAnswered();
    return reply;
}

// Acts on the path and returns the status, filling document for the two paths that report
// something. A wrong method or content type gives 500 before any task is looked at; 404 means that
// nothing matched.
int SimulatedLocalUpgradeServer::_dispatch(Request &request, QByteArray &document)
{
    const QByteArray method = methodOf(request.method);
    const QByteArray type = contentTypeOf(request.header("Content-Type"));
    const QString taskId = request.parameter(QStringLiteral("TaskID"));
    const QString entryId = request.parameter(QStringLiteral("EntryID"));
    const auto expects = [&](const char *wantedMethod, const char *wantedType) {
        return method == wantedMethod && type == wantedType;
    };
    if (request.path == StartPath) {
        if (!expects("POST", "application/xml"))
            return 500;
        return _start(request.document) ? 200 : 500;
    }
    if (request.path == StopPath || request.path == ClearPath) {
        if (!expects("POST", "application/x-www-form-urlencoded"))
            return 500;
        const QList<Entry *> selected = _selected(taskId, entryId);
        if (selected.isEmpty())
            return 404;
        if (request.path == StopPath) {
            for (Entry *entry : selected) {
                // An entry that has already ended keeps its result; stopping it still counts as
                // success.
                if (!LocalUpgradeHelperFunc::isEntryFinished(entry->status))
                    entry->status.upgrade_state = LocalUpgradeStatusEntry::UpgradeStateCancelled;
            }
            return 200;
        }
        for (Task &task : _tasks) {
            if (task.header.task_id != taskId)
                continue;
            // Applies the same test as _selected(), whose pointers served only for the 404 check
            // and are not used once entries are removed.
            task.entries.removeIf([&entryId](const Entry &entry) {
                return entryId.isEmpty() || entry.status.entry_id == entryId || entry.status.device_id == entryId;
            });
        }
        // A task left without entries disappears as a whole, so its ID no longer shows in the task
        // list.
        _tasks.removeIf([](const Task &task) { return task.entries.isEmpty(); });
        return 200;
    }
    if (request.path == StatusPath) {
        if (!expects("GET", "application/x-www-form-urlencoded"))
            return 500;
        // This runs before the entries are selected, so the reply shows the new step: with the
        // default script the first status request after a start already reports uploading. It
        // moves the entries of all tasks, not just the one asked for.
        if (_advanceOnStatus)
            advance();
        const QList<Entry *> selected = _selected(taskId, entryId);
        if (selected.isEmpty())
            return 404;
        LocalUpgradeTaskStatusEntry status;
        for (const Task &task : std::as_const(_tasks)) {
            if (task.header.task_id == taskId)
                static_cast<__LocalUpgradeTaskEntry &>(status) = task.header;
        }
        for (const Entry *entry : selected) {
            // Masks the password in a copy, so the held entry keeps the real one.
            LocalUpgradeStatusEntry reported = entry->status;
            // The server never hands a device password back.
            if (!reported.device_password.isEmpty())
                reported.device_password = QStringLiteral("********");
            status.entry_list.append(reported);
        }
        document = LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(status);
        return 200;
    }
    if (request.path == TaskListPath) {
        if (!expects("GET", "application/x-www-form-urlencoded"))
            return 500;
        // With no tasks the answer is 404 and not an empty list.
        if (_tasks.isEmpty())
            return 404;
        document = LocalUpgradeHelperFunc::taskIdListToXmlData(taskIds());
        return 200;
    }
    return 500;
}
