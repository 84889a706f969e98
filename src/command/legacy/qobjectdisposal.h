#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QThread>

namespace __LegacyCmdHandler {

// Deletes a QObject in its own thread: at once when that is the current thread, otherwise on
// the next turn of its thread's loop.
inline void disposeInItsThread(QObject *object)
{
    if (!object)
        return;
    if (object->thread() == QThread::currentThread())
        delete object;
    else
        object->deleteLater();
}

// A shared pointer to one face of a QObject that is disposed of in its own thread whichever
// thread drops the last reference.
template<typename Face, typename Object>
QSharedPointer<Face> shareInItsThread(Object *object)
{
    return QSharedPointer<Face>(static_cast<Face *>(object),
                                [object](Face *) { disposeInItsThread(static_cast<QObject *>(object)); });
}

} // namespace __LegacyCmdHandler
