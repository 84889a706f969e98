/*
 * Carries file requests from the requester's thread to a worker thread and their results back.
 * Each agent method queues a call on the worker, which loads or stores the file and emits a
 * signal; the agent's slots pass that on to the callback set by its owner. _store makes the
 * folder, moves a protected file aside, prepares the bytes and only then replaces the target, and
 * a failure at any of these steps ends the write with e_NotOpened. The set of protected paths
 * belongs to the worker and is changed through the same queue, so it needs no lock.
 */
#include "devicemanager/asyncfileagent.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/simpleenc.h"

namespace {

constexpr QFileDevice::Permissions OwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerFolder = OwnerFile | QFileDevice::ExeOwner;

bool ensureFolder(const QString &folder)
{
    // isDir follows symbolic links, so a link to a folder counts as the folder.
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    // Only a folder made here is narrowed; a shared folder that exists keeps its modes.
    QFile::setPermissions(folder, OwnerFolder);
    return true;
}

} // namespace

bool _AsyncFileWorker::_load(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "_AsyncFileWorker::slot_onRead cannot open" << path << file.errorString();
        return false;
    }
    *content = file.readAll();
    // readAll returns what it got before an error, so the error state has to be asked for
    // separately. The partial bytes are cleared so that a cut-off file is not taken for a whole
    // one; an empty file is a successful read.
    if (file.error() != QFileDevice::NoError) {
        qWarning() << "_AsyncFileWorker::slot_onRead cannot read" << path << file.errorString();
        content->clear();
        return false;
    }
    return true;
}

void _AsyncFileWorker::slot_onRead(const QString &path, int tag)
{
    QByteArray content;
    const bool loaded = _load(path, &content);
    // Open and read failures both arrive as e_NotOpened with empty data, so the status, not the
    // size, tells a failure from an empty file.
    Q_EMIT sig_done(content, loaded ? e_Done : e_NotOpened, e_Read, tag);
}

void _AsyncFileWorker::slot_onReadDatabase(const QString &path, const _DatabaseDocument::Reading &reading)
{
    QByteArray content;
    if (!_load(path, &content)) {
        Q_EMIT sig_databaseRead(_DatabaseDocument(), e_NotOpened);
        return;
    }
    Q_EMIT sig_databaseRead(_DatabaseDocument::read(content, reading), e_Done);
}

void _AsyncFileWorker::slot_onWrite(const QString &path, const QByteArray &data, int tag)
{
    Q_EMIT sig_done(QByteArray(), _store(path, data, tag), e_Write, tag);
}

QString _AsyncFileWorker::asidePath(const QString &path, const QDateTime &when)
{
    return path + QStringLiteral(".unreadable-") + when.toString(QStringLiteral("yyyyMMdd-hhmmss"));
}

bool _AsyncFileWorker::_moveAside(const QString &path, const QString &aside)
{
    // With no file left at the path there is nothing to keep, so the write may go ahead.
    if (!QFileInfo::exists(path))
        return true;
    // Two failures within one second must not meet on one name.
    const QString base = aside.isEmpty() ? asidePath(path, QDateTime::currentDateTime()) : aside;
    QString target = base;
    // If both base and base-1 exist, the loop tries base, then base-1, and stops at base-2.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    // QFile::rename does not overwrite an existing target, so a name taken after the loop's check
    // makes this fail instead of losing that file.
    if (!QFile::rename(path, target)) {
        qWarning() << "_AsyncFileWorker::slot_onWrite cannot move the unreadable" << path << "aside to" << target
                   << "; nothing written";
        return false;
    }
    qWarning() << "_AsyncFileWorker::slot_onWrite moved the unreadable" << path << "aside to" << target;
    return true;
}

int _AsyncFileWorker::_store(const QString &path, const QByteArray &data, int tag)
{
    if (!ensureFolder(QFileInfo(path).absolutePath())) {
        qWarning() << "_AsyncFileWorker::slot_onWrite cannot make the folder of" << path;
        return e_NotOpened;
    }
    if (_protected.contains(path)) {
        if (!_moveAside(path, _protected.value(path)))
            return e_NotOpened;
        // Dropped only after the move succeeded: a failed move leaves the path protected and the
        // next write tries again. From here on the path holds the worker's own output, which later
        // writes replace as usual.
        _protected.remove(path);
    }

    // An export is the plain document up to its first zero byte; the database is scrambled.
    QByteArray bytes;
    if (tag == e_ExportFile) {
        // For the bytes "abc", a zero and "def", end is 3 and "abc" is written. Without a zero
        // byte indexOf gives -1 and the whole data is kept.
        const qsizetype end = data.indexOf('\0');
        bytes = end < 0 ? data : data.left(end);
    } else {
        bytes = SimpleEnc::Encrypt(data);
        // An empty result for a document that has bytes counts as a failure; going on would
        // replace the database with an empty file.
        if (bytes.isEmpty() && !data.isEmpty()) {
            qWarning() << "_AsyncFileWorker::slot_onWrite cannot scramble" << data.size() << "bytes for" << path;
            return e_NotOpened;
        }
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "_AsyncFileWorker::slot_onWrite Open the file for writing failed" << path << file.errorString();
        return e_NotOpened;
    }
    // Set before the first byte goes in, so the contents are limited to the owner whatever modes
    // the replaced file had.
    file.setPermissions(OwnerFile);
    // A short write skips commit, because the second test runs only when the first finds the full
    // size. The target is replaced by commit alone.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "_AsyncFileWorker::slot_onWrite writing failed, the old file stays" << path << file.errorString();
        file.cancelWriting();
        return e_NotOpened;
    }
    return e_Done;
}

_AsyncFileAgent::_AsyncFileAgent()
{
    _thread.setObjectName(QStringLiteral("AsyncFileWorker"));
    // A QObject can change threads only without a parent, which holds for this member. From here
    // on queued calls to it run on _thread.
    _worker.moveToThread(&_thread);
    // Both completions travel through this thread's one event queue, so they keep the order of
    // the requests.
    connect(&_worker, &_AsyncFileWorker::sig_done, this, &_AsyncFileAgent::slot_onDone, Qt::QueuedConnection);
    connect(&_worker, &_AsyncFileWorker::sig_databaseRead, this, &_AsyncFileAgent::slot_onDatabaseRead,
        Qt::QueuedConnection);
    // Requests sent before the thread runs wait in its queue, so nothing waits for the start.
    _thread.start(QThread::InheritPriority);
}

_AsyncFileAgent::~_AsyncFileAgent()
{
    // The stop travels behind every request already sent, so those are served first.
    QThread *thread = &_thread;
    QMetaObject::invokeMethod(&_worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    // Both the thread and the worker are members, so the thread must have ended before they are
    // destroyed; a QThread destroyed while running aborts the program.
    _thread.wait();
}

void _AsyncFileAgent::read(const QString &path, int tag)
{
    // The lambda captures the worker and copies of the arguments, not the agent, so a request
    // still waiting does not depend on the caller's variables.
    _AsyncFileWorker *worker = &_worker;
    QMetaObject::invokeMethod(worker, [worker, path, tag] { worker->slot_onRead(path, tag); }, Qt::QueuedConnection);
}

void _AsyncFileAgent::readDatabase(const QString &path, const _DatabaseDocument::Reading &reading)
{
    _AsyncFileWorker *worker = &_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path, reading] { worker->slot_onReadDatabase(path, reading); }, Qt::QueuedConnection);
}

void _AsyncFileAgent::write(const QString &path, const QByteArray &data, int tag)
{
    // Capturing data by value shares the buffer without copying it; a caller that changes its own
    // array afterwards detaches it, and the bytes to be written stay as they were.
    _AsyncFileWorker *worker = &_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path, data, tag] { worker->slot_onWrite(path, data, tag); }, Qt::QueuedConnection);
}

void _AsyncFileAgent::protectFile(const QString &path, const QString &aside)
{
    _AsyncFileWorker *worker = &_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path, aside] { worker->protectFile(path, aside); }, Qt::QueuedConnection);
}

void _AsyncFileAgent::releaseFile(const QString &path)
{
    _AsyncFileWorker *worker = &_worker;
    QMetaObject::invokeMethod(worker, [worker, path] { worker->releaseFile(path); }, Qt::QueuedConnection);
}

void _AsyncFileAgent::slot_onDone(const QByteArray &data, int status, int operation, int tag)
{
    // Each function is tested on its own, so an owner may set just one of the two; a completion
    // without a function is dropped.
    if (_callback.function)
        _callback.function(_callback.context, data, status, operation, tag);
}

void _AsyncFileAgent::slot_onDatabaseRead(const _DatabaseDocument &document, int status)
{
    if (_callback.databaseRead)
        _callback.databaseRead(_callback.context, document, status);
}
