#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace __LocalUpgradeHandler {
class _ExtractZipAgent;
}

// Unpacks upgrade packages (.zpkg) on one worker thread into the package store under ZeloDepot's
// data folder: either only a package's "info.xml" into tmpInfo/, to show the package before it is
// accepted, or the whole package into a folder of its own under tmp/, from which ZeloDepot uploads
// it. One instance for the program, used on the GUI thread; results come back through the three
// callbacks. Every request ends in exactly one finished or package-info callback; a package that
// fails leaves the store as it was.
class LocalUpgradePackageHandler final
{
    Q_DISABLE_COPY_MOVE(LocalUpgradePackageHandler)

public:
    class PackageInfo
    {
    public:
        QString package_id;
        QString package_name;
        QString series;
        QString model;
        QString sw_edition;
        QString bsp_version_from;
        QString bsp_version_to;
        QString sw_version;
        qint64 package_size = 0;
        qint64 extracted_size = 0;
    };

    // info is null unless result is 0.
    using PackageInfoCallback = void (*)(void *context, int result, const PackageInfo *info);
    using ProgressCallback = void (*)(void *context, int entryCount, int entryIndex, qint64 entrySize,
                                      qint64 entryDone);
    using FinishedCallback = void (*)(void *context, int result);
    // Bytes available to this user on the filesystem that holds folder, or -1 when unknown. Runs
    // on the worker thread.
    using FreeSpaceProvider = qint64 (*)(void *context, const QString &folder);

    // Result codes of a request besides 0 and the zip reader's own (negative) codes.
    enum Result {
        NothingToUnpack = -554,
        CannotWrite = -555,
        NotEnoughSpace = -556,
        Cancelled = -557,
    };

    // Packages are made with this pass phrase; the setting lets a site with its own packages
    // change it.
    static constexpr const char *PassPhraseKey = "UpgradePackagePassPhrase";
    static constexpr const char *DefaultPassPhrase = "_Vexa*^~$*HarborPatchx_";
    static QString packagePassPhrase();

    static LocalUpgradePackageHandler *getInstance();

    // Starts the worker thread, which then runs until the application object goes away.
    void initAgent();

    void setPackageInfoCallback(PackageInfoCallback fn, void *context);
    void setProgressCallback(ProgressCallback fn, void *context);
    void setFinishedCallback(FinishedCallback fn, void *context);
    // Null restores the free space of the target's filesystem as the system reports it.
    void setFreeSpaceProvider(FreeSpaceProvider fn, void *context);

    // Unpacks only "info.xml" into an emptied tmpInfo/ and reads it; nothing happens without the
    // agent or while a request runs.
    void extractPackageInfo(const QString &packagePath, const QString &password);
    // Unpacks the whole package; an empty target means tmp/<package id of the last info read>, or
    // tmp/<package file name> when none was read. Nothing happens while a request runs.
    void extractPackage(const QString &packagePath, const QString &password, const QString &target);
    void cancelExtract();
    bool isExtracting() const;

    // The folder of the last request; after a whole-package extraction the folder that holds the
    // package, which differs from the requested one when that held another package.
    QString targetFolder() const { return _targetFolder; }
    PackageInfo packageInfo() const { return _packageInfo; }

    // Created (0700, with their parents) when absent; empty when they cannot be.
    static QString tmpFolderPath();
    static QString tmpInfoFolderPath();
    static bool _ensureFolder(const QString &base, const QString &sub);
    // Removes a package folder with everything in it; only folders inside the store are touched.
    static bool clearFolder(const QString &path);
    static bool _removeDir(const QString &path, bool removeSelf);
    static qint64 folderSize(const QString &path);
    // The package folders under tmp/, newest first; folders still being filled are left out.
    static QStringList listPackageFolders();
    // Whole MiB, whatever the name says.
    static qint64 getDiskFreeSpaceInGB(qint64 bytes);

    // The folder name a package id gets in the store: the id itself when it is a plain name,
    // otherwise a name derived from it that is.
    static QString packageFolderName(const QString &packageId);
    // True when path lies strictly inside tmp/ (or inside or at tmpInfo/ with allowInfoRoot) and
    // no symbolic link stands between the store and it.
    static bool isInsideStore(const QString &path, bool allowInfoRoot = false);
    // Suffix of the folder a whole package is unpacked into before it gets its real name.
    static constexpr const char *PartSuffix = ".part";

private:
    LocalUpgradePackageHandler() = default;

    static void _destroyAgent();
    static void _onBegin(void *context, int entryCount, qint64 toUnpack, qint64 extractedSize);
    static void _onProgress(void *context, int entryCount, int entryIndex, qint64 entrySize, qint64 entryDone);
    static void _onTarget(void *context, const QString &folder);
    static void _onEnd(void *context, int result);
    void _end(int result);

    __LocalUpgradeHandler::_ExtractZipAgent *_agent = nullptr;
    PackageInfoCallback _packageInfoCallback = nullptr;
    void *_packageInfoContext = nullptr;
    ProgressCallback _progressCallback = nullptr;
    void *_progressContext = nullptr;
    FinishedCallback _finishedCallback = nullptr;
    void *_finishedContext = nullptr;
    FreeSpaceProvider _freeSpaceProvider = nullptr;
    void *_freeSpaceContext = nullptr;
    QString _packagePath;
    QString _targetFolder;
    PackageInfo _packageInfo;
    bool _infoMode = false;
    qint64 _extractedSize = 0;
};
