#include "services/cupgradecontroller.h"

#include "core/languages.h"
#include "core/mysetting.h"
#include "devicemanager/xmldevicemanager.h"
#include "platform/desktopopener.h"
#include "platform/environment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// Failures of our own, beside the network library's error codes.
constexpr int NoBaseAddress = 296;  // the configured base address is no https address
constexpr int OverBound = 298;      // the reply grew beyond its bound
constexpr int BadDigestReply = 299; // the digest reply's first part is no 32-character text

constexpr int DigestLength = 32;
// Beside a quarter of the announced size, what an installer may exceed it by.
constexpr qint64 SizeMargin = 64 * 1024;

const char *const DefaultFileName = "download";

// The text of a reply body: up to its first NUL, as UTF-8.
QString replyText(const QByteArray &body)
{
    const qsizetype nul = body.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? body : body.left(nul));
}

QString platformValue(int platform)
{
    switch (platform) {
    case 1:
        return QStringLiteral("WIN");
    case 2:
        return QStringLiteral("MAC_SIGN");
    default:
        return QString();
    }
}

// The value of one parameter of a header such as Content-Disposition: a quoted string with its
// escapes undone, or a token; name matched without regard to case.
std::optional<QByteArray> headerParameter(const QByteArray &header, const QByteArray &name)
{
    qsizetype pos = header.indexOf(';');
    while (pos >= 0 && pos < header.size()) {
        ++pos;
        while (pos < header.size() && (header[pos] == ' ' || header[pos] == '\t'))
            ++pos;
        const qsizetype equals = header.indexOf('=', pos);
        if (equals < 0)
            return std::nullopt;
        const QByteArray key = header.mid(pos, equals - pos).trimmed();
        pos = equals + 1;
        QByteArray value;
        if (pos < header.size() && header[pos] == '"') {
            ++pos;
            while (pos < header.size() && header[pos] != '"') {
                if (header[pos] == '\\' && pos + 1 < header.size())
                    ++pos;
                value += header[pos++];
            }
            pos = header.indexOf(';', pos);
        } else {
            const qsizetype end = header.indexOf(';', pos);
            value = header.mid(pos, end < 0 ? -1 : end - pos).trimmed();
            pos = end;
        }
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// The name of an RFC 6266 Content-Disposition: filename* (UTF-8'' with percent escapes) before
// filename; empty when it names none.
QString dispositionFileName(const QByteArray &header)
{
    if (const auto extended = headerParameter(header, "filename*")) {
        const qsizetype quote = extended->indexOf("''");
        if (quote > 0 && extended->left(quote).compare("UTF-8", Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(extended->mid(quote + 2)));
    }
    if (const auto plain = headerParameter(header, "filename"))
        return QString::fromUtf8(*plain);
    return QString();
}

// MD5 of a file as lower-case hex; empty when it cannot be read.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

// The system's trusted certificates, read once: naming CAs of our own replaces the system's
// unless they are named too.
const QList<QSslCertificate> &systemCertificates()
{
    static const QList<QSslCertificate> certificates = QSslConfiguration::systemCaCertificates();
    return certificates;
}

bool openWithPlatform(const QString &absolutePath, void *)
{
    return Platform::openWithDesktop(absolutePath);
}

} // namespace

const CUpgradeController::ServerKey CUpgradeController::ServerKeys[8] = {
    {"UpgradeServerUrl", "https://update.zelodesk.invalid"},
    {"UpgradeServerIp", "https://update-ip.zelodesk.invalid"},
    {"UpgradeServerStagingUrl", "https://update-staging.zelodesk.invalid"},
    {"UpgradeServerStagingIp", "https://update-staging-ip.zelodesk.invalid"},
    {"UpgradeServerCnUrl", "https://update.zelodesk-cn.invalid"},
    {"UpgradeServerCnIp", "https://update-ip.zelodesk-cn.invalid"},
    {"UpgradeServerCnStagingUrl", "https://update-staging.zelodesk-cn.invalid"},
    {"UpgradeServerCnStagingIp", "https://update-staging-ip.zelodesk-cn.invalid"},
};

CUpgradeController::CUpgradeController()
    : CUpgradeController(Options())
{
}

CUpgradeController::CUpgradeController(const Options &options)
    : _options(options)
{
}

CUpgradeController::~CUpgradeController() = default;

int CUpgradeController::initUpgradeCheck(const QString &version, int platform, bool staging)
{
    if (_busy)
        return -1;
    _Config config;
    MySetting *settings = MySetting::getInstance();
    for (int i = 0; i < 8; ++i)
        config.bases[i] = settings->get(QLatin1String(ServerKeys[i].key), QLatin1String(ServerKeys[i].defaultValue)).trimmed();
    config.caFile = settings->get(QLatin1String(CaFileKey), QString()).trimmed();
    config.china = Languages::getInstance()->currentLanguage() == QLatin1String("zh_cn");

    QMutexLocker locker(&_lock);
    _version = version;
    _platform = platform;
    _staging = staging;
    _config = config;
    _expectedMd5.clear();
    _fileName.clear();
    _data.clear();
    _versionInfo.reset();
    return 0;
}

std::optional<CUpgradeController::VersionInfo> CUpgradeController::versionInfo() const
{
    QMutexLocker locker(&_lock);
    if (!_versionInfo)
        return std::nullopt;
    return *_versionInfo;
}

QString CUpgradeController::fileNameFor(const QByteArray &contentDisposition, const QString &fallback)
{
    QString name = contentDisposition.trimmed().isEmpty() ? QString() : dispositionFileName(contentDisposition);
    if (name.isEmpty())
        name = fallback;
    // Only the last component: a name with separators must not leave the public folder.
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    const bool control = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // The program keeps its settings and its device database in the same folder.
    const bool ownFile = name.compare(QLatin1String("ZDK_PUBLIC.ini"), Qt::CaseInsensitive) == 0
                         || name.compare(XmlDeviceManager::databaseFileName(), Qt::CaseInsensitive) == 0;
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || control || ownFile)
        return QLatin1String(DefaultFileName);
    return name;
}

QString CUpgradeController::serverUrl() const
{
    QMutexLocker locker(&_lock);
    return _config.bases[(_config.china ? 4 : 0) + (_staging ? 2 : 0) + (_addressForm != 0 ? 1 : 0)];
}

QString CUpgradeController::downloadFilePath(const QString &fileName) const
{
    return Platform::publicFolder() + QLatin1Char('/') + (fileName.isEmpty() ? QLatin1String(DefaultFileName) : fileName);
}

void CUpgradeController::startGetUpgradeInfo()
{
    if (_busy.exchange(true))
        return;
    QTimer::singleShot(0, this, &CUpgradeController::doGetVersionInfo);
}

void CUpgradeController::startToDownloadUpgrade()
{
    {
        QMutexLocker locker(&_lock);
        if (_busy || !_versionInfo)
            return;
        _busy = true;
        _fileName.clear();
        _data.clear();
    }
    QTimer::singleShot(0, this, &CUpgradeController::doDownloadUpgrade);
}

void CUpgradeController::startToInstall()
{
    QString fileName;
    {
        QMutexLocker locker(&_lock);
        fileName = _fileName;
    }
    if (_busy)
        return;
    if (fileName.isEmpty() || !QFileInfo(downloadFilePath(fileName)).isFile()) {
        // Continue was pressed, so the user waits for the installer: say that there is none.
        qWarning() << "CUpgradeController::startToInstall no installer to open";
        Q_EMIT updateState(e_DownloadFailed);
        return;
    }
    QTimer::singleShot(0, this, &CUpgradeController::doInstall);
}

void CUpgradeController::abortDownload()
{
    if (_currentReply && _currentReply->isRunning()) {
        qDebug() << "CUpgradeController::abortDownload";
        _currentReply->abort();
    }
}

bool CUpgradeController::saveToFile(const QString &path, const QByteArray &data)
{
    // Written aside and renamed over the old file only when complete, so a failed write leaves
    // an earlier file of that name as it was and never a partial installer.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "CUpgradeController::saveToFile Can't open file path:" << path << file.errorString();
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        qWarning() << "CUpgradeController::saveToFile write failed:" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void CUpgradeController::networkError(QNetworkReply::NetworkError code)
{
    qDebug() << "CUpgradeController::networkError network error code:" << int(code);
}

void CUpgradeController::sslErrors(const QList<QSslError> &errors)
{
    // Never ignored: a certificate the system does not trust ends the request.
    for (const QSslError &error : errors)
        qWarning() << "CUpgradeController::sslErrors" << error.errorString();
}

CUpgradeController::_Reply CUpgradeController::_blockingGet(const char *label, const QString &url, qint64 limit, bool file)
{
    qDebug().noquote() << label << ": " << url;
    _Reply result;
    QString caFile;
    {
        QMutexLocker locker(&_lock);
        caFile = _config.caFile;
    }
    const QUrl target(url, QUrl::StrictMode);
    if (!target.isValid() || target.scheme() != QLatin1String("https") || target.host().isEmpty()) {
        qWarning().noquote() << label << " failure: not an https address";
        result.code = NoBaseAddress;
        return result;
    }

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (extra.isEmpty())
            qWarning().noquote() << label << " no certificate in the CA file" << caFile;
        else
            tls.setCaCertificates(systemCertificates() + extra);
    }
    QNetworkRequest request(target);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(_options.transferTimeoutMs);

    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply *reply = manager.get(request);
    bool overBound = false;
    const auto bound = [&](qint64 size) {
        if (size > limit && !overBound) {
            overBound = true;
            qWarning().noquote() << label << " reply over its bound of" << limit << "bytes";
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::errorOccurred, this, &CUpgradeController::networkError);
    connect(reply, &QNetworkReply::sslErrors, this, &CUpgradeController::sslErrors);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bound(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (overBound)
            return;
        result.body += reply->readAll();
        bound(result.body.size());
    });
    if (file) {
        _currentReply = reply;
        connect(reply, &QNetworkReply::downloadProgress, this, &CUpgradeController::updateProgress);
    }

    if (!reply->isFinished())
        loop.exec();
    // The thread's loops all end when the front goes away; the transfer ends with them.
    if (!reply->isFinished())
        reply->abort();
    if (!overBound && reply->isOpen())
        result.body += reply->readAll();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.code = int(reply->error());
    if (overBound)
        result.code = OverBound;
    else if (result.code == QNetworkReply::NoError && (status < 200 || status > 299))
        result.code = QNetworkReply::UnknownContentError;
    if (result.code != 0) {
        qWarning().noquote() << label << " failure:" << reply->errorString() << result.code;
        result.body.clear();
    } else {
        qDebug().noquote() << label << (file ? " success" : " OK!");
        result.contentDisposition = reply->rawHeader("Content-Disposition");
    }
    if (file)
        _currentReply = nullptr;
    qDebug().noquote() << label << ": leave";
    reply->disconnect();
    delete reply;
    return result;
}

void CUpgradeController::doGetVersionInfo()
{
    for (;;) {
        QString version;
        int platform = 0;
        {
            QMutexLocker locker(&_lock);
            version = _version;
            platform = _platform;
        }
        const QString url = serverUrl() + QStringLiteral("/api/application/update/14/")
                            + QStringLiteral("%1?param=%2").arg(version, platformValue(platform));
        const _Reply reply = _blockingGet("CUpgradeController::blockGetVersionIDWithSpecificURL", url,
                                          _options.replyLimit, false);
        if (reply.code == 0) {
            _saveVersionInfo(replyText(reply.body));
            qDebug() << "CUpgradeController Connected.";
            std::optional<VersionInfo> info = versionInfo();
            _busy = false;
            Q_EMIT updateState(info && info->Info_id != 0 ? e_NewVersion : e_NoNewVersion);
            return;
        }
        // The numeric form gets one try when the host name fails (a resolver that cannot see
        // the name); after that the next check starts again with the name.
        if (_addressForm == 0) {
            qDebug() << "CUpgradeController::doGetVersionInfo CN Try URL Error: " << reply.code;
            _addressForm = 1;
            continue;
        }
        qDebug() << "CUpgradeController::doGetVersionInfo CN Try IP Error: " << reply.code;
        _addressForm = 0;
        _busy = false;
        Q_EMIT updateState(e_CheckFailed);
        return;
    }
}

void CUpgradeController::_saveVersionInfo(const QString &text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Through QVariant, so that a number sent as text still counts as its number.
    const QVariantMap map = document.toVariant().toMap();
    QMutexLocker locker(&_lock);
    if (!_versionInfo)
        _versionInfo = std::make_unique<VersionInfo>();
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        _versionInfo->Info_id = map.value(QStringLiteral("Info_id")).toInt();
        _versionInfo->Version = map.value(QStringLiteral("Version")).toString();
        _versionInfo->AppName = map.value(QStringLiteral("AppName")).toString();
        _versionInfo->AppSize = map.value(QStringLiteral("AppSize")).toInt();
    } else {
        qWarning() << "CUpgradeController::saveVersionInfo reply is no JSON object:" << error.errorString();
    }
    qDebug() << "CUpgradeController::saveVersionInfo Info_id:" << _versionInfo->Info_id;
    qDebug() << "CUpgradeController::saveVersionInfo Version:" << _versionInfo->Version;
    qDebug() << "CUpgradeController::saveVersionInfo AppName:" << _versionInfo->AppName;
    qDebug() << "CUpgradeController::saveVersionInfo AppSize:" << _versionInfo->AppSize;
}

void CUpgradeController::_finishDownload(int state)
{
    _busy = false;
    Q_EMIT updateState(state);
}

bool CUpgradeController::_digestMatches(const QByteArray &digestHex) const
{
    QMutexLocker locker(&_lock);
    return !digestHex.isEmpty() && _expectedMd5.contains(QString::fromLatin1(digestHex), Qt::CaseInsensitive);
}

void CUpgradeController::doDownloadUpgrade()
{
    const std::optional<VersionInfo> info = versionInfo();
    const QString id = QString::number(info ? info->Info_id : 0);

    _Reply md5 = _blockingGet("CUpgradeController::blockGetMD5Info", serverUrl() + QStringLiteral("/api/download/md5/") + id,
                              _options.replyLimit, false);
    if (md5.code == 0) {
        const QString text = replyText(md5.body);
        qDebug() << "CUpgradeController::blockGetMD5Info raw info" << text;
        const QString first = text.split(QLatin1Char(' '), Qt::KeepEmptyParts).value(0);
        if (first.size() == DigestLength) {
            QMutexLocker locker(&_lock);
            _expectedMd5 = first;
        } else {
            md5.code = BadDigestReply;
        }
    }
    if (md5.code != 0) {
        qWarning() << "CUpgradeController::doDownloadUpgrade digest request failed:" << md5.code;
        _finishDownload(e_DownloadFailed);
        return;
    }

    // The announced size is rounded or stale as often as not: the digest is the check, the size
    // only bounds what a server may make this program hold.
    const qint64 limit = info && info->AppSize > 0
                             ? qMin(_options.fileLimit, qint64(info->AppSize) + info->AppSize / 4 + SizeMargin)
                             : _options.fileLimit;
    const _Reply file = _blockingGet("CUpgradeController::blockDoDownload", serverUrl() + QStringLiteral("/api/download/file/") + id,
                                     limit, true);
    if (file.code != 0) {
        _finishDownload(e_DownloadFailed);
        return;
    }
    const QString fileName = fileNameFor(file.contentDisposition, info ? info->AppName : QString());
    const QByteArray digest = QCryptographicHash::hash(file.body, QCryptographicHash::Md5).toHex();
    {
        QMutexLocker locker(&_lock);
        _data = file.body;
        qDebug() << "CUpgradeController::doDownloadUpgrade real file MD5" << digest;
        qDebug() << "CUpgradeController::doDownloadUpgrade server file MD5" << _expectedMd5;
    }
    if (!_digestMatches(digest)) {
        qWarning() << "CUpgradeController::doDownloadUpgrade MD5 mismatch";
        _finishDownload(e_DownloadFailed);
        return;
    }
    qDebug() << "CUpgradeController::doDownloadUpgrade MD5 check success";
    if (!saveToFile(downloadFilePath(fileName), file.body)) {
        _finishDownload(e_SaveFailed);
        return;
    }
    // Only a saved, verified installer can be installed; a file of that name from before is not.
    {
        QMutexLocker locker(&_lock);
        _fileName = fileName;
    }
    _finishDownload(e_Downloaded);
}

void CUpgradeController::doInstall()
{
    QString fileName;
    {
        QMutexLocker locker(&_lock);
        fileName = _fileName;
    }
    const QString path = QFileInfo(downloadFilePath(fileName)).absoluteFilePath();
    qDebug() << "CUpgradeController::doInstall download path:" << Platform::publicFolder() << "file:" << fileName;
    // The saved file may have been swapped since the download; only the verified one is opened.
    if (!_digestMatches(fileDigest(path))) {
        qWarning() << "CUpgradeController::doInstall saved installer no longer matches its digest; removed";
        QFile::remove(path);
        Q_EMIT updateState(e_DownloadFailed);
        return;
    }
    const Opener opener = _options.opener.function ? _options.opener : Opener {&openWithPlatform, nullptr};
    qDebug() << "CUpgradeController::doInstall start installer with the desktop's default action";
    if (opener.function(path, opener.context)) {
        Q_EMIT closeMainApp(0);
        return;
    }

    // The desktop could not open it (an installer of another system, or no handler): a copy on
    // the Desktop for the user to run, or the saved file itself when the copy fails.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString copy = desktop + QLatin1Char('/') + fileName;
    bool copied = false;
    if (QFileInfo::exists(copy))
        copied = _digestMatches(fileDigest(copy)); // an earlier copy stays; it serves if it is this one
    else
        copied = QDir().mkpath(desktop) && QFile::copy(path, copy);
    if (!copied)
        qWarning() << "CUpgradeController::doInstall desktop copy failed:" << copy;
    const QString shown = copied ? copy : path;
    Q_EMIT msgManualInstall(tr("You need to be an administrator of this computer to upgrade ZeloDesk software.")
                            + QLatin1Char(' ') + QDir::toNativeSeparators(shown));
    Q_EMIT closeMainApp(500);
}
