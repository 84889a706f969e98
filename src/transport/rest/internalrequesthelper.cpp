/*
 * Sets up one reusable request object whose callbacks lead back to itself, and registers its
 * validator with the REST interface. While a transfer runs, chunks are appended to the array
 * behind the request's userData; the final callback decodes that array where the code allows it
 * and hands it to the interpreter. Refused requests enter by the same final callback, so the
 * interpreter sees one path for both.
 */
#include "transport/rest/internalrequesthelper.h"

#include "core/callbackadapters.h"
#include "core/mysetting.h"
#include "transport/rest/faildelegate.h"
#include "transport/rest/gzipcompressor.h"
#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>
#include <QUrl>

namespace {

constexpr int EncodedReplyCode = 192;

} // namespace

InternalRequestHelper::InternalRequestHelper()
    : RESTfulReq(QString(), MySetting::getInstance()->get(QLatin1String(UserKey), QLatin1String(DefaultUser)),
                 MySetting::getInstance()->get(QLatin1String(PasswordKey), QLatin1String(DefaultPassword)), QString(),
                 RESTfulAPI::instance(), nullptr, nullptr)
    , _tracker(new RESTfulTracker)
{
    // The context is stored as an untyped pointer and cast back to RESTfulObjTracker, so it must
    // be converted to exactly that base first.
    handlerContext = static_cast<RESTfulObjTracker *>(_tracker);
    RESTfulData::registerDataEncodingHandler(GzipCompressor::sharedInstance());
    progressCallback = {&CallbackAdapters::empty<const RESTfulParam *, qint64, qint64>, this};
    replyCallback = {&InternalRequestHelper::restfulReplyCallback, this};
    dataCallback = {&InternalRequestHelper::restfulReplyDataCallback, this};
    timeout = DefaultTimeoutMs;
    _tracker->name = QStringLiteral("InternalRequestHelper::_tracker");
    // The fail delegate copies replyCallback, so the callback must be set before this line. The
    // tracker is its guard.
    _validateDelegate = new _RESTfulAccessValidateDelegate(this, new _FailDelegate(replyCallback, _tracker));
    RESTfulAPI::instance()->addValidatorDelegate(_validateDelegate);
}

InternalRequestHelper::~InternalRequestHelper()
{
    // Unregistering comes first, so the validator list never holds a deleted delegate. Deleting
    // the tracker ends the guard, which silences refusals that are already posted.
    RESTfulAPI::instance()->removeValidatorDelegate(_validateDelegate);
    static_cast<_FailDelegate *>(_validateDelegate->failDelegate())->detach();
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
    // Lives outside the branch because collected may point at it until the interpreter returns; an
    // interpreter that keeps the reply must copy it.
    QByteArray decoded;
    if (collected && request->opt == EncodedReplyCode
        && allowsEncodedBody(request->opt, helper->replyContentEncoding)) {
        decoded = findDataEncodingHandler(helper->replyContentEncoding)->decode(*collected);
        collected = &decoded;
    }
    if (helper->_interpreter)
        helper->_interpreter->interpretReply(*helper, *request, status, collected);
}
