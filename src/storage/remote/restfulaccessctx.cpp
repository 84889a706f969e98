/*
 * Sends the queued work of the access context as REST requests and turns the replies into
 * callbacks. sendRequest issues logins and reads directly, while changes wait for a deferred send
 * that puts out one change document at a time. Each request is paired with a StorageExchange whose
 * address travels as its user data; reply chunks collect there until _handleReply takes it, parses
 * it, updates local records, reports and posts the next send. A related batch too large for one
 * document continues from _heldOver before newer changes are looked at.
 */
#include "storage/remote/restfulaccessctx.h"

#include "core/keyvaluetext.h"
#include "core/singleshotdatacallback.h"
#include "storage/batchdescriptordata.h"
#include "storage/datasetdistinctbuffer.h"
#include "storage/datasetrelationcheck.h"
#include "storage/datasettype.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/parametersets.h"
#include "storage/remote/dataobjxml.h"
#include "storage/remote/storagerequestcode.h"
#include "transport/rest/faildelegate.h"
#include "transport/rest/gzipcompressor.h"
#include "transport/rest/internalrequesthelper.h"
#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace {

// The tracker finds a request by its code together with this sub-option.
constexpr quint8 ReadSubOpt = 0;

const char *const batchTypeUser = "User";

// The guard is the tracker, which the context deletes in its destructor. A null guard therefore
// means that the raw context pointer is dangling and must not be used.
struct DeferredSend
{
    QPointer<QObject> guard;
    RESTfulAccessCtx *context;
};

// The URL of a request without its query, which may carry user names.
QString loggedUrl(const QString &url)
{
    return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
}

// The records of a change request in the order in which the document lists them: grouped by
// type, the types in the order of their first occurrence. The service answers in document order,
// so the codes of the reply line up with the sent list.
QList<DataSet> inDocumentOrder(const QList<DataSet> &items)
{
    QStringList typeOrder;
    for (const DataSet &item : items) {
        const QString type = item.data ? item.data->typeName() : QString();
        if (!typeOrder.contains(type))
            typeOrder.append(type);
    }
    // The sort must be stable so that records of one type keep their order. For example, device A,
    // group G, device B get the ranks 0, 1, 0 and end up as A, B, G. An item without data counts
    // as a type of its own with an empty name.
    QList<DataSet> ordered = items;
    std::stable_sort(ordered.begin(), ordered.end(), [&typeOrder](const DataSet &a, const DataSet &b) {
        const auto rank = [&typeOrder](const DataSet &item) {
            return typeOrder.indexOf(item.data ? item.data->typeName() : QString());
        };
        return rank(a) < rank(b);
    });
    return ordered;
}

// The first relation check that an item of the list yields, or null.
std::unique_ptr<DataSetRelationCheck> relationCheckFor(const QList<DataSet> &all, bool &userBatch)
{
    // The first item that qualifies decides for the whole list: a check on a device or group, or a
    // user record under another operation. Plain device and group changes are passed over, so for
    // a device change, a user change and a group check, in that order, the user record wins and a
    // user batch is formed. On the other paths userBatch stays as the caller set it.
    for (const DataSet &item : all) {
        if (item.opt == DataSet::e_check) {
            if (const DeviceData *device = DeviceData::cast(item.data))
                return std::make_unique<DeviceDataRelationCheck>(item.opt, item.data, device->value(DeviceData::e_ip));
            if (const GroupData *group = GroupData::cast(item.data))
                return std::make_unique<GroupDataRelationCheck>(item.opt, item.data,
                                                                group->value(GroupData::e_group_name));
            continue;
        }
        if (UserData::cast(item.data)) {
            auto descriptor = QSharedPointer<BatchDescriptorData>::create();
            descriptor->setValue(BatchDescriptorData::e_type, QLatin1String(batchTypeUser));
            userBatch = true;
            return std::make_unique<BatchRelationCheck>(item.opt, descriptor);
        }
    }
    return nullptr;
}

// True when the stored DN of a sent record says it was never stored.
bool isUnstoredDN(const QString &dn)
{
    return dn.isEmpty() || dn == QLatin1String("NULL");
}

} // namespace

RESTfulAccessCtx::RESTfulAccessCtx(const QString &host)
    : _request(host, QLatin1String(InternalRequestHelper::DefaultUser), QLatin1String(InternalRequestHelper::DefaultPassword),
               QString(), RESTfulAPI::instance(), nullptr, nullptr)
    , _tracker(new RESTfulTracker)
{
    _tracker->name = QStringLiteral("RESTfulAccessCtx::_tracker, device ip:") + host;
    _request.handlerContext = static_cast<RESTfulObjTracker *>(_tracker);
    _request.timeout = DefaultTimeoutMs;
    RESTfulData::registerDataEncodingHandler(GzipCompressor::sharedInstance());
    _request.replyCallback = {&RESTfulAccessCtx::restfulReplyCallback, this};
    _request.dataCallback = {&RESTfulAccessCtx::restfulReplyDataCallback, this};
    _request.progressCallback = {[](void *, const RESTfulParam *, qint64, qint64) {}, this};
    // The delegate receives the request's reply callback, which must be set by now, so that a
    // request failing before it is sent also ends in _handleReply.
    _failDelegate = new _FailDelegate(_request.replyCallback, _tracker);
    _validateDelegate = new _RESTfulAccessValidateDelegate(&_request, _failDelegate);
    RESTfulAPI::instance()->addValidatorDelegate(_validateDelegate);
}

RESTfulAccessCtx::~RESTfulAccessCtx()
{
    // RESTfulAPI is a shared instance that was given this pointer, so the validator is withdrawn
    // before it is deleted.
    RESTfulAPI::instance()->removeValidatorDelegate(_validateDelegate);
    _failDelegate->detach();
    delete _validateDelegate;
    // Aborts the requests in flight (they never call back) and stops deferred calls, which are
    // guarded by the tracker.
    delete _tracker;
}

void RESTfulAccessCtx::setFilter(const UserFilter &filter)
{
    data().filter = filter;
}

bool RESTfulAccessCtx::hasPendingChanges() const
{
    return !data().changeQueue.isEmpty();
}

void RESTfulAccessCtx::setTimeout(int ms)
{
    // A negative value restores the default; 0 is passed on unchanged.
    _request.timeout = ms < 0 ? DefaultTimeoutMs : ms;
}

void RESTfulAccessCtx::cancelAccessDataRead()
{
    // The read goes out under either code, depending on user-based access.
    _tracker->cancel(e_StorageAccessData, ReadSubOpt);
    _tracker->cancel(e_StorageAccessDataUserBased, ReadSubOpt);
}

// The limit counts records, not bytes, and rises in steps with the configured size: 16000 gives
// 128, 16001 gives 1024 and 128001 gives 65535.
int RESTfulAccessCtx::itemLimit(int maxRequestSize)
{
    if (maxRequestSize <= 16000)
        return 128;
    if (maxRequestSize <= 128000)
        return 1024;
    return 65535;
}

QByteArray RESTfulAccessCtx::encodeRequestBody(const ReadRequest &request) const
{
    if (request.kind == ReadRequest::e_none)
        return QByteArray();
    // sendRequest calls this at the moment of sending, so the filter in force then applies, not
    // the one set when the read was queued. The protocol tag and the filter are texts of their own
    // and go in as base64, each as a single value.
    KeyValueText params = ReadOptionParams::fromRequest(request);
    const QByteArray protocols = dataObjXMLProtocolTag();
    ReadOptionParams::setValue(params, ReadOptionParams::e_Protocol, QString::fromLatin1(protocols.toBase64()));
    const QByteArray filter = FilterParams::fromFilter(data().filter).toByteArray();
    ReadOptionParams::setValue(params, ReadOptionParams::e_FilterData, QString::fromLatin1(filter.toBase64()));
    params.setBase64(false);
    return params.toByteArray();
}

template<typename Build>
void RESTfulAccessCtx::_send(std::unique_ptr<StorageExchange> exchange, Build build)
{
    // The exchange must be stored before build runs, because the reply is matched to it in
    // _exchanges by this address. Moving the owning pointer into the list does not move the
    // object, so the address stays valid.
    StorageExchange *attached = exchange.get();
    _exchanges.push_back(std::move(exchange));
    _request.setUserData(attached);
    const int result = build();
    // A request that never left is answered like one without a response, so its caller hears.
    if (result != 0)
        _failDelegate->validateFailed(_request, 0);
    // _request is reused for the next call, which must not carry this exchange.
    _request.setUserData(nullptr);
}

void RESTfulAccessCtx::sendRequest()
{
    __InternalAccessCtx::_Data &d = data();
    while (!d.loginQueue.isEmpty()) {
        const LoginRequest login = d.loginQueue.takeFirst();
        // The credentials stay on the shared _request, so the reads sent below are signed with
        // them too. With two logins queued, those of the second remain.
        _request.setAuthorization(login.user, login.password);
        auto exchange = std::make_unique<StorageExchange>();
        exchange->request = ReadRequest{DataStorageAccess::LoginKind, login.user};
        _send(std::move(exchange), [&] { return _request.dataStorageLogin(login.arguments); });
    }
    while (!d.readQueue.isEmpty()) {
        const ReadRequest read = d.readQueue.takeFirst();
        if (read.kind != ReadRequest::e_readAll && read.kind != ReadRequest::e_readUser
            && read.kind != ReadRequest::e_readUserAll)
            continue;
        const QByteArray query = encodeRequestBody(read);
        auto exchange = std::make_unique<StorageExchange>();
        exchange->request = read;
        _send(std::move(exchange), [&] {
            // Both kinds of user read go through the same call. Only e_readAll depends on the
            // user-based flag, which is read now and not when the read was queued.
            if (read.kind != ReadRequest::e_readAll)
                return _request.dataStorageUserData(_contentEncoding, query);
            if (d.userBasedAccess)
                return _request.dataStorageAccessDataUserBased(_contentEncoding, query);
            return _request.dataStorageAccessData(_contentEncoding, query);
        });
    }
    // Queued records are in use until their reply: the change buffer must not merge into them.
    for (const QList<DataSet> &batch : std::as_const(d.changeQueue)) {
        for (const DataSet &item : batch) {
            if (item.data)
                item.data->setInUse(1);
        }
    }
    _postDeferredSend();
}

void RESTfulAccessCtx::_postDeferredSend()
{
    // Two event-loop passes: the request that just answered has left the tracker by then.
    SingleShotDataCallback::post(&RESTfulAccessCtx::_deferredSendEntry, nullptr,
                                 new DeferredSend{QPointer<QObject>(_tracker), this});
}

void RESTfulAccessCtx::_deferredSendEntry(void *, void *data)
{
    // Taking ownership here frees the call on both paths, also when the context is gone.
    const std::unique_ptr<DeferredSend> call(static_cast<DeferredSend *>(data));
    if (call->guard)
        call->context->_defferSend();
}

bool RESTfulAccessCtx::_changeRequestBusy()
{
    // Reads and changes share these codes, so a read in flight holds a change back as well. A
    // request still waiting for its answer needs no retry from here, since its reply handler posts
    // the next send.
    for (int code : {e_StorageUserData, e_StorageAccessData, e_StorageAccessDataUserBased}) {
        if (!_tracker->isPending(code, 0))
            continue;
        // A request that has answered leaves the tracker on a later event-loop pass; until then
        // a new one of its code would be refused, so the send is tried again.
        if (_tracker->isFinished(code, 0))
            _postDeferredSend();
        return true;
    }
    return false;
}

void RESTfulAccessCtx::_defferSend()
{
    qDebug() << "RESTfulAccessCtx::_defferSend";
    __InternalAccessCtx::_Data &d = data();
    // A second request of the same code would be refused; the reply in flight posts the next send.
    if (_changeRequestBusy())
        return;

    QList<DataSet> all;
    QList<DataSet> rel;
    QList<DataSet> out;
    bool userBatch = false;
    QSharedPointer<DataObj> descriptor;
    // A held-over batch is finished before the change queue is looked at. The list all then stays
    // empty, so no second relation check is built below and userBatch keeps the stored flag.
    if (_heldOver.isEmpty()) {
        if (d.changeQueue.isEmpty()) {
            qDebug() << "RESTfulAccessCtx::_defferSend data is empty";
            return;
        }
        for (const QList<DataSet> &batch : std::as_const(d.changeQueue))
            all.append(batch);
        d.changeQueue.clear();
    } else {
        rel = _heldOver;
        _heldOver.clear();
        userBatch = _heldOverUserBatch;
        _heldOverUserBatch = false;
    }

    if (const std::unique_ptr<DataSetRelationCheck> check = relationCheckFor(all, userBatch)) {
        const QVector<bool> mask = DataSetRelationCheck::relationMask(*check, all);
        int related = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (!mask.value(i)) {
                out.append(all.at(i));
                continue;
            }
            ++related;
            // Related check items are counted but not copied, because the one check record put in
            // front of rel below stands for them.
            if (all.at(i).opt != DataSet::e_check)
                rel.append(all.at(i));
        }
        if (BatchDescriptorData *batch = BatchDescriptorData::cast(check->record)) {
            // The descriptor gives the size of the whole batch, not of one document, since it
            // travels only with the first part. For 300 related user changes it says 300, while
            // rel holds 301 entries.
            batch->setValue(BatchDescriptorData::e_size, QString::number(related));
            descriptor = check->record;
        }
        // The check goes in front so that it is in the first part sent. inDocumentOrder ranks
        // types by first occurrence and therefore leaves it there.
        rel.prepend(DataSet{check->opt, check->record});
    }

    const int limit = itemLimit(_maxRequestSize);
    QList<DataSet> send;
    if (rel.isEmpty()) {
        // Without relations the surplus returns to the front of the queue, ahead of changes queued
        // later. With a limit of 128, 300 changes go out as 128, 128 and 44 if no others are added
        // meanwhile.
        if (all.size() > limit) {
            send = all.mid(0, limit);
            d.changeQueue.prepend(all.mid(limit));
        } else {
            send = all;
        }
        qDebug() << "RESTfulAccessCtx::_defferSend relations_batch is empty, final count" << send.size();
    } else {
        // Unrelated changes go back to the front of the queue and wait until the related batch is
        // through.
        if (!out.isEmpty())
            d.changeQueue.prepend(out);
        const qsizetype relCount = rel.size();
        // The surplus of a related batch goes to _heldOver and not to the queue, so that
        // _dropHeldOver can discard it when the check or the request fails. With a limit of 128,
        // 301 entries go out as 128, 128 and 45.
        if (rel.size() > limit) {
            send = rel.mid(0, limit);
            _heldOver = rel.mid(limit);
            _heldOverUserBatch = userBatch;
        } else {
            send = rel;
        }
        qDebug() << "RESTfulAccessCtx::_defferSend relations_batch count" << relCount << "out_of_relations count"
                 << out.size();
    }

    send = inDocumentOrder(send);
    QByteArray xml;
    dataObjListToXML(send, nullptr, xml);
    // User records carry credentials: the log gets the size of the document only.
    qDebug() << "RESTfulAccessCtx::_defferSend request document" << xml.size() << "bytes," << send.size() << "items";

    auto exchange = std::make_unique<StorageExchange>();
    // This is the sorted list from which the document was built; the codes of the reply are
    // matched to it by position.
    exchange->sent = send;
    exchange->descriptor = descriptor;
    const bool userBased = d.userBasedAccess;
    _send(std::move(exchange), [&] {
        // A user batch goes to the user data call whatever the user-based flag says.
        if (userBatch)
            return _request.dataStorageUserDataPost(xml, _contentEncoding);
        if (userBased)
            return _request.dataStorageAccessDataUserBasedPost(xml, _contentEncoding);
        return _request.dataStorageAccessDataPost(xml, _contentEncoding);
    });
}

StorageExchange *RESTfulAccessCtx::_findExchange(void *userData) const
{
    for (const std::unique_ptr<StorageExchange> &exchange : _exchanges) {
        if (exchange.get() == userData)
            return exchange.get();
    }
    return nullptr;
}

std::unique_ptr<StorageExchange> RESTfulAccessCtx::_takeExchange(void *userData)
{
    const auto found = std::find_if(_exchanges.begin(), _exchanges.end(),
                                    [userData](const std::unique_ptr<StorageExchange> &e) { return e.get() == userData; });
    if (found == _exchanges.end())
        return nullptr;
    // Ownership passes to the caller, which keeps the exchange alive while its reply is handled.
    std::unique_ptr<StorageExchange> taken = std::move(*found);
    _exchanges.erase(found);
    return taken;
}

void RESTfulAccessCtx::restfulReplyDataCallback(void *context, const RESTfulParam *request, const QByteArray &chunk)
{
    auto *self = static_cast<RESTfulAccessCtx *>(context);
    // A reply may arrive in several chunks; they are joined here and parsed only once the request
    // is complete.
    if (StorageExchange *exchange = self->_findExchange(request->userData))
        exchange->reply.append(chunk);
    // Login replies carry the user record and its token: the log gets the size only.
    if (!RESTfulReq::allowsEncodedBody(request->opt, self->_contentEncoding))
        qDebug() << "RESTfulAccessCtx::restfulReplyDataCallback" << chunk.size() << "bytes";
}

void RESTfulAccessCtx::restfulReplyCallback(void *context, const RESTfulParam *request, int status)
{
    static_cast<RESTfulAccessCtx *>(context)->_handleReply(*request, status);
}

void RESTfulAccessCtx::_dropHeldOver(StorageExchange &exchange, QList<int> &codes)
{
    if (_heldOver.isEmpty())
        return;
    qDebug() << "RESTfulAccessCtx::restfulReplyCallback relations dispose" << _heldOver.size();
    if (!exchange.sent.isEmpty() && data().changeResult.function) {
        // These records never left, so they are reported along with the reply at hand. Record and
        // code are appended as a pair, which keeps both lists aligned provided that codes already
        // has one entry per sent item.
        for (const DataSet &item : std::as_const(_heldOver)) {
            exchange.sent.append(item);
            codes.append(e_DataDropped);
        }
    }
    for (const DataSet &item : std::as_const(_heldOver)) {
        if (item.data)
            item.data->setInUse(0);
    }
    _heldOver.clear();
    _heldOverUserBatch = false;
}

void RESTfulAccessCtx::_applyReturned(const StorageExchange &exchange, const QList<DataSet> &returned,
                                      const QList<int> &codes, bool &dropHeldOver)
{
    __InternalAccessCtx::_Data &d = data();
    DataSetDistinctBuffer sentBuffer;
    sentBuffer.reset(exchange.sent);
    for (qsizetype i = 0; i < returned.size(); ++i) {
        const DataSet &item = returned.at(i);
        // A record for which the reply holds no code counts as failed, so nothing is written back
        // for it.
        const int code = codes.value(i, e_InternalError);
        if (code < 0) {
            // The checked device or group exists already, so the rest of its batch must not
            // follow. Other failed items leave the held-over part alone.
            if (code == e_DataAlreadyExists && item.opt == DataSet::e_check)
                dropHeldOver = true;
            continue;
        }
        if (exchange.request.kind == DataStorageAccess::LoginKind) {
            if (UserData *user = UserData::cast(item.data)) {
                // Without a current user the returned record itself becomes that user; otherwise
                // its values go into the existing object. Later requests then carry the token from
                // extension1.
                if (!d.currentUser)
                    d.currentUser = item.data.staticCast<UserData>();
                else
                    d.currentUser->assign(*user);
                _request.setToken(d.currentUser->value(UserData::e_extension1));
                qDebug() << "RESTfulAccessCtx::restfulReplyCallback update UserData";
            }
            continue;
        }
        const int type = _dataSetType(item.data);
        if (item.opt == -1 || (type != e_dataSetGroup && type != e_dataSetDevice))
            continue;
        DataSet match;
        // The reply is parsed into new objects, so the matching sent record has to be found before
        // the service's values can be written into it.
        if (!sentBuffer.lookup(item, type, match)) {
            qDebug() << "RESTfulAccessCtx::restfulReplyCallback response data mismatch";
            continue;
        }
        const bool group = type == e_dataSetGroup;
        const int dnKey = group ? int(GroupData::e_DN) : int(DeviceData::e_DN);
        const int timeKey = group ? int(GroupData::e_modified_time) : int(DeviceData::e_modified_time);
        // A DN that the sent record already has is kept; only an empty or "NULL" one is filled in.
        // The modification time below is taken over in either case.
        if (isUnstoredDN(match.data->value(dnKey))) {
            match.data->setValueAt(dnKey, item.data->value(dnKey));
            qDebug().noquote() << (group ? "RESTfulAccessCtx::restfulReplyCallback update GroupData "
                                         : "RESTfulAccessCtx::restfulReplyCallback update DeviceData ")
                               << match.data->value(0) << "'s DN to" << match.data->value(dnKey);
        }
        match.data->setValueAt(timeKey, item.data->value(timeKey));
    }
}

void RESTfulAccessCtx::_handleReply(const RESTfulParam &request, int status)
{
    qDebug() << "RESTfulAccessCtx::restfulReplyCallback" << loggedUrl(request.url) << status;
    // From here the exchange belongs to this call and ends with it, so the pointers given to the
    // change and read callbacks are valid only while those run.
    const std::unique_ptr<StorageExchange> exchange = _takeExchange(request.userData);
    if (!exchange) {
        // There is nobody to answer, but changes may still be waiting for this request to finish.
        _postDeferredSend();
        return;
    }

    QList<DataSet> returned;
    QList<int> codes;
    int readCode = e_Success;
    bool dropHeldOver = false;
    if (status == 200) {
        QByteArray body = exchange->reply;
        if (RESTfulReq::allowsEncodedBody(request.opt, _contentEncoding)) {
            // With no handler registered for the encoding, the body is parsed as it came.
            if (RESTfulData::DataEncodingHandler *handler = RESTfulData::findDataEncodingHandler(_contentEncoding))
                body = handler->decode(body);
        }
        if (dataObjXMLtoDataObjList(body, returned, &codes) != 0) {
            qDebug() << "RESTfulAccessCtx::restfulReplyCallback  dataObjXMLtoDataObjList error";
            returned.clear();
            codes = QList<int>(exchange->sent.size(), e_InternalError);
            readCode = e_InternalError;
            dropHeldOver = true;
        } else {
            _applyReturned(*exchange, returned, codes, dropHeldOver);
            // A login answered without a user record has logged nobody in.
            if (exchange->request.kind == DataStorageAccess::LoginKind && !data().currentUser)
                readCode = e_InternalError;
        }
    } else {
        qDebug() << "RESTfulAccessCtx::restfulReplyCallback error, status_code" << status;
        // Status 0, given to requests that never left, takes this path too. All sent changes then
        // share the one code derived from the status.
        readCode = _storageErrorFromHttp(status);
        codes = QList<int>(exchange->sent.size(), readCode);
        dropHeldOver = true;
    }

    // One code per sent change, whatever the reply held.
    codes.resize(exchange->sent.size(), e_InternalError);
    // The padding above has to come first, because this call appends further codes. With 3 changes
    // sent, 2 codes received, 4 records held over and a change callback set, codes grows to 3 and
    // then to 7, the same length as sent.
    if (dropHeldOver)
        _dropHeldOver(*exchange, codes);
    if (exchange->descriptor) {
        // _defferSend made the descriptor itself, so the caller must not see it. It leaves both
        // lists at the same index: descriptor, a, b with three codes becomes a, b with the last
        // two. Going backwards keeps the indices still to be visited valid.
        for (qsizetype i = exchange->sent.size() - 1; i >= 0; --i) {
            if (exchange->sent.at(i).data == exchange->descriptor) {
                exchange->sent.removeAt(i);
                codes.removeAt(i);
            }
        }
    }
    // The mark set in sendRequest is taken back before the callback runs, so the receiver finds
    // the records released.
    for (const DataSet &item : std::as_const(exchange->sent)) {
        if (item.data)
            item.data->setInUse(0);
    }

    // A callback may let the last reference to the context go.
    const QPointer<QObject> alive(_tracker);
    const __InternalAccessCtx::_Data &d = data();
    if (!exchange->sent.isEmpty() && d.changeResult.function) {
        d.changeResult.function(d.changeResult.context, &exchange->sent, &codes);
    } else if (d.readResult.function) {
        // The records are queued before the callback so that it can fetch them with takeResult. A
        // login's record went into currentUser instead, and an empty answer queues nothing, so
        // only the code reports it.
        if (!returned.isEmpty() && exchange->request.kind != DataStorageAccess::LoginKind)
            data().resultQueue.append(returned);
        d.readResult.function(d.readResult.context, &exchange->request, readCode);
    }
    // Each reply starts the next send, which is how the rest of a split batch goes out without
    // another sendRequest.
    if (alive)
        _postDeferredSend();
}
