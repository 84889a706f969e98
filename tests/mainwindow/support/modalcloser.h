#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Modal dialogs and message boxes run their own event loop, so a test answers them from a timer
// that fires inside it. answer gets every modal widget that comes up and must close it; seen
// lists their class names in order. A modal widget still open after timeoutMs is closed, so no
// test hangs on one. The timers die with the closer.
class ModalCloser final
{
public:
    explicit ModalCloser(std::function<void(QWidget *)> answer, int timeoutMs = 5000)
    {
        QObject::connect(&_pollTimer, &QTimer::timeout, [this, answer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == _answered)
                return;
            _answered = modal;
            seen.append(QString::fromLatin1(modal->metaObject()->className()));
            answer(modal);
        });
        _pollTimer.start(5);
        _guardTimer.setSingleShot(true);
        QObject::connect(&_guardTimer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                timedOut = true;
                modal->close();
            }
        });
        _guardTimer.start(timeoutMs);
    }

    QStringList seen;
    bool timedOut = false;

private:
    QPointer<QWidget> _answered;
    QTimer _pollTimer;
    QTimer _guardTimer;
};
