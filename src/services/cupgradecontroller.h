#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

// The engine of the program's self-update, living in a worker thread of its own: it asks the
// update server whether a newer version exists (the server decides; the running version is only
// sent), downloads the installer and its MD5 digest, saves the installer in the public folder
// once the digest matched, and opens it. Results leave as queued signals: a state code at the end
// of each operation (10-15), download progress, a text for the user and a request to close the
// program. The front calls initUpgradeCheck and versionInfo directly from the GUI thread; every
// other slot runs in the worker thread. Server certificates are always verified, against the
// system's CAs plus the CA file of the settings; every request ends after a time without data,
// and every reply body is bounded.
class CUpgradeController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUpgradeController)

public:
    // The update server's answer to the version query.
    struct VersionInfo
    {
        qint32 Info_id = 0;
        QString Version;
        QString AppName;
        qint32 AppSize = 0;
    };

    enum State {
        e_NoNewVersion = 10,
        e_NewVersion = 11,
        e_CheckFailed = 12,
        e_Downloaded = 13,
        e_SaveFailed = 14,
        e_DownloadFailed = 15,
    };

    // Opens the saved installer by its absolute path with the desktop's default action; true when
    // it was opened. Runs in the worker thread.
    struct Opener
    {
        bool (*function)(const QString &absolutePath, void *context) = nullptr;
        void *context = nullptr;
    };

    struct Options
    {
        // A request ends with an error after this long without data.
        int transferTimeoutMs = 30000;
        // Bound of the version and digest replies.
        qint64 replyLimit = 64 * 1024;
        // Bound of the installer: when the server gives a size, that size with a margin, never
        // more than this.
        qint64 fileLimit = qint64(1) << 30;
        // Null opens through the platform's desktop opener.
        Opener opener;
    };

    // The settings of the eight base addresses ("https://host" or "https://host:port", no path),
    // by region, address form and environment; their defaults are placeholders that resolve
    // nowhere, so nothing is asked until the real servers are configured.
    struct ServerKey
    {
        const char *key;
        const char *defaultValue;
    };
    // Index: region (0 international, 1 "zh_cn") * 4 + staging * 2 + address form.
    static const ServerKey ServerKeys[8];
    // An extra PEM file of CA certificates the update server is verified against besides the
    // system's; empty for none.
    static constexpr const char *CaFileKey = "UpgradeServerCaFile";

    CUpgradeController();
    explicit CUpgradeController(const Options &options);
    ~CUpgradeController() override;

    // Prepares a check (GUI thread): −1 while busy, else stores the version text, the platform
    // (1 "WIN", 2 "MAC_SIGN"), the staging flag and the server settings, forgets the last reply,
    // digest, file name and data, and returns 0. The address form stays as it is.
    int initUpgradeCheck(const QString &version, int platform, bool staging);
    // A copy of the last version reply, none before one was read.
    std::optional<VersionInfo> versionInfo() const;
    bool isBusy() const { return _busy; }

    // The file name to save a download under: the name of a Content-Disposition value (the
    // standard attachment form, filename* or filename), else fallback; only its last path
    // component is kept, and an empty result, "." or "..", control characters or a name of the
    // program's own files give "download".
    static QString fileNameFor(const QByteArray &contentDisposition, const QString &fallback);

Q_SIGNALS:
    void updateProgress(qint64 received, qint64 total);
    void updateState(int state);
    void msgManualInstall(const QString &text);
    void closeMainApp(int delayMs = 0);

public Q_SLOTS:
    void startGetUpgradeInfo();
    void startToDownloadUpgrade();
    void startToInstall();
    void abortDownload();
    bool saveToFile(const QString &path, const QByteArray &data);
    void networkError(QNetworkReply::NetworkError code);
    void sslErrors(const QList<QSslError> &errors);
    void doGetVersionInfo();
    void doDownloadUpgrade();
    void doInstall();

private:
    struct _Reply
    {
        int code = 0; // QNetworkReply::NetworkError, or one of ours
        QByteArray body;
        QByteArray contentDisposition;
    };

    // The configuration a check was started with, read on the GUI thread.
    struct _Config
    {
        QString bases[8];
        QString caFile;
        bool china = false;
    };

    QString serverUrl() const;
    QString downloadFilePath(const QString &fileName) const;
    _Reply _blockingGet(const char *label, const QString &url, qint64 limit, bool file);
    void _saveVersionInfo(const QString &text);
    void _finishDownload(int state);
    bool _digestMatches(const QByteArray &digestHex) const;

    const Options _options;

    QPointer<QNetworkReply> _currentReply;
    QString _expectedMd5;
    bool _staging = false;
    int _addressForm = 0;
    QString _version;
    int _platform = 0;
    QString _fileName;
    QByteArray _data;
    std::atomic<bool> _busy = false;
    std::unique_ptr<VersionInfo> _versionInfo;
    _Config _config;
    // Guards what the GUI thread's two direct calls share with the worker thread.
    mutable QMutex _lock;
};
