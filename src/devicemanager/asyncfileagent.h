#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QHash>
#include <QString>
#include <QThread>

#include "devicemanager/databasedocument.h"

// Reads and writes the device database and export files on a thread of its own, one request at
// a time in the order sent, so that the GUI thread never waits for the disk. Every write goes
// through a temporary file that replaces the target only once it is complete (mode 0600; a
// folder it has to create gets 0700), and a database write scrambles its document first. A
// protected file (one that did not read as a database) is moved aside by the next write to its
// path, to the name given when it was protected ("<name>.unreadable-<yyyyMMdd-hhmmss>", with
// "-<n>" added when that is taken); when that fails nothing is written, so no write ever
// replaces it. A database read (slot_onReadDatabase) also reads the document on this thread and
// hands back its values instead of the bytes, so a large database costs the GUI thread no
// parse. Lives on the worker thread; it touches no state of its requesters.
class _AsyncFileWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_AsyncFileWorker)

public:
    enum Status {
        e_Done = 0,
        e_NotOpened = 3,
    };
    enum Operation {
        e_Read = 0,
        e_Write = 1,
    };
    // The tag is the requester's; the worker knows one: an export file is written as plain text.
    enum Tag {
        e_DatabaseFile = 0,
        e_ExportFile = 2,
    };

    _AsyncFileWorker() = default;
    ~_AsyncFileWorker() override = default;

    void protectFile(const QString &path, const QString &aside) { _protected.insert(path, aside); }
    void releaseFile(const QString &path) { _protected.remove(path); }
    static QString asidePath(const QString &path, const QDateTime &when);

Q_SIGNALS:
    void sig_done(const QByteArray &data, int status, int operation, int tag);
    // status e_Done when the file was read, whether or not the document is a database.
    void sig_databaseRead(const _DatabaseDocument &document, int status);

public Q_SLOTS:
    void slot_onRead(const QString &path, int tag);
    void slot_onReadDatabase(const QString &path, const _DatabaseDocument::Reading &reading);
    void slot_onWrite(const QString &path, const QByteArray &data, int tag);

private:
    bool _load(const QString &path, QByteArray *content);
    int _store(const QString &path, const QByteArray &data, int tag);
    bool _moveAside(const QString &path, const QString &aside);

    // Protected path to the name it is moved to.
    QHash<QString, QString> _protected;
};

// The GUI-thread side of the worker: it owns the thread and the worker, sends requests as queued
// calls and hands each completion to its callback on the GUI thread, in the order the requests
// were sent. Destroying it serves the requests already sent (a save asked for just before exit
// is still written), then stops the thread; completions that arrive after that are dropped.
class _AsyncFileAgent final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_AsyncFileAgent)

public:
    struct CompletionCallback
    {
        void (*function)(void *context, const QByteArray &data, int status, int operation, int tag) = nullptr;
        // Where a database read completes; its status as for a read.
        void (*databaseRead)(void *context, const _DatabaseDocument &document, int status) = nullptr;
        void *context = nullptr;
    };

    _AsyncFileAgent();
    ~_AsyncFileAgent() override;

    void setCompletionCallback(const CompletionCallback &callback) { _callback = callback; }
    void read(const QString &path, int tag);
    void readDatabase(const QString &path, const _DatabaseDocument::Reading &reading);
    void write(const QString &path, const QByteArray &data, int tag);
    // Queued like the requests, so they take effect between the requests sent before and after.
    // aside is the name the file is moved to (asidePath of the time it was found unreadable).
    void protectFile(const QString &path, const QString &aside);
    void releaseFile(const QString &path);
    _AsyncFileWorker *worker() { return &_worker; }

public Q_SLOTS:
    void slot_onDone(const QByteArray &data, int status, int operation, int tag);
    void slot_onDatabaseRead(const _DatabaseDocument &document, int status);

private:
    QThread _thread;
    _AsyncFileWorker _worker;
    CompletionCallback _callback;
};
