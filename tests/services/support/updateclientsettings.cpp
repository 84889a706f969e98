/*
 * Redirects the update client's settings to test servers and empties the folders where installers
 * land, so that a test starts from a known state.
 */
#include "support/updateclientsettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/mysetting.h"
#include "platform/environment.h"
#include "services/cupgradecontroller.h"

void pointUpdateClientAt(const QString &nameBase, const QString &numericBase, const QList<QByteArray> &trusted)
{
    MySetting *settings = MySetting::getInstance();
    // Even entries of ServerKeys take the host-name address, odd ones the numeric: key 0 gets
    // nameBase, key 1 numericBase.
    for (int i = 0; i < 8; ++i)
        settings->set(QLatin1String(CUpgradeController::ServerKeys[i].key), i % 2 == 0 ? nameBase : numericBase);
    const QString caFile = QDir::current().filePath(QStringLiteral("update-ca.pem"));
    QFile file(caFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (const QByteArray &certificate : trusted)
            file.write(certificate);
    }
    // The certificates may still be buffered until file closes on return, so start a check only
    // after this call.
    settings->set(QLatin1String(CUpgradeController::CaFileKey), caFile);
}

void clearInstallerFolders()
{
    for (const QString &folder : {Platform::publicFolder(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)}) {
        const QDir dir(folder);
        for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            // QFile::remove cannot delete a folder, which a test may have put at an installer's
            // path.
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
}
