/*
 * Provides the steps every request build goes through, from an empty body to the handler's result.
 * beginBuild() must come first, because it clears what the previous use of the object left; the
 * body is filled next, and finishBuild() adds the URL and method and sends. An empty result of
 * urlFor() is the signal by which a bad host stops the send.
 */
#include "transport/rest/restfulreq.h"

#include "transport/rest/restfulreqhandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUuid>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Base path of each base type, by index.
constexpr const char *BasePaths[] = {
    "/Zelo/v1",
    "",
    "/download-server/v1",
    "/ZeloArc/v1",
};

constexpr std::array EncodableRequestCodes = {187, 188, 189, 190, 192, 195, 198, 199};

} // namespace

RESTfulReq::RESTfulReq(const QString &host, const QString &user, const QString &password, const QString &token,
                       RESTfulReqHandler *handler, void *handlerContext, void *userData)
    : RESTfulParam(host, DefaultPort, userData)
    , requestId(QUuid::createUuid().toString(QUuid::WithBraces))
    , handler(handler)
    , handlerContext(handlerContext)
    , token(token)
{
    setAuthorization(user, password);
}

void RESTfulReq::setAuthorization(const QString &user, const QString &password)
{
    authorization = user + u':' + password;
}

QString RESTfulReq::urlFor(int baseType) const
{
    if (!isValidHost(host))
        return {};
    QString url = https ? QStringLiteral("https://") : QStringLiteral("http://");
    url += host + QStringLiteral(":%1").arg(port);
    if (baseType >= 0 && baseType < int(std::size(BasePaths)))
        url += QLatin1String(BasePaths[baseType]);
    return url;
}

bool RESTfulReq::allowsEncodedBody(int requestCode, int encodingType)
{
    const bool listed = std::find(EncodableRequestCodes.begin(), EncodableRequestCodes.end(), requestCode)
        != EncodableRequestCodes.end();
    return listed && findDataEncodingHandler(encodingType) != nullptr;
}

QByteArray RESTfulReq::formBody(const QList<QPair<QString, QString>> &pairs)
{
    QByteArray out;
    for (const auto &[key, value] : pairs) {
        // Even an empty pair writes "=", so an empty out means that no pair has been written yet.
        if (!out.isEmpty())
            out += '&';
        out += key.toUtf8() + '=' + value.toUtf8();
    }
    return out;
}

QString RESTfulReq::formRefusal(const QList<QPair<QString, QString>> &pairs)
{
    for (const auto &[key, value] : pairs) {
        // The first offending value ends the search, so only one field is named.
        if (value.contains(u'&'))
            return QCoreApplication::translate("RESTfulReq", "The value of %1 cannot contain the character \"&\".")
                .arg(key);
    }
    return {};
}

void RESTfulReq::beginBuild(int requestCode, quint8 subOperation)
{
    refusal.clear();
    opt = requestCode;
    subOpt = subOperation;
    clearBody();
}

int RESTfulReq::finishBuild(int baseType, const QString &pathAndQuery, quint8 httpMethod, int encodingType)
{
    const QString prefix = urlFor(baseType);
    if (prefix.isEmpty()) {
        qWarning() << "RESTfulReq::finishBuild refused host" << host << "opt:" << opt;
        // The object is reused, so the URL of an earlier send must not remain after a refusal.
        url.clear();
        clearBody();
        return -1;
    }
    url = prefix + pathAndQuery;
    method = httpMethod;
    // An encoding that is not permitted is no error; the request is still sent, without
    // contentEncoding being set here.
    if (encodingType != e_NoEncoding && allowsEncodedBody(opt, encodingType))
        contentEncoding = encodingType;
    // The body has to last until sendOne() returns, so it is cleared only afterwards.
    const int result = handler ? handler->sendOne(this, handlerContext) : 0;
    clearBody();
    return result;
}
