/*
 * Polls one device with one query per run and boils the answers down to state changes. doExec
 * picks the question from what is known so far, onReport sorts the answers, and alive() and miss()
 * keep the flags and post on a change. The receiver at the end turns the posted signal into an
 * event for the owner. stop() goes back to the state before the first answer, so the next run asks
 * for the id again.
 */
#include "device/routines/checkaliveroutine.h"

#include "devopt/devicetype.h"
#include "devopt/replydata.h"
#include "legacy/deviceversioninfo.h"
#include "legacy/myreplyrecords.h"

namespace __InteractiveCmdRoutineHandler {

namespace {

enum : int { KeepAlive = 0, DeviceIdleMode = 39, DeviceId = 64 };

// Failures tolerated in a row once the device has answered; the next one marks it down.
constexpr unsigned MissesTolerated = 3;

} // namespace

void _CheckAliveDelegate::doExec()
{
    if (!_query)
        _query = makeQueryHandler();
    if (!_cache && comm)
        _cache = comm->deviceCtlInfoCache();
    if (_up && _cache
        && DeviceVersionInfo{DevDef::normalizeVersion(_cache->deviceVersion(), -1), _cache->deviceType()}
               .supportsCommand(DeviceIdleMode, -1))
        query(_query, DeviceIdleMode, -1);
    else if (!_deviceId.isEmpty())
        query(_query, KeepAlive, -1);
    else
        query(_query, DeviceId, 1);
}

void _CheckAliveDelegate::onReport(bool error, int, int cmd, int sub, const QByteArray &data)
{
    if (cmd == DeviceIdleMode && isSub(sub, 0, -1)) {
        if (error) {
            miss();
            return;
        }
        // Idle modes are asked for only while the device is up, so the answer clears the count
        // itself and does not need alive().
        _misses = 0;
        if (DevOptDef::firstReplyByte(data) != 0) {
            if (!_awake) {
                _sleep = false;
                _awake = true;
                post(3);
            }
        } else if (!_sleep) {
            _sleep = true;
            _awake = false;
            post(2);
        }
    } else if (cmd == KeepAlive && isSub(sub, 0, -1)) {
        error ? miss() : alive();
    } else if (cmd == DeviceId && isSub(sub, 0, 1)) {
        if (error) {
            miss();
            return;
        }
        QString id;
        if (sub == 1) {
            CommunicationCmd::MY_DEVICE_ID_ADVANCED_DATA advanced;
            advanced.parse(data);
            id = DevOptDef::replyText(advanced.id);
            _ctlFlags = advanced.idKind;
        } else {
            id = DevOptDef::replyText(data);
        }
        // The id is the key text of the channel's encrypted session.
        if (comm)
            comm->setDataCryptoKey(id);
        // An empty id still counts as an answer, but leaves the id question open for later
        // keep-alive runs.
        _deviceId = id;
        alive();
    }
}

void _CheckAliveDelegate::alive()
{
    _misses = 0;
    if (_up)
        return;
    _down = false;
    _up = true;
    _sleep = false;
    _awake = true;
    callExecuted();
    post(1);
}

void _CheckAliveDelegate::miss()
{
    if (_down)
        return;
    // Starts at -1, so before the first answer a single failure already counts as down.
    if (static_cast<unsigned>(_misses) < MissesTolerated) {
        // As unsigned, -1 is the largest value and fails the test. From 0, three failures raise
        // the count to 3 and the fourth falls through.
        ++_misses;
        return;
    }
    if (comm) {
        comm->stopDataCryptoSession();
        comm->resetDeviceCtlInfoCache();
    }
    // Without an id and with _up false the next run asks for the id again, and its answer sets the
    // key text anew.
    _deviceId.clear();
    if (_cache)
        _cache->reset();
    _misses = 0;
    _down = true;
    _up = false;
    _sleep = false;
    _awake = true;
    _ctlFlags = 0;
    post(0);
}

void _CheckAliveDelegate::post(int state)
{
    // The flags are copied into the queued emission, so a reset before it fires cannot change
    // them.
    const char flags = state == 0 ? char(0) : _ctlFlags;
    postEvent([this, state, flags] { Q_EMIT sig_aliveStateChanged(state, QString(), flags); });
}

void _CheckAliveDelegate::stop()
{
    _query.reset();
    _misses = -1;
    _down = false;
    _up = false;
    _sleep = false;
    _awake = true;
    _ctlFlags = 0;
    _deviceId.clear();
}

void _CheckAliveResultReceiver::slot_aliveStateChanged(int state, const QString &text, char)
{
    deliver(new AliveStateEvent(state, text));
}

} // namespace __InteractiveCmdRoutineHandler
