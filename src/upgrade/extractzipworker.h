#pragma once

#include "upgrade/localupgradepackagehandler.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class QuaZip;

namespace __LocalUpgradeHandler {

class MyQuaZipFile;

// Unpacks one package per request on the agent's thread and reports through sig_progress only:
// a begin record, entry records (at most one per MiB written, plus one at each entry's end) and
// exactly one final record with the result. It lets its thread's events run at every record, so
// a cancel is seen within one buffer's worth of data; a cancel stays set until the request ends.
class _ExtractZipWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ExtractZipWorker)

public:
    _ExtractZipWorker() = default;

    // Records within an entry are sent at most this many bytes apart.
    static constexpr qint64 ProgressThreshold = 1048576;
    static constexpr int BufferSize = 8192;
    // A real package holds a few dozen entries; more than this is not a package.
    static constexpr int MaxEntries = 4096;

    // Set from the agent's queue, ahead of the request that uses it.
    void setFreeSpaceProvider(LocalUpgradePackageHandler::FreeSpaceProvider fn, void *context)
    {
        _freeSpace = fn;
        _freeSpaceContext = context;
    }

Q_SIGNALS:
    void sig_progress(QVariantList data);
    // The folder a whole package ended up in, when it is not the one requested.
    void sig_target(QString folder);

public Q_SLOTS:
    void slot_onExtractZipRequest(QString filename, QString extract_to, QString password,
                                  QString specific_target);
    void slot_onCancelRequest();

private:
    struct Sizes
    {
        int count = 0;
        qint64 sum = 0;
        qint64 toUnpack = 0;
    };

    int _unzipFile(const QString &filename, const QString &extract_to, const QString &password,
                   const QString &specific_target, char *buffer);
    int _scan(QuaZip &zip, const QString &specific_target, Sizes &sizes);
    int _checkFreeSpace(const QString &folder, qint64 sum);
    int _chooseFolder(QuaZip &zip, const QByteArray &password, QString &folder);
    int _writeEntries(QuaZip &zip, const QByteArray &password, const QString &folder,
                      const QString &specific_target, const Sizes &sizes, char *buffer);
    int _writeEntry(MyQuaZipFile &entry, const QString &path, int index, const QString &name,
                    qint64 size, const Sizes &sizes, char *buffer);
    // Sends a record unless the throttle holds it back, runs the thread's pending events and
    // tells whether a cancel has arrived.
    bool _emitProgress(int count, qint64 toUnpack, qint64 sum, int index, const QString &name,
                       qint64 size, qint64 done, int result, bool final);

    QString _targetFolder;
    bool _busy = false;
    bool _cancel = false;
    int _lastIndex = -1;
    qint64 _lastBytes = 0;
    LocalUpgradePackageHandler::FreeSpaceProvider _freeSpace = nullptr;
    void *_freeSpaceContext = nullptr;
};

} // namespace __LocalUpgradeHandler
