/*
 * Serves a simulated storage service over HTTPS. HttpsPeer takes the requests in, and the handler
 * set in listen passes them to _handle, which unpacks the body, parses its records, lets _answer
 * choose the reply and logs the request before it emits the signal. _answer tries forced statuses
 * and bodies first, then routes to the login, user, access-data and change-feed methods. These
 * share _users, _tokens, _store and _feed, and _storeKeys must match _store index for index.
 * listen has to run before port and certificatePem give real values, and a login or issueToken
 * before a request that needs authorization.
 */
#include "peers/backend/simulatedbackend.h"

#include "peers/httpspeer.h"
#include "peers/peergzip.h"

#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const char *const rootName = "ZeloDesk_DB";
// Written to documents and compared exactly on reading. _readUsers looks for the root name and
// version in a literal of its own, so a change to either has to be made there too.
const char *const version = "1.1";
// The service numbers the records it stores; above the DNs that tests store themselves.
constexpr int FirstStoredDN = 10000;

// Container element of each record element.
const QMap<QString, QString> &containers()
{
    // Both directions use this map: writeDocument names the wrapper by it, and readDocument drops
    // records found under another wrapper. A new kind of record needs an entry here and a branch
    // in recordKey, or it is keyed by its type attribute.
    static const QMap<QString, QString> map{{"User", "User"},
                                            {"Group", "Groups"},
                                            {"Device", "Devices"},
                                            {"Ownership", "Ownerships"},
                                            {"BatchDesc", "BatchDesc"}};
    return map;
}

// Builds the text that identifies a record among its own kind; forced result codes are looked up
// by it too. An Ownership needs all three parts: tags a and b with mapping type 1 give "a|b|1",
// and the same pair under type 2 is another record.
QString recordKey(const SimulatedBackend::Record &record)
{
    if (record.element == QLatin1String("User"))
        return record.value("user_name");
    if (record.element == QLatin1String("Group"))
        return record.value("group_name");
    if (record.element == QLatin1String("Device"))
        return record.value("ip");
    if (record.element == QLatin1String("Ownership"))
        return record.value("owner_tag") + u'|' + record.value("member_tag") + u'|' + record.value("mapping_type");
    return record.value("type");
}

// What tells stored records apart: the element and its key.
QString storeKeyOf(const SimulatedBackend::Record &record)
{
    // The element is part of the key, so a group and a device that share a key text stay two
    // records.
    return record.element + u'\n' + recordKey(record);
}

// An empty DN and the text NULL both mean that the record has no number yet; _applyChange then
// assigns one.
bool isUnstored(const QString &dn)
{
    return dn.isEmpty() || dn == QLatin1String("NULL");
}

// A pair text whose pairs are base64-encoded one by one.
QMap<QString, QString> base64Pairs(const QByteArray &text)
{
    QMap<QString, QString> pairs;
    // Splitting before decoding works because base64 text has no ampersand: one inside a value
    // stays encoded until its own piece is decoded.
    for (const QByteArray &encoded : text.split('&')) {
        const QByteArray pair = QByteArray::fromBase64(encoded);
        const qsizetype equals = pair.indexOf('=');
        // Cutting at the first equals sign lets a value contain further ones. A piece without one,
        // or with nothing before it, is dropped, which also covers an empty text, since split
        // still yields one empty piece.
        if (equals > 0)
            pairs.insert(QString::fromUtf8(pair.left(equals)), QString::fromUtf8(pair.mid(equals + 1)));
    }
    return pairs;
}

QByteArray toBase64Pairs(const QList<QPair<QString, QString>> &pairs)
{
    QList<QByteArray> out;
    for (const auto &[key, value] : pairs)
        out.append((key + u'=' + value).toUtf8().toBase64());
    return out.join('&');
}

// One record on its way into or out of a document, with the two attributes that are kept apart
// from the stored ones. hasCode is separate from code because 0 is itself a result: change replies
// and logins write it, reads write no err_code.
struct Item
{
    SimulatedBackend::Record record;
    QString opt;
    int code = 0;
    bool hasCode = false;
};

QByteArray writeDocument(const QList<Item> &items)
{
    // Records are grouped by kind, in order of first appearance: User, Group, User comes out as
    // one User container with two records, then Groups with one. A reply to a mixed request can
    // therefore order its records differently from the request.
    QStringList order;
    for (const Item &item : items) {
        if (!order.contains(item.record.element))
            order.append(item.record.element);
    }
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeProcessingInstruction("xml", "version='1.0' encoding='UTF-8'");
    writer.writeStartElement(rootName);
    writer.writeAttribute("Version", version);
    for (const QString &element : std::as_const(order)) {
        writer.writeStartElement(containers().value(element));
        for (const Item &item : items) {
            if (item.record.element != element)
                continue;
            writer.writeStartElement(element);
            for (auto it = item.record.attributes.cbegin(); it != item.record.attributes.cend(); ++it)
                writer.writeAttribute(it.key(), it.value());
            if (!item.opt.isEmpty())
                writer.writeAttribute("opt", item.opt);
            if (item.hasCode)
                writer.writeAttribute("err_code", QString::number(item.code));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

// The records of a document in document order; false for anything but a version 1.1 document.
bool readDocument(const QByteArray &bytes, QList<Item> &items)
{
    QXmlStreamReader reader(bytes);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String(rootName)
        || reader.attributes().value("Version") != QLatin1String(version))
        return false;
    while (reader.readNextStartElement()) {
        const QString container = reader.name().toString();
        while (reader.readNextStartElement()) {
            const QString element = reader.name().toString();
            // An unknown element maps to an empty name, which matches no container, so it is
            // skipped just like a known element in the wrong container.
            if (containers().value(element) != container) {
                reader.skipCurrentElement();
                continue;
            }
            Item item;
            item.record.element = element;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                // opt is lifted out and err_code dropped, so neither reaches the stored
                // attributes, where writeDocument would write it a second time.
                if (attribute.name() == QLatin1String("opt"))
                    item.opt = attribute.value().toString();
                else if (attribute.name() != QLatin1String("err_code"))
                    item.record.attributes.insert(attribute.name().toString(), attribute.value().toString());
            }
            items.append(item);
            // Moves past the record's end tag. Without it the next readNextStartElement would
            // search inside this record and take its end for the end of the container.
            reader.skipCurrentElement();
        }
    }
    // A parse error ends the loops just as the end of the document does, so the two are told apart
    // here. Items read before the error are already in the list; callers must ignore it on false.
    return !reader.hasError();
}

// Splits before percent-decoding, so an encoded separator stays part of its value: "a=1%262" gives
// a the value "1&2". A plus sign is left as it is, which matters for base64 values in a query. Of
// repeated names the last one wins.
QMap<QByteArray, QByteArray> decodedPairs(const QByteArray &text)
{
    QMap<QByteArray, QByteArray> pairs;
    for (const QByteArray &pair : text.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            pairs.insert(QByteArray::fromPercentEncoding(pair.left(equals)),
                         QByteArray::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return pairs;
}

} // namespace

QByteArray SimulatedBackend::Request::header(const QByteArray &name) const
{
    return HttpsPeer::headerValue(headers, name);
}

SimulatedBackend::SimulatedBackend(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , _address(address)
{
}

SimulatedBackend::~SimulatedBackend() = default;

bool SimulatedBackend::listen(quint16 port)
{
    // A second call replaces the peer, while users, tokens, records and the request log carry on.
    _peer = std::make_unique<HttpsPeer>(_address, true);
    // The verifying client loads the system CAs for every connection, which takes its time on a
    // loaded machine.
    _peer->setHandshakeTimeout(30000);
    _peer->setHandler([this](const HttpsPeer::Request &request) {
        HttpsPeer::Reply reply;
        QByteArray type;
        QByteArray body;
        bool gzipped = false;
        _handle(request.method, request.target, request.headers, request.body, reply.status, type, body, gzipped);
        reply.headers = {{"Content-Type", type}};
        if (gzipped)
            reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        reply.chunks = {body};
        // Held paths are kept without base and query, so both are cut off before the lookup:
        // "/ZeloArc/v1/DataStorage/Login?x=1" is looked up as "/DataStorage/Login".
        const qsizetype question = request.target.indexOf('?');
        const QByteArray path = question < 0 ? request.target : request.target.left(question);
        if (_heldPaths.contains(path.mid(basePath().size())))
            reply.behaviour = HttpsPeer::Reply::e_Hold;
        return reply;
    });
    return _peer->listen(port);
}

quint16 SimulatedBackend::port() const
{
    return _peer ? _peer->port() : 0;
}

QByteArray SimulatedBackend::certificatePem() const
{
    return _peer ? _peer->certificatePem() : QByteArray();
}

void SimulatedBackend::setHeld(const QByteArray &path, bool held)
{
    if (held)
        _heldPaths.insert(path);
    else
        _heldPaths.remove(path);
}

void SimulatedBackend::releaseHeld(const QByteArray &path)
{
    // The peer knows requests by their full path, so the base is put back. An empty path has to
    // stay empty; with the base added it would name one path instead of all.
    if (_peer)
        _peer->releaseHeld(path.isEmpty() ? QByteArray() : basePath() + path);
}

int SimulatedBackend::heldReplies() const
{
    return _peer ? _peer->heldReplies() : 0;
}

void SimulatedBackend::addUser(const QString &name, const QString &password, const QString &userClass)
{
    _users.insert(name, {password, userClass});
}

QString SimulatedBackend::issueToken(const QString &name)
{
    // A user has one token at a time: a new one replaces the old, and requests that still carry
    // the old one are refused from then on.
    const QString token = QString::number(QRandomGenerator::global()->generate64(), 16);
    _tokens.insert(name, token);
    return token;
}

void SimulatedBackend::setStatus(const QByteArray &path, int status)
{
    if (status == 0)
        _statuses.remove(path);
    else
        _statuses.insert(path, status);
}

void SimulatedBackend::setReplyBody(const QByteArray &path, const QByteArray &body)
{
    _bodies.insert(path, body);
}

void SimulatedBackend::addForeignChange(const Record &record, const QString &opt)
{
    // The feed is separate from _store. A change added here does not show up in reads unless the
    // test also calls storeRecord, and change requests add nothing to the feed.
    _feed.append({record, opt});
}

QList<SimulatedBackend::Record> SimulatedBackend::records(const QString &element) const
{
    QList<Record> out;
    for (const Record &record : _store) {
        if (record.element == element)
            out.append(record);
    }
    return out;
}

void SimulatedBackend::storeRecord(const Record &record)
{
    const QString storeKey = storeKeyOf(record);
    // A record with the same element and key is replaced whole and moves to the end of the list.
    // Both lists have to be edited together, or _storedIndex would point at the wrong record.
    if (const qsizetype stored = _storedIndex(storeKey); stored >= 0) {
        _store.removeAt(stored);
        _storeKeys.removeAt(stored);
    }
    _store.append(record);
    _storeKeys.append(storeKey);
}

QList<SimulatedBackend::Request> SimulatedBackend::requestsTo(const QByteArray &path) const
{
    QList<Request> out;
    for (const Request &request : _requests) {
        if (request.path == QByteArray(basePath() + path))
            out.append(request);
    }
    return out;
}

void SimulatedBackend::_handle(const QByteArray &method, const QByteArray &target,
                               const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body,
                               int &status, QByteArray &contentType, QByteArray &replyBody, bool &gzipped)
{
    Request request;
    request.method = method;
    const qsizetype question = target.indexOf('?');
    request.path = question < 0 ? target : target.left(question);
    request.query = decodedPairs(question < 0 ? QByteArray() : target.mid(question + 1));
    request.headers = headers;
    request.body = body;
    // Has to come before readDocument, which needs plain XML, and before _answer, whose change
    // methods parse the same body again.
    if (request.header("Content-Encoding") == "gzip")
        request.body = PeerGzip::gunzip(request.body);

    QList<Item> items;
    if (readDocument(request.body, items)) {
        for (const Item &item : std::as_const(items)) {
            // Copied before _answer runs, so the log shows the records as sent, without the
            // numbers, times and owners that a change fills in.
            request.records.append(item.record);
            request.opts.append(item.opt);
        }
    }
    const _Reply reply = _answer(request);
    request.status = reply.status;
    // Errors and empty bodies go out plain. The header has to be exactly "gzip"; a list such as
    // "gzip, deflate" gets a plain reply.
    gzipped = reply.status == 200 && !reply.body.isEmpty() && request.header("Accept-Encoding") == "gzip";
    status = reply.status;
    contentType = reply.contentType;
    replyBody = gzipped ? PeerGzip::gzip(reply.body) : reply.body;
    // Logged before the signal, so that a connected slot already finds the request in requests().
    // Refused requests are logged as well.
    _requests.append(request);
    Q_EMIT requestHandled();
}

SimulatedBackend::_Reply SimulatedBackend::_answer(Request &request)
{
    if (!request.path.startsWith(QByteArray(basePath() + "/DataStorage/")))
        return {404, {}};
    const QByteArray path = request.path.mid(basePath().size());
    // A forced status wins over a forced body, and both come before routing: such a request needs
    // no authorization and leaves users, tokens and store untouched.
    if (_statuses.contains(path))
        return {_statuses.value(path), {}};
    if (_bodies.contains(path))
        return {200, _bodies.value(path)};
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (path == "/DataStorage/LoginInfo" && get) {
        return {200, toBase64Pairs(_loginInfo), "text/plain"};
    }
    if (path == "/DataStorage/Manage" && get)
        return {200, "Manage", "text/plain"};
    if (path == "/DataStorage/Login" && post)
        return _login(request);
    // Methods other than GET and POST get 405 here, whereas a wrong method on the login paths
    // above falls through to the final 404.
    if (path == "/DataStorage/UserData")
        return get ? _readUsers(request) : post ? _change(request, true, false) : _Reply{405, {}};
    if (path == "/DataStorage/AccessData" || path == "/DataStorage/AccessData/UserBased") {
        const bool userBased = path.endsWith("/UserBased");
        return get ? _readAccessData(request, userBased) : post ? _change(request, false, userBased) : _Reply{405, {}};
    }
    if (path == "/DataStorage/DiffData")
        return _diffData(request);
    return {404, {}};
}

// Requires the current password and the current token together. The pair is cut at the first
// colon, so a password may contain colons: "ann:p:q" is user ann with password "p:q". Since _users
// is consulted on each call, a changed password or a deleted user takes effect with the next
// request.
QString SimulatedBackend::_authorizedUser(const Request &request) const
{
    const QByteArray authorization = request.header("Authorization");
    if (!authorization.startsWith("Basic "))
        return {};
    const QString pair = QString::fromUtf8(QByteArray::fromBase64(authorization.mid(6)));
    const qsizetype colon = pair.indexOf(u':');
    const QString name = pair.left(colon);
    if (colon < 0 || !_users.contains(name) || _users.value(name).first != pair.mid(colon + 1))
        return {};
    const QString token = _tokens.value(name);
    return !token.isEmpty() && QString::fromUtf8(request.header("token")) == token ? name : QString();
}

SimulatedBackend::_Reply SimulatedBackend::_login(const Request &request)
{
    const QString pair = QString::fromUtf8(QByteArray::fromBase64(request.header("Authorization").mid(6)));
    const qsizetype colon = pair.indexOf(u':');
    const QString name = pair.left(colon);
    if (colon < 0 || !_users.contains(name) || _users.value(name).first != pair.mid(colon + 1))
        return {401, {}};
    // The token is filed under the name that signed in, even when the attributes below answer with
    // another user_name, so later requests must keep using the name from the login.
    const QString token = issueToken(name);
    Item user;
    user.record.element = "User";
    user.record.attributes = {{"user_name", name},      {"credential", QString()}, {"profile", QString()},
                              {"last_login", QString::number(++_clock)}, {"login_info", QString()},
                              {"user_class", _users.value(name).second},      {"extension1", token}};
    // Overrides the defaults above name by name, and could replace extension1 too, which is why
    // the token is set again afterwards.
    user.record.attributes.insert(_userAttributes.value(name));
    // The token is what later requests authenticate with.
    user.record.attributes["extension1"] = token;
    user.hasCode = true;
    return {200, writeDocument({user})};
}

SimulatedBackend::_Reply SimulatedBackend::_readUsers(const Request &request)
{
    if (_authorizedUser(request).isEmpty())
        return {401, {}};
    const QByteArray optTag = request.query.value("OptTag");
    if ((optTag != "RU" && optTag != "RUALL")
        || !QByteArray::fromBase64(request.query.value("Protocol")).contains("<ZeloDesk_DB Version=\"1.1\">"))
        return {400, {}};
    // The filter is encoded twice: the whole text in base64, and inside it each pair on its own.
    const QMap<QString, QString> filter = base64Pairs(QByteArray::fromBase64(request.query.value("FilterData")));
    const QString field = filter.value("Opt");
    const QStringList arguments = filter.value("Arguments").split(u',');
    const bool exclude = filter.value("Mode") == QLatin1String("exclude");
    QList<Item> items;
    for (auto it = _users.cbegin(); it != _users.cend(); ++it) {
        if (optTag == "RU" && it.key() != QString::fromUtf8(request.query.value("Attribute")))
            continue;
        const QString compared = field == QLatin1String("user_name") ? it.key()
            : field == QLatin1String("user_class")                  ? it.value().second
                                                                     : QString();
        // Skips a user when membership in the list equals the mode. With Arguments "ann,bob",
        // include mode skips carl (false == false) and exclude mode skips ann (true == true).
        // Without a field name there is no filtering.
        if (!field.isEmpty() && arguments.contains(compared) == exclude)
            continue;
        Item item;
        item.record.element = "User";
        item.record.attributes = {{"user_name", it.key()}, {"user_class", it.value().second}};
        // Laid on after filtering, so the filter and the RU lookup see the name and class in
        // _users, not the values set for the answer.
        item.record.attributes.insert(_userAttributes.value(it.key()));
        items.append(item);
    }
    return {200, writeDocument(items)};
}

SimulatedBackend::_Reply SimulatedBackend::_readAccessData(const Request &request, bool userBased)
{
    const QString user = _authorizedUser(request);
    if (user.isEmpty())
        return {401, {}};
    if (request.query.value("OptTag") != "RALL")
        return {400, {}};
    QList<Item> items;
    for (const Record &record : std::as_const(_store)) {
        // User records can get into _store through storeRecord, but reads of access data leave
        // them out. The user-based path further narrows the result to records whose owner is the
        // caller.
        if (record.element == QLatin1String("User") || (userBased && record.value("owner") != user))
            continue;
        items.append(Item{record, QString(), 0, false});
    }
    return {200, writeDocument(items)};
}

int SimulatedBackend::_applyChange(Record &record, const QString &opt, const QString &owner)
{
    const QString key = recordKey(record);
    // Checked before anything else, so a record with a forced code leaves the store as it was.
    if (_recordCodes.contains(key))
        return _recordCodes.value(key);
    const qsizetype stored = _storedIndex(storeKeyOf(record));
    const bool exists = stored >= 0;
    // Points into _store, so it may be used only until storeRecord or a removal changes the list.
    const Record *existing = exists ? &_store.at(stored) : nullptr;
    if (opt == QLatin1String("CU") || opt == QLatin1String("W")) {
        // A DN is filled in only when the record carries the attribute without a number. A rewrite
        // keeps the number already stored; otherwise the counter gives 10001 first, then 10002.
        if (record.attributes.contains("DN") && isUnstored(record.value("DN"))) {
            record.attributes["DN"] = exists && !isUnstored(existing->value("DN"))
                ? existing->value("DN")
                : QString::number(FirstStoredDN + ++_dnCounter);
        }
        // The counter is shared with last_login and grows with each use, so later writes get later
        // texts: a count of 7 ends in "08:0007".
        if (record.attributes.contains("modified_time"))
            record.attributes["modified_time"] = QStringLiteral("2026-12-15 08:%1").arg(++_clock, 4, 10, QLatin1Char('0'));
        if (record.attributes.contains("owner") && record.value("owner").isEmpty())
            record.attributes["owner"] = owner;
        // Stores the record as sent, without merging: attributes that the old record had and this
        // one lacks are gone.
        storeRecord(record);
        return 0;
    }
    if (opt == QLatin1String("D")) {
        if (!exists)
            return -11;
        _store.removeAt(stored);
        _storeKeys.removeAt(stored);
        return 0;
    }
    if (opt == QLatin1String("DALL")) {
        // Goes backwards so that a removal does not shift the records still to be visited. An
        // attribute that is empty or NULL matches anything, so a record with no other values
        // deletes all records of its element.
        for (qsizetype i = _store.size() - 1; i >= 0; --i) {
            const Record &r = _store.at(i);
            if (r.element != record.element)
                continue;
            bool matches = true;
            for (auto it = record.attributes.cbegin(); it != record.attributes.cend() && matches; ++it)
                matches = it.value().isEmpty() || it.value() == QLatin1String("NULL") || r.value(it.key()) == it.value();
            if (matches) {
                _store.removeAt(i);
                _storeKeys.removeAt(i);
            }
        }
        return 0;
    }
    if (opt == QLatin1String("CHK"))
        return exists ? -10 : 0;
    return -12;
}

SimulatedBackend::_Reply SimulatedBackend::_change(Request &request, bool userPath, bool userBased)
{
    const QString user = _authorizedUser(request);
    if (user.isEmpty())
        return {401, {}};
    QList<Item> items;
    if (!readDocument(request.body, items))
        return {400, {}};
    // Records are applied one by one in request order, each with its own code; a failure neither
    // stops the later ones nor undoes the earlier ones.
    for (Item &item : items) {
        item.hasCode = true;
        item.code = userPath ? _changeUser(item.record, item.opt)
                             : _changeAccessData(item.record, item.opt, userBased ? user : QString());
    }
    // Shortens the reply only after all changes are applied, so the omitted records were still
    // processed. Five records with two omitted answer three; one record with two omitted answers
    // none.
    items.resize(qMax(0, int(items.size()) - _omitted));
    return {200, writeDocument(items)};
}

int SimulatedBackend::_changeUser(Record &record, const QString &opt)
{
    if (record.element == QLatin1String("BatchDesc")) {
        if (_openBatchRemaining > 0)
            ++_batchViolations;
        // A size that is missing or not a number reads as 0 and opens no batch. A descriptor
        // inside an open batch replaces the remaining count.
        _openBatchRemaining = record.value("size").toInt();
        return 0;
    }
    if (record.element != QLatin1String("User"))
        return -12;
    // Counts every arriving user, including those refused or deleted below, across requests: after
    // size 3 the third user completes the batch. Users outside a batch leave the count at 0.
    if (_openBatchRemaining > 0 && --_openBatchRemaining == 0)
        ++_batchesCompleted;
    const QString name = record.value("user_name");
    const QString password = record.value("credential");
    // Credentials never travel back.
    record.attributes.remove("credential");
    if (_recordCodes.contains(name))
        return _recordCodes.value(name);
    if (opt == QLatin1String("D"))
        return _users.remove(name) ? 0 : -11;
    // A write without a credential keeps the password the user has, while the class is replaced by
    // the one sent.
    _users.insert(name, {password.isEmpty() ? _users.value(name).first : password, record.value("user_class")});
    return 0;
}

// Screens out the kinds that do not belong in the store before _applyChange: a refused user counts
// as a violation in the same counter as the batch errors, and a descriptor is accepted without
// effect.
int SimulatedBackend::_changeAccessData(Record &record, const QString &opt, const QString &owner)
{
    if (record.element == QLatin1String("User")) {
        // Users belong on the user-data path.
        ++_batchViolations;
        return -12;
    }
    if (record.element == QLatin1String("BatchDesc"))
        return 0;
    return _applyChange(record, opt, owner);
}

SimulatedBackend::_Reply SimulatedBackend::_diffData(const Request &request)
{
    if (_authorizedUser(request).isEmpty())
        return {401, {}};
    if (request.method == "GET") {
        QList<Item> items;
        // Reading leaves the feed in place; a Reset is what empties it.
        for (const auto &[record, opt] : std::as_const(_feed))
            items.append(Item{record, opt, 0, false});
        return {200, writeDocument(items)};
    }
    const QByteArray action = decodedPairs(request.body).value("Action");
    const QByteArray count = QByteArray::number(_feed.size());
    if (action == "Reset") {
        _feed.clear();
        _feedDirty = false;
        return {200, {}, "text/plain"};
    }
    if (action == "GetCountAndKeep")
        return {200, "Count=" + count, "text/plain"};
    if (action == "GetStatusAndKeep") {
        // The flag can report dirty with an empty feed: setFeedDirty(true) and no changes give
        // "Count=0&Dirty=True".
        const bool dirty = _feedDirty || !_feed.isEmpty();
        return {200, "Count=" + count + "&Dirty=" + (dirty ? "True" : "False"), "text/plain"};
    }
    return {400, {}};
}
