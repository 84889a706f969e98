#pragma once

#include "peers/backend/simulatedbackend.h"

#include "core/mysetting.h"
#include "transport/rest/restfulapi.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <memory>

// A simulated storage service on loopback whose certificate the program trusts through the
// backend CA setting, and every log line written meanwhile, so a test can prove that no secret
// reached the log.
class BackendFixture
{
public:
    BackendFixture()
    {
        _previous = qInstallMessageHandler(&BackendFixture::capture);
        backend = std::make_unique<SimulatedBackend>();
        if (!backend->listen() || !_dir.isValid())
            return;
        QFile file(_dir.filePath(QStringLiteral("backend.pem")));
        if (!file.open(QIODevice::WriteOnly) || file.write(backend->certificatePem()) <= 0)
            return;
        file.close();
        MySetting::getInstance()->set(QLatin1String(RESTfulAPI::BackendCaFileKey), file.fileName());
        _ready = true;
    }
    ~BackendFixture()
    {
        MySetting::getInstance()->set(QLatin1String(RESTfulAPI::BackendCaFileKey), QString());
        qInstallMessageHandler(_previous);
    }
    BackendFixture(const BackendFixture &) = delete;
    BackendFixture &operator=(const BackendFixture &) = delete;

    bool isReady() const { return _ready; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return backend->port(); }

    // The captured lines that contain one of the texts.
    static QStringList linesContaining(const QStringList &texts)
    {
        QMutexLocker lock(&mutex());
        QStringList found;
        for (const QString &line : std::as_const(lines())) {
            for (const QString &text : texts) {
                if (!text.isEmpty() && line.contains(text))
                    found.append(line);
            }
        }
        return found;
    }
    // The lines that contain one of the secrets, with the log cleared for the next test.
    static QStringList takeLeaks(const QStringList &secrets)
    {
        const QStringList found = linesContaining(secrets);
        clearLog();
        return found;
    }
    static bool logged(const QString &text) { return !linesContaining({text}).isEmpty(); }
    static void clearLog()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
    }

    std::unique_ptr<SimulatedBackend> backend;

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }
    static void capture(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&mutex());
        lines().append(message);
        if (qEnvironmentVariableIsSet("ZELO_SHOW_LOG"))
            fprintf(stderr, "%s %s\n", qPrintable(QTime::currentTime().toString("ss.zzz")), qPrintable(message));
    }

    QtMessageHandler _previous = nullptr;
    QTemporaryDir _dir;
    bool _ready = false;
};
