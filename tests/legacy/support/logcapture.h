#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// Collects every log line (make it in initTestCase, after the test runner installs its handler) of the process (any thread) while it exists, with the program's debug
// categories switched on, so tests can check what was and was not written.
class LogCapture final {
    Q_DISABLE_COPY_MOVE(LogCapture)

public:
    LogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.*.debug=true"));
        s_instance = this;
        _previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(_previous);
        s_instance = nullptr;
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.*.debug=false"));
    }

    QString text() const
    {
        QMutexLocker lock(&_mutex);
        return _lines.join(QLatin1Char('\n'));
    }
    void clear()
    {
        QMutexLocker lock(&_mutex);
        _lines.clear();
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (LogCapture *capture = s_instance) {
            QMutexLocker lock(&capture->_mutex);
            capture->_lines << message;
        }
    }

    static inline LogCapture *s_instance = nullptr;
    QtMessageHandler _previous = nullptr;
    mutable QMutex _mutex;
    QStringList _lines;
};
