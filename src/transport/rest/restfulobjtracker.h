#pragma once

#include <QString>

class RESTfulObj;

// A caller's set of requests in flight, used from the caller's thread only. The name tells
// trackers apart in logs ("RESTfulCmdHandler::_tracker, device ip:" and the like, followed by the
// peer once it is known).
class RESTfulObjTracker
{
public:
    RESTfulObjTracker() = default;
    virtual ~RESTfulObjTracker() = default;
    RESTfulObjTracker(const RESTfulObjTracker &) = delete;
    RESTfulObjTracker &operator=(const RESTfulObjTracker &) = delete;

    virtual void track(RESTfulObj *request) = 0;
    virtual int count() const = 0;
    // True when a tracked request has request code opt, whatever its sub-operation.
    virtual bool isPending(int opt, int subOpt) const = 0;
    // The finished flag of the first tracked request with opt; false when there is none.
    virtual bool isFinished(int opt, int subOpt) const = 0;
    // Restarts the time-out of the first request with opt and, unless subOpt is -1, subOpt.
    virtual bool restartTimeout(int opt, int subOpt) = 0;

    QString name;
};
