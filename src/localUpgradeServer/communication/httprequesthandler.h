#pragma once

#include <QObject>

class HttpRequest;
class HttpResponse;

// What the task API's listener calls once per request, on a thread of the listener's pool, for
// several requests at once; an implementation must therefore be safe to call from several threads
// other than the one that made it at the same time.
// The base answers every request with 501.
class HttpRequestHandler : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpRequestHandler)

public:
    explicit HttpRequestHandler(QObject *parent = nullptr);
    ~HttpRequestHandler() override;

    virtual void service(HttpRequest &request, HttpResponse &response);
};
