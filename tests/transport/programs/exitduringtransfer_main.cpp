// Starts one verified backend transfer to the URL it is given and leaves the program, through the
// normal return from main, as soon as a line arrives on its standard input: the exit then happens
// while the transfer is still in flight.
//
//   transport_exitduringtransfer URL CA-FILE

#include "core/mysetting.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfulreq.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s URL CA-FILE\n", argv[0]);
        return 2;
    }
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::BackendCaFileKey), arguments.at(2));

    // A data-storage code: the backend's certificate is verified against the CA file.
    RESTfulReq request(QStringLiteral("127.0.0.1"), QStringLiteral("user"), QStringLiteral("secret"), QString(),
                       nullptr, nullptr, nullptr);
    request.url = arguments.at(1);
    request.opt = 187;
    request.method = RESTfulParam::e_GET;
    if (RESTfulAPI::instance()->sendOne(&request, nullptr) != 0)
        return 3;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::printf("sent\n");
    std::fflush(stdout);
    return app.exec();
}
