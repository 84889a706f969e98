/*
 * Queues requests and runs them one at a time, each over a TCP socket of its own: check, connect,
 * optional encrypted session, request, reply, close. request() only queues; slot_defferAct later
 * takes the next entry and makes it _current, and the socket's signals drive the rest until
 * cleanUp resets the state and schedules the following entry. A _current.act of 0 means idle, and
 * _closing means that only the end of the connection is still awaited. One timer bounds the
 * connecting, the exchange and the close in turn. Outcomes leave through report().
 */
#include "command/datachannel/dataexchangehandler.h"

#include "command/datachannel/dataexchangeactions.h"
#include "command/datachannel/dataexchangereplies.h"
#include "command/datachannel/datachannellog.h"
#include "command/datachannel/dsmessagecodec.h"
#include "command/datachannel/dsmsgcryptosessionhandler.h"
#include "command/datachannel/extendprotocol.h"
#include "devopt/operation.h"
#include "legacy/operationstatusmsg.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>

using namespace __DataExchangeHandler;

namespace {

// General error codes of the command layer.
constexpr unsigned GeneralErrorConnectFailed = 3;
constexpr unsigned GeneralErrorSomethingWrong = 5;
constexpr unsigned GeneralErrorWrongArgs = 15;
// The status code of a refused signage password.
constexpr unsigned SignagePasswordRefused = 7;

constexpr int SessionEstablished = 2;
constexpr int SessionNone = 0;

// The creator must fit the family, because each family has its own session layout. The
// data-exchange creator stands after the switch, so it is also the fallback.
SocketManagerUV::MASocketUiInterface::CryptoSessionHandlerCreator creatorOf(Family family)
{
    switch (family) {
    case Family::AppService:
        return createAppssCryptoSessionHandler;
    case Family::Signage:
        return createDsMsgCryptoSessionHandler;
    case Family::DataExchange:
        break;
    }
    return createDataExchangeCryptoSessionHandler;
}

// The time-outs new handlers start with.
int g_connectTimeoutMsecs = DataExchangeHandler::DefaultConnectTimeoutMsecs;
int g_exchangeTimeoutMsecs = DataExchangeHandler::DefaultExchangeTimeoutMsecs;

} // namespace

// Copies the default time-outs of the moment, so a later setDefaultTimeouts changes only handlers
// made after it. Without a manager argument the shared socket manager is used.
DataExchangeHandler::DataExchangeHandler(QObject *parent, SocketManagerUV::SocketManager *socketManager)
    : QObject(parent)
    , _socketManager(socketManager ? socketManager : SocketManagerUV::SocketManager::instance())
    , _timer(TimerCallbackFactory::create(1))
{
    if (_timer)
        _timer->setCallback({ &DataExchangeHandler::timerCallback, this });
    setTimeouts(g_connectTimeoutMsecs, g_exchangeTimeoutMsecs);
}

void DataExchangeHandler::setDefaultTimeouts(int connectMsecs, int exchangeMsecs)
{
    g_connectTimeoutMsecs = connectMsecs > 0 ? connectMsecs : DefaultConnectTimeoutMsecs;
    g_exchangeTimeoutMsecs = exchangeMsecs > 0 ? exchangeMsecs : DefaultExchangeTimeoutMsecs;
}

// Drops a running exchange and the queue without a report. The timer's callback is emptied because
// it holds a plain pointer to this handler.
DataExchangeHandler::~DataExchangeHandler()
{
    _cryptoInfoProvider.reset();
    _runtimeAuthDelegate.reset();
    _oneTimeAuthDelegate.reset();
    if (_timer) {
        _timer->stop();
        _timer->setCallback({});
    }
    releaseSocket();
    _pending.clear();
}

// Takes over the listener and drops the one set before. With null, reports still reach the reply
// callback.
void DataExchangeHandler::setReplyListener(ReplyListener *listener)
{
    _replyListener.reset(listener);
}

// The provider is asked once per request, inside request(), so entries already queued keep the
// session choice and key text they were given.
void DataExchangeHandler::setCryptoInfoProvider(DataCryptoSessionInfoProvider *provider)
{
    _cryptoInfoProvider.reset(provider);
}

void DataExchangeHandler::setRuntimeAuthDelegate(RuntimeAuthDelegate *delegate)
{
    _runtimeAuthDelegate.reset(delegate);
}

// Unlike the runtime delegate, this one lasts for one exchange at most: it goes after its password
// was judged, and otherwise in cleanUp, whatever family the exchange had.
void DataExchangeHandler::setOneTimeAuthDelegate(RuntimeAuthDelegate *delegate)
{
    _oneTimeAuthDelegate.reset(delegate);
}

// Zero or a negative value selects the default, so 0 does not mean an endless wait. A timer
// already running keeps its time; the new values count from the next start.
void DataExchangeHandler::setTimeouts(int connectMsecs, int exchangeMsecs)
{
    _connectTimeoutMsecs = connectMsecs > 0 ? connectMsecs : DefaultConnectTimeoutMsecs;
    _exchangeTimeoutMsecs = exchangeMsecs > 0 ? exchangeMsecs : DefaultExchangeTimeoutMsecs;
}

// True means queued, not sent: a refusal for wrong arguments or by the validator comes later,
// through report(). False means an equal request is already waiting, and nothing is reported for
// it.
bool DataExchangeHandler::request(const QString &ip, int port, int action, const QByteArray &data)
{
    qCDebug(lcDataChannel) << "request" << ip << port << action;
    // Only waiting entries are compared, not the running one, so an action can be queued again
    // while it runs. The data is not compared: the entry queued first keeps its own.
    for (const _DataExchangeRequest &queued : std::as_const(_pending)) {
        if (queued.ip == ip && queued.port == port && queued.act == action) {
            qCDebug(lcDataChannel) << "DataExchangeHandler::request dropped because duplicated with pending request"
                                   << ip << port << action;
            return false;
        }
    }
    _DataExchangeRequest request;
    request.ip = ip;
    request.port = port;
    request.act = action;
    request.data = data;
    if (_cryptoInfoProvider) {
        request.crypto_available = _cryptoInfoProvider->isDataCryptoSessionAvailableForAction(action);
        request.crypto_key = _cryptoInfoProvider->keyText();
    }
    _pending.append(request);
    processPendingRequest();
    return true;
}

// Action 0 stands for everything, the running exchange and the queue. Any other number ends the
// running exchange if it matches, else removes the first waiting entry with that number, whatever
// its address. The result tells whether there was anything to cancel; no report is made for it.
bool DataExchangeHandler::cancel(int action)
{
    if (action == 0) {
        bool done = false;
        if (_current.act != 0) {
            if (_timer)
                _timer->stop();
            // This only begins the close. _current stays set until the socket confirms it or the
            // timer runs out, so a new request waits until then.
            closeConnection();
            done = true;
        }
        if (!_pending.isEmpty()) {
            _pending.clear();
            done = true;
        }
        return done;
    }
    if (_current.act == action) {
        if (_timer)
            _timer->stop();
        closeConnection();
        return true;
    }
    for (qsizetype i = 0; i < _pending.size(); ++i) {
        if (_pending.at(i).act == action) {
            _pending.removeAt(i);
            processPendingRequest();
            return true;
        }
    }
    return false;
}

// Listener first, then callback; both get the same values. The data pointer is null or points to
// bytes that live only as long as the reporting function, so a receiver that needs them later must
// copy them.
void DataExchangeHandler::report(
    const QString &message, bool error, int status, int optionId, int subOperationId, const QByteArray *data)
{
    if (_replyListener)
        _replyListener->onReport(message, error, status, optionId, subOperationId, data);
    _replyCallback.call(message, error, status, optionId, subOperationId, data);
}

QString DataExchangeHandler::statusText(int status, unsigned code) const
{
    return getOperationStatusMsg(_optionId, _subOperationId, status, code);
}

void DataExchangeHandler::reportStatus(int status, unsigned code, const QByteArray *data)
{
    // StatusStarted and StatusSucceeded are no errors. StatusStarted can come more than once in an
    // exchange, and for data actions it is also the report that carries the payload.
    const bool error = status == StatusTimedOut || status == StatusFailed || status == StatusRefused;
    report(statusText(status, code), error, status, _optionId, _subOperationId, data);
}

// Starting from the event loop lets request() return before any report for it arrives. _scheduled
// keeps several requests made in a row down to one waiting call.
void DataExchangeHandler::processPendingRequest()
{
    if (_pending.isEmpty() || _scheduled)
        return;
    qCDebug(lcDataChannel) << "processPendingRequest";
    _scheduled = true;
    QTimer::singleShot(0, this, &DataExchangeHandler::slot_defferAct);
}

void DataExchangeHandler::slot_defferAct()
{
    _scheduled = false;
    // A busy handler leaves the queue alone; cleanUp schedules again when the running exchange is
    // over.
    if (_current.act != 0 || _pending.isEmpty())
        return;
    const _DataExchangeRequest next = _pending.takeFirst();
    const ActionDef def = actionDef(next.act);
    // QHostAddress reads literal addresses and does not resolve names, so a host name gives a null
    // address and is refused, as is IPv6. The port must be 1 to 65535, which keeps the quint16
    // cast in startCurrent exact.
    const QHostAddress address(next.ip);
    if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol || next.port <= 0
        || next.port > 0xFFFF) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::slot_defferAct dropped because wrong args" << next.ip
                               << next.port << next.act;
        report(getGeneralErrorMsg(GeneralErrorWrongArgs), true, StatusRefused, def.optionId, def.subOperationId,
            nullptr);
        // A refused entry never became _current, so no cleanUp follows; the next entry has to be
        // scheduled here.
        processPendingRequest();
        return;
    }
    // A playlist name that would cut or end the signage command never goes out.
    if (next.act == e_ActionDsAutoPlaySettingUpload && !isSendableAutoPlayRecord(next.data)) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::slot_defferAct refused unsendable auto-play record"
                               << next.data.size();
        report(getGeneralErrorMsg(GeneralErrorSomethingWrong), true, StatusRefused, def.optionId,
            def.subOperationId, nullptr);
        processPendingRequest();
        return;
    }
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_defferAct" << next.ip << next.port << next.act;
    // checkPoint has already reported the refusal, so only the queue needs moving on.
    if (!checkPoint(next.act)) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::slot_defferAct checkPoint failed" << next.ip << next.port
                               << next.act;
        processPendingRequest();
        return;
    }
    // From here the handler counts as busy. The two ids are stored because the reports of this
    // exchange are made under them.
    _current = next;
    _optionId = def.optionId;
    _subOperationId = def.subOperationId;
    startCurrent();
}

// Asks the validator whether the action may go out, and reports the reason itself when it may not.
// Whether the operation counts as a read is taken from the operation catalogue, while the
// exception below goes by the readType flag of the action table.
bool DataExchangeHandler::checkPoint(int action)
{
    const ActionDef def = actionDef(action);
    ValidatorDelegate *validator = delegate();
    if (!validator) {
        // Without rules nothing may go out, and the caller still hears why.
        report(getGeneralErrorMsg(GeneralErrorSomethingWrong), true, StatusRefused, def.optionId,
            def.subOperationId, nullptr);
        return false;
    }
    const Operation operation = Operation::find(def.optionId, def.subOperationId);
    const Verdict verdict
        = validator->validate(operation.accessKind() == Operation::rd, false, def.optionId, def.subOperationId);
    if (verdict.accepted)
        return true;
    // Reading needs no settings access; every other refusal holds for reads too.
    if (def.readType && verdict.reason == CmdValidator::e_RefusedSettingsAccess)
        return true;
    report(verdict.message, true, StatusRefused, def.optionId, def.subOperationId, nullptr);
    return false;
}

void DataExchangeHandler::startCurrent()
{
    // _buffer has two uses: it holds the request's body until sendRequest has built the frame, and
    // the reply's payload after that.
    _buffer = _current.data;
    _current.data.clear();
    _remaining = 0;
    _expected = 0;
    if (!_socket) {
        // With the pool empty, taking a socket waits for the socket thread in an event loop of
        // its own, in which the device and this handler with it may be freed: then nothing of
        // this handler is touched any more.
        const QPointer<DataExchangeHandler> alive(this);
        SocketManagerUV::ManagedTcpSocket *socket
            = _socketManager ? _socketManager->createTcpSocket(SocketManagerUV::MASocketUiInterface::StreamRelay)
                             : nullptr;
        // The new socket has no owner yet at this point, so it is deleted here rather than leaked.
        if (!alive) {
            delete socket;
            return;
        }
        _socket = socket;
    }
    if (!_socket || !_socket->socketInterface()) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::startCurrent no socket" << _current.ip << _current.port
                               << _current.act;
        // Set before the report, so that a cancel() made by the listener finds the close already
        // under way and does not begin another. cleanUp resets it.
        _closing = true;
        reportStatus(StatusFailed, 0);
        cleanUp();
        return;
    }
    // These three stay connected until the socket is released, because the end of the connection
    // must still be heard during the close. The data and session signals are bound apart from
    // them, so that closeConnection can cut those alone.
    connect(_socket, &SocketManagerUV::ManagedTcpSocket::connected, this, &DataExchangeHandler::slot_connected);
    connect(_socket, &SocketManagerUV::ManagedTcpSocket::disconnected, this, &DataExchangeHandler::slot_disconnected);
    connect(_socket, &SocketManagerUV::ManagedTcpSocket::error, this, &DataExchangeHandler::slot_error);
    bindSocketSignals(true);
    if (runsInSession()) {
        QString key = _current.crypto_key;
        // For signage the request's key text only decides, through runsInSession, that a session
        // runs. The key used is the runtime password, else the one-time password, else the result
        // of processSignageKey.
        if (actionDef(_current.act).family == Family::Signage) {
            DsMessageCodec::loadSettings();
            if (_runtimeAuthDelegate && !_runtimeAuthDelegate->password().isEmpty())
                key = _runtimeAuthDelegate->password();
            else if (_oneTimeAuthDelegate && !_oneTimeAuthDelegate->password().isEmpty())
                key = _oneTimeAuthDelegate->password();
            else
                key = processSignageKey();
            // Marks that the coming session result is also the verdict on the password.
            _signageAuth = true;
        }
        _socket->setCryptoSessionKey(key);
    }
    // Comes after the key, the session creator and the signals are set, so that nothing the
    // connection brings can arrive unprepared.
    _socket->socketInterface()->connectToHost(_current.ip, quint16(_current.port));
    startTimer(_connectTimeoutMsecs);
}

bool DataExchangeHandler::runsInSession() const
{
    // Without a key text no session starts, whatever the provider allows, and the device answers
    // in the clear.
    return _current.crypto_available && !_current.crypto_key.isEmpty();
}

// Binding picks the reply reader by the family of _current, so _current must be set before.
// Unbinding names no slot and so works for every family.
void DataExchangeHandler::bindSocketSignals(bool bind)
{
    if (!_socket)
        return;
    using Socket = SocketManagerUV::ManagedTcpSocket;
    const Family family = actionDef(_current.act).family;
    if (!bind) {
        disconnect(_socket, &Socket::dataCryptoSessionStateChanged, this, nullptr);
        disconnect(_socket, &Socket::incommingData, this, nullptr);
        return;
    }
    // Qt::UniqueConnection below keeps a repeated bind from delivering the same data twice.
    _socket->setCryptoSessionHandlerCreator(creatorOf(family));
    connect(_socket, &Socket::dataCryptoSessionStateChanged, this,
        &DataExchangeHandler::slot_onCryptoSessionStateChanged, Qt::UniqueConnection);
    switch (family) {
    case Family::AppService:
        connect(_socket, &Socket::incommingData, this, &DataExchangeHandler::slot_appssServiceMssageArrived,
            Qt::UniqueConnection);
        break;
    case Family::Signage:
        connect(_socket, &Socket::incommingData, this, &DataExchangeHandler::slot_dsMessageArrived,
            Qt::UniqueConnection);
        break;
    case Family::DataExchange:
        connect(_socket, &Socket::incommingData, this, &DataExchangeHandler::slot_messageArrived,
            Qt::UniqueConnection);
        break;
    }
}

void DataExchangeHandler::startTimer(int msecs)
{
    if (_timer)
        _timer->start(msecs, 1);
}

void DataExchangeHandler::slot_connected()
{
    if (_current.act == 0)
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_connected" << _current.ip << _current.port << _current.act;
    // In a session the request has to wait until the session is established, so here only the wait
    // is started, with the exchange time-out. Without one the request goes out at once.
    if (runsInSession()) {
        startTimer(_exchangeTimeoutMsecs);
        reportStatus(StatusStarted, 0);
        return;
    }
    sendRequest();
}

// Follows the same order as the key choice in startCurrent, so the delegate told about the result
// is the one whose password was used. Null means that the key came from processSignageKey, and
// nobody is told.
DataExchangeHandler::RuntimeAuthDelegate *DataExchangeHandler::signageAuthDelegate() const
{
    if (_runtimeAuthDelegate && !_runtimeAuthDelegate->password().isEmpty())
        return _runtimeAuthDelegate.get();
    if (_oneTimeAuthDelegate && !_oneTimeAuthDelegate->password().isEmpty())
        return _oneTimeAuthDelegate.get();
    return nullptr;
}

void DataExchangeHandler::slot_onCryptoSessionStateChanged(int state)
{
    if (_current.act == 0)
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_onCryptoSessionStateChanged" << state << _current.act;
    if (state == SessionEstablished) {
        // Cleared before the delegate is called, so that the password is judged once and a later
        // session end is not taken for a refusal.
        if (_signageAuth) {
            _signageAuth = false;
            if (RuntimeAuthDelegate *auth = signageAuthDelegate()) {
                auth->onAuthAccepted();
                // Compared by address: only a one-time delegate is used up, a runtime delegate
                // stays for the next exchange.
                if (auth == _oneTimeAuthDelegate.get())
                    _oneTimeAuthDelegate.reset();
            }
        }
        sendRequest();
        return;
    }
    // Without a pending password verdict the end of a session is ignored here, and the socket's
    // own signals or the time-out finish the exchange.
    if (state == SessionNone && _signageAuth) {
        _signageAuth = false;
        if (RuntimeAuthDelegate *auth = signageAuthDelegate()) {
            auth->onAuthRejected();
            if (auth == _oneTimeAuthDelegate.get())
                _oneTimeAuthDelegate.reset();
        }
        reportStatus(StatusFailed, SignagePasswordRefused);
        closeConnection();
    }
}

void DataExchangeHandler::sendRequest()
{
    if (_current.act == 0 || !_socket || !_socket->socketInterface())
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::sendRequest" << _current.ip << _current.port << _current.act;
    // Starts the time afresh, so connecting and negotiating do not count against the reply.
    startTimer(_exchangeTimeoutMsecs);
    // Set before the write, because awaitsReply turns away data until then.
    _requestSent = true;
    const QByteArray frame = buildRequest(_current.act, _buffer);
    // The frame is built by now, and the reply's payload will be gathered in the same buffer.
    _buffer.clear();
    // An action without a frame sends nothing and waits for the peer or the time-out.
    const qint64 written = frame.isEmpty() ? 0 : _socket->socketInterface()->write(frame, QHostAddress(), 0);
    if (written != frame.size()) {
        closeConnection();
        reportStatus(StatusFailed, 0);
        return;
    }
    reportStatus(StatusStarted, 0);
}

// Common end for replies that cannot be read: one failure report under the current ids, then the
// close.
void DataExchangeHandler::protocolError()
{
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_messageArrived protocol error!" << _optionId
                           << _subOperationId;
    reportStatus(StatusFailed, 0);
    closeConnection();
}

void DataExchangeHandler::finishDataExchange()
{
    if (isDataAction(_current.act)) {
        // The listener gets a pointer to this copy, so the bytes stay whole even if the handler's
        // buffer is changed during the call. The payload goes out with StatusStarted, and success
        // follows without data.
        const QByteArray data = _buffer;
        reportStatus(StatusStarted, 0, &data);
        reportStatus(StatusSucceeded, 0);
    }
    closeConnection();
}

// Adds to the payload and works out what is still missing. With 10 bytes expected and 7 held, a
// chunk of 5 adds only 3 and _remaining becomes 0. The qMax calls keep both values from going
// below zero.
void DataExchangeHandler::finishCollect(const QByteArray &bytes)
{
    // Whatever follows the announced payload belongs to no reply.
    const qint64 room = _expected - _buffer.size();
    _buffer.append(bytes.left(qMax<qint64>(0, room)));
    _remaining = qint32(qMax<qint64>(0, _expected - _buffer.size()));
}

bool DataExchangeHandler::awaitsReply() const
{
    // Bytes that come before the request went out (a peer talking during the negotiation) are no
    // reply to it.
    if (_current.act == 0 || _closing || !_requestSent) {
        qCDebug(lcDataChannel) << "DataExchangeHandler: data ignored" << _current.act << _closing << _requestSent;
        return false;
    }
    return true;
}

// True once enough bytes are there. _header may then hold more than the header; the surplus is the
// start of the payload, which the callers cut out with mid().
bool DataExchangeHandler::takeHeader(const QByteArray &chunk, int headerLength)
{
    // A stream may split a reply anywhere, its header included.
    _header.append(chunk);
    return _header.size() >= headerLength;
}

// Works in two stages told apart by _remaining: 0 means that a header is awaited, more than 0 that
// payload is. If 100 bytes are announced and 40 come along with the header, _remaining is 60 and
// the next chunks go straight to finishCollect. The timer is not restarted between chunks, so the
// whole reply has to fit into one exchange time-out.
void DataExchangeHandler::slot_messageArrived(const QByteArray &chunk)
{
    if (!awaitsReply())
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_messageArrived raw packet length" << chunk.size();
    if (_remaining > 0) {
        finishCollect(chunk);
        if (_remaining == 0)
            finishDataExchange();
        return;
    }
    if (!takeHeader(chunk, _DATA_EXCHANGE_HEADER_LENGTH)) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::slot_messageArrived _DATA_EXCHANGE_HEADER_LENGTH size wrong!"
                               << _header.size();
        return;
    }
    const QByteArray data = _header;
    _header.clear();
    const HeaderVerdict verdict = judgeDataExchangeHeader(_current.act, data, runsInSession());
    switch (verdict.kind) {
    case HeaderVerdict::Succeeded:
        reportStatus(StatusSucceeded, 0);
        closeConnection();
        return;
    case HeaderVerdict::Failed:
        reportStatus(StatusFailed, verdict.code);
        closeConnection();
        return;
    case HeaderVerdict::Collect:
        _buffer.clear();
        _expected = verdict.expected;
        // The payload bytes that came with the header must be counted first; with all of them
        // there, or none announced, the exchange finishes at once.
        finishCollect(data.mid(_DATA_EXCHANGE_HEADER_LENGTH));
        if (verdict.errorAfterCollect) {
            protocolError();
            return;
        }
        if (_remaining == 0)
            finishDataExchange();
        return;
    case HeaderVerdict::ProtocolError:
    case HeaderVerdict::Mismatch:
        protocolError();
        return;
    }
}

// Runs the same two stages as slot_messageArrived, with the app-service header and its own rules
// for judging it.
void DataExchangeHandler::slot_appssServiceMssageArrived(const QByteArray &chunk)
{
    if (!awaitsReply())
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_appssServiceMssageArrived raw packet length" << chunk.size()
                           << "current action" << _current.act;
    // Copies the list before reporting, for the pointer handed out must not depend on _buffer. The
    // list goes out with StatusStarted, then success follows without data.
    const auto finishGroupList = [this] {
        const QByteArray list = _buffer;
        reportStatus(StatusStarted, 0, &list);
        reportStatus(StatusSucceeded, 0);
        closeConnection();
    };
    if (_remaining > 0) {
        finishCollect(chunk);
        // Each further chunk renews the time-out, so a long list may take longer in total as long
        // as it keeps arriving.
        startTimer(_exchangeTimeoutMsecs);
        if (_remaining == 0)
            finishGroupList();
        return;
    }
    if (!takeHeader(chunk, _APPSS_SERVICE_HEADER_LENGTH)) {
        qCDebug(lcDataChannel)
            << "DataExchangeHandler::slot_appssServiceMssageArrived _APPSS_SERVICE_HEADER_LENGTH size wrong!"
            << _header.size();
        return;
    }
    const QByteArray data = _header;
    _header.clear();
    // Reads bytes 0 to 7, so _APPSS_SERVICE_HEADER_LENGTH must not be less than 8.
    qCDebug(lcDataChannel) << "app_service_response_size: " << qint16((quint8(data.at(0)) << 8) | quint8(data.at(1)))
                           << "msg_type: " << quint8(data.at(2)) << "byte3: " << quint8(data.at(3))
                           << "byte4: " << quint8(data.at(4)) << "byte5: " << quint8(data.at(5))
                           << "byte6: " << quint8(data.at(6)) << "byte7: " << quint8(data.at(7));
    const HeaderVerdict verdict = judgeAppssHeader(_current.act, data);
    switch (verdict.kind) {
    case HeaderVerdict::Succeeded:
        reportStatus(StatusSucceeded, 0, verdict.hasData ? &verdict.data : nullptr);
        closeConnection();
        return;
    case HeaderVerdict::Failed:
        // A text found in the reply goes out as it is; without one, the general text for a failed
        // status is used.
        if (verdict.message.isEmpty())
            reportStatus(StatusFailed, 0);
        else
            report(verdict.message, true, StatusFailed, _optionId, _subOperationId, nullptr);
        closeConnection();
        return;
    case HeaderVerdict::Collect:
        _buffer.clear();
        _expected = verdict.expected;
        finishCollect(data.mid(_APPSS_SERVICE_HEADER_LENGTH));
        if (_remaining == 0)
            finishGroupList();
        return;
    case HeaderVerdict::Mismatch:
        qCDebug(lcDataChannel) << "DataExchangeHandler::slot_appssServiceMssageArrived byte4 mismatch!"
                               << _current.act << quint8(data.at(4));
        reportStatus(StatusFailed, 0);
        closeConnection();
        return;
    case HeaderVerdict::ProtocolError:
        protocolError();
        return;
    }
}

// Signage replies have no announced length to collect: the block is judged as it arrives, one
// result is reported and the connection is closed.
void DataExchangeHandler::slot_dsMessageArrived(const QByteArray &data)
{
    if (!awaitsReply())
        return;
    // Without a session the texts arrive as they are, line end included.
    const DsVerdict verdict = judgeDsMessage(_current.act, data.trimmed());
    if (verdict.log)
        qCDebug(lcDataChannel) << verdict.log;
    if (verdict.succeeded)
        reportStatus(StatusSucceeded, 0, verdict.hasData ? &verdict.data : nullptr);
    else
        reportStatus(StatusFailed, verdict.code);
    closeConnection();
}

// Starts the close and returns; the state is reset later by slot_disconnected, slot_error or the
// timer. A second call during the close does nothing.
void DataExchangeHandler::closeConnection()
{
    if (_current.act == 0 || _closing)
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::closeConnection" << _current.ip << _current.port << _current.act;
    bindSocketSignals(false);
    // Set before the disconnect, so that a socket error raised by closing is not reported as a
    // failed connection.
    _closing = true;
    if (_socket && _socket->socketInterface())
        _socket->socketInterface()->disconnectFromHost();
    // Should the socket never confirm the close, the timer still frees the channel.
    startTimer(_connectTimeoutMsecs);
}

// Makes no report of its own; it frees the handler for the next entry.
void DataExchangeHandler::slot_disconnected()
{
    if (_current.act == 0)
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_disconnected" << _current.ip << _current.port
                           << _current.act;
    bindSocketSignals(false);
    cleanUp();
}

void DataExchangeHandler::slot_error(int code)
{
    if (_current.act == 0)
        return;
    qCDebug(lcDataChannel) << "DataExchangeHandler::slot_error" << code << _current.ip << _current.port
                           << _current.act;
    // An error during the close adds no report, because the exchange has already been ended.
    if (!_closing) {
        _closing = true;
        report(getGeneralErrorMsg(GeneralErrorConnectFailed), true, StatusFailed, _optionId, _subOperationId,
            nullptr);
    }
    bindSocketSignals(false);
    cleanUp();
}

// The signals are cut first, so that nothing the socket emits while it is destroyed comes back to
// this handler.
void DataExchangeHandler::releaseSocket()
{
    if (!_socket)
        return;
    disconnect(_socket, nullptr, this, nullptr);
    delete _socket;
    _socket = nullptr;
}

// The single way back to idle, for ended and failed exchanges alike. The address, action and ids
// are lost here, so code that still needs them must use them before.
void DataExchangeHandler::cleanUp()
{
    qCDebug(lcDataChannel) << "DataExchangeHandler::cleanUp" << _current.ip << _current.port << _current.act;
    if (_socket)
        _socket->clearCryptoSessionKey();
    // The used socket goes with its connection; the next exchange takes a fresh one.
    releaseSocket();
    _oneTimeAuthDelegate.reset();
    _signageAuth = false;
    _scheduled = false;
    _closing = false;
    _requestSent = false;
    _current = _DataExchangeRequest();
    _optionId = -1;
    _subOperationId = -1;
    _buffer.clear();
    _header.clear();
    _remaining = 0;
    _expected = 0;
    if (_timer)
        _timer->stop();
    // The next entry starts from the event loop, after the callers of this function have returned.
    processPendingRequest();
}

// The timer takes a plain function, so the handler comes in as the context. With setTimeouts(5000,
// 20000) the connection gets 5 seconds, a session's negotiation 20, the request and its reply 20,
// and the close 5.
void DataExchangeHandler::timerCallback(void *context)
{
    auto *self = static_cast<DataExchangeHandler *>(context);
    if (self->_current.act == 0)
        return;
    // Running out during the close means that the socket never confirmed it; the outcome needs no
    // further report, and the handler is freed directly.
    if (self->_closing) {
        qCDebug(lcDataChannel) << "DataExchangeHandler::timerCallback, close not confirmed" << self->_current.act;
        self->cleanUp();
        return;
    }
    qCDebug(lcDataChannel) << "DataExchangeHandler::timerCallback, action timeout" << self->_current.act;
    self->reportStatus(StatusTimedOut, 0);
    // Starts the timer once more for the close, so a silent socket brings control back here with
    // _closing set.
    self->closeConnection();
}
