#include "transport/rest/internalrequesthelper.h"

#include "core/callbackadapters.h"
#include "core/mysetting.h"
#include "core/singleshotdatacallback.h"
#include "transport/rest/gzipcompressor.h"
#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

constexpr int EncodedReplyCode = 192;

// Answers a refused request later, from the event loop, as if it had been sent. The guard is an
// object of the helper's: once it is gone, nothing is delivered.
class _FailDelegate final : public _RESTfulAccessValidateDelegate::ValidateFailDelegate
{
public:
    _FailDelegate(RESTfulReq::ReplyCallback reply, QObject *guard)
        : _reply(reply)
        , _guard(guard)
    {
    }

    void validateFailed(const RESTfulReq &request, int status) override
    {
        if (!_reply.isSet())
            return;
        auto *pending = new Pending{_reply, _guard, request, status};
        SingleShotDataCallback::post(&_FailDelegate::deliver, nullptr, pending);
    }

    void clear() { _reply = {}; }

private:
    struct Pending
    {
        RESTfulReq::ReplyCallback reply;
        QPointer<QObject> guard;
        RESTfulParam param;
        int status;
    };

    static void deliver(void *, void *data)
    {
        std::unique_ptr<Pending> pending(static_cast<Pending *>(data));
        if (pending->guard)
            pending->reply(&pending->param, pending->status);
    }

    RESTfulReq::ReplyCallback _reply;
    QPointer<QObject> _guard;
};

} // namespace

InternalRequestHelper::InternalRequestHelper()
    : RESTfulReq(QString(), MySetting::getInstance()->get(QLatin1String(UserKey), QLatin1String(DefaultUser)),
                 MySetting::getInstance()->get(QLatin1String(PasswordKey), QLatin1String(DefaultPassword)), QString(),
                 RESTfulAPI::instance(), nullptr, nullptr)
    , _tracker(new RESTfulTracker)
{
    handlerContext = static_cast<RESTfulObjTracker *>(_tracker);
    RESTfulData::registerDataEncodingHandler(GzipCompressor::sharedInstance());
    progressCallback = {&CallbackAdapters::empty<const RESTfulParam *, qint64, qint64>, this};
    replyCallback = {&InternalRequestHelper::restfulReplyCallback, this};
    dataCallback = {&InternalRequestHelper::restfulReplyDataCallback, this};
    timeout = DefaultTimeoutMs;
    _tracker->name = QStringLiteral("InternalRequestHelper::_tracker");
    _validateDelegate = new _RESTfulAccessValidateDelegate(this, new _FailDelegate(replyCallback, _tracker));
    RESTfulAPI::instance()->addValidatorDelegate(_validateDelegate);
}

InternalRequestHelper::~InternalRequestHelper()
{
    RESTfulAPI::instance()->removeValidatorDelegate(_validateDelegate);
    static_cast<_FailDelegate *>(_validateDelegate->failDelegate())->clear();
    delete _validateDelegate;
    delete _tracker;
}

void InternalRequestHelper::restfulReplyDataCallback(void *context, const RESTfulParam *request,
                                                     const QByteArray &chunk)
{
    const auto *helper = static_cast<InternalRequestHelper *>(context);
    if (auto *collected = static_cast<QByteArray *>(request->userData))
        collected->append(chunk);
    // Login replies carry tokens: their size is all the log gets.
    if (!allowsEncodedBody(request->opt, helper->replyContentEncoding))
        qDebug() << "InternalRequestHelper::restfulReplyDataCallback" << chunk.size() << "bytes";
}

void InternalRequestHelper::restfulReplyCallback(void *context, const RESTfulParam *request, int status)
{
    auto *helper = static_cast<InternalRequestHelper *>(context);
    qDebug() << "InternalRequestHelper::restfulReplyCallback"
             << QUrl(request->url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString() << status;
    const auto *collected = static_cast<const QByteArray *>(request->userData);
    QByteArray decoded;
    if (collected && request->opt == EncodedReplyCode
        && allowsEncodedBody(request->opt, helper->replyContentEncoding)) {
        decoded = findDataEncodingHandler(helper->replyContentEncoding)->decode(*collected);
        collected = &decoded;
    }
    if (helper->_interpreter)
        helper->_interpreter->interpretReply(*helper, *request, status, collected);
}
