#pragma once

#include "transport/rest/restfulreq.h"

#include <QByteArray>

class RESTfulTracker;
class _RESTfulAccessValidateDelegate;

// The request object of the data-storage client, prepared once: default credentials, a 10 s
// time-out, its own tracker and a validator that keeps one request of a kind in flight (a second
// one is answered later with 503). Each request's userData points at the QByteArray that collects
// its reply. What a reply means is the storage layer's: it installs a ReplyInterpreter.
class InternalRequestHelper : public RESTfulReq
{
public:
    class ReplyInterpreter
    {
    public:
        virtual ~ReplyInterpreter() = default;
        // reply: the collected body, decoded when the request code allows an encoded reply; null
        // when the request collected nothing.
        virtual void interpretReply(InternalRequestHelper &helper, const RESTfulParam &request, int status,
                                    const QByteArray *reply) = 0;
    };

    static constexpr int DefaultTimeoutMs = 10000;
    // Settings of the data-storage credentials; their defaults are the service's.
    static constexpr const char *UserKey = "DataStorageUser";
    static constexpr const char *PasswordKey = "DataStoragePassword";
    static constexpr const char *DefaultUser = "user";
    static constexpr const char *DefaultPassword = "tamarind";

    InternalRequestHelper();
    ~InternalRequestHelper() override;
    InternalRequestHelper(const InternalRequestHelper &) = delete;
    InternalRequestHelper &operator=(const InternalRequestHelper &) = delete;

    RESTfulTracker *tracker() const { return _tracker; }
    _RESTfulAccessValidateDelegate *validateDelegate() const { return _validateDelegate; }

    // Not owned; null: replies are collected and logged only.
    void setReplyInterpreter(ReplyInterpreter *interpreter) { _interpreter = interpreter; }

    static void restfulReplyCallback(void *context, const RESTfulParam *request, int status);
    static void restfulReplyDataCallback(void *context, const RESTfulParam *request, const QByteArray &chunk);

    int replyContentEncoding = e_NoEncoding;

private:
    RESTfulTracker *_tracker = nullptr;
    _RESTfulAccessValidateDelegate *_validateDelegate = nullptr;
    ReplyInterpreter *_interpreter = nullptr;
};
