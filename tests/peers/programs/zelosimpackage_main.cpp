// zelo-simpackage: writes an upgrade package (.zpkg) that the simulated devices take, so that an
// on-premises update can be tried against `./zelo fleet` without a package from a device maker.
// It holds a release for the given model from 10.0 (what a simulated device runs) to 11.0.

#include "peers/localupgrade/upgradepackagefiles.h"
#include "upgrade/localupgradepackagehandler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace {

bool addEntry(QuaZip &zip, const QString &name, const QByteArray &data, const QByteArray &passPhrase)
{
    QuaZipFile file(&zip);
    // Traditional zip encryption needs the CRC before the data.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), passPhrase.constData(), crc, Z_DEFLATED, Z_BEST_SPEED))
        return false;
    file.write(data);
    file.close();
    return file.getZipError() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelo-simpackage"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes an upgrade package for simulated devices: on the firmware page choose On-Premises "
                       "Update and Browse for it."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The package to write, e.g. sim.zpkg."));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("The model the package is for; the simulated devices' model by default."),
                                   QStringLiteral("name"), QStringLiteral("ZeloBeam-ZB-B8"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The size of its larger image, in KiB."),
                                  QStringLiteral("KiB"), QStringLiteral("2048"));
    const QCommandLineOption passPhrase(
        QStringLiteral("pass-phrase"),
        QStringLiteral("The pass phrase its entries are encrypted with; ZeloDesk's default (setting %1) when not "
                       "given.")
            .arg(QLatin1String(LocalUpgradePackageHandler::PassPhraseKey)),
        QStringLiteral("text"));
    parser.addOptions({model, size, passPhrase});
    parser.process(app);

    QTextStream err(stderr);
    const QStringList files = parser.positionalArguments();
    bool sizeOk = false;
    const qint64 kib = parser.value(size).toLongLong(&sizeOk);
    if (files.size() != 1 || !sizeOk || kib < 1 || kib > 1024 * 1024) {
        err << "zelo-simpackage: name one file to write, and a --size from 1 to 1048576 KiB\n";
        return 2;
    }
    // Random bytes, so that the image does not shrink to nothing in the package.
    QByteArray image(kib * 1024, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(image.data()), image.size() / 4);
    const QByteArray phrase = parser.isSet(passPhrase) ? parser.value(passPhrase).toUtf8()
                                                       : QByteArray(LocalUpgradePackageHandler::DefaultPassPhrase);

    const QString path = QFileInfo(files.first()).absoluteFilePath();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        err << "zelo-simpackage: cannot write " << path << '\n';
        return 1;
    }
    QuaZip zip(&out);
    // The save file commits the package only when it is whole; the archive must leave it open.
    zip.setAutoClose(false);
    bool ok = zip.open(QuaZip::mdCreate);
    for (const auto &[name, bytes] : UpgradePackageFiles::release11(parser.value(model), image)) {
        if (ok)
            ok = addEntry(zip, name, bytes, phrase);
    }
    zip.close();
    if (!ok || zip.getZipError() != 0 || !out.commit()) {
        err << "zelo-simpackage: cannot write " << path << '\n';
        return 1;
    }
    QTextStream(stdout) << "zelo-simpackage: " << path << " for " << parser.value(model) << ", 10.0 to 11.0\n";
    return 0;
}
