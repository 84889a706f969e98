/*
 * Both send methods lead to sendOne(), which either drops a request or stores a copy in sent. The
 * indexes taken by describe() and answer() therefore count accepted requests only.
 */
#include "support/recordingrestlayer.h"

#include <QUrl>

void RecordingRestLayer::addValidatorDelegate(RESTfulValidatorDelegate *delegate)
{
    if (delegate && !delegates.contains(delegate))
        delegates.append(delegate);
}

void RecordingRestLayer::removeValidatorDelegate(RESTfulValidatorDelegate *delegate)
{
    delegates.removeAll(delegate);
}

int RecordingRestLayer::sendOne(RESTfulReq *request, void *)
{
    for (RESTfulValidatorDelegate *delegate : std::as_const(delegates)) {
        // A refusal also returns 0, so the caller cannot tell it from a recorded request by the
        // result. The first delegate to refuse ends the loop.
        if (delegate->handles(*request) && !delegate->validate(*request).accepted)
            return 0;
    }
    sent.append(*request);
    return 0;
}

int RecordingRestLayer::sendRequest(QList<RESTfulReq> &requests, RESTfulObjTracker *tracker)
{
    for (RESTfulReq &request : requests)
        sendOne(&request, tracker);
    return 0;
}

QString RecordingRestLayer::describe(int index) const
{
    static const char *const Methods[] = {"PUT", "GET", "POST", "DELETE"};
    const RESTfulReq &request = sent.at(index);
    QString path = QUrl(request.url).path();
    path.remove(QStringLiteral("/Zelo/v1"));
    return QStringLiteral("%1.%2 %3 %4")
        .arg(request.opt)
        .arg(request.subOpt)
        .arg(QLatin1String(request.method < 4 ? Methods[request.method] : "?"))
        .arg(path);
}

void RecordingRestLayer::answer(int index, int status, const QByteArray &body)
{
    // Works on a copy, because a callback may send another request, and appending to sent can move
    // its elements.
    const RESTfulReq request = sent.at(index);
    if (!body.isEmpty())
        request.dataCallback(&request, body);
    request.replyCallback(&request, status);
}
