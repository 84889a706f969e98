#pragma once

// A request in flight as its caller sees it. Every operation belongs to the thread that sent the
// request.
class RESTfulObj
{
public:
    RESTfulObj() = default;
    virtual ~RESTfulObj() = default;
    RESTfulObj(const RESTfulObj &) = delete;
    RESTfulObj &operator=(const RESTfulObj &) = delete;

    // Starts the inactivity time-out again; nothing for a request without one or after its end.
    virtual void restartTimeout() = 0;
    // Stops the transfer; the reply callback still comes, with 499 unless the status was 200.
    virtual void cancel() = 0;
    // Stops the transfer and drops every callback still to come.
    virtual void abort() = 0;
    virtual int opt() const = 0;
    virtual int subOpt() const = 0;
    virtual bool isFinished() const = 0;
};
