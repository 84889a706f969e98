#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringView>

// Where a test finds its data files and the programs built beside it. The paths are found at run
// time, not compiled in: an object that named its checkout's folder would differ between two
// checkouts, and ccache could never give one checkout's objects to another.
//
// The build tree holds "zelo-source-root" (written by CMake), which names the source folder; a
// test program's folder below the build tree mirrors its test folder below the source folder.
namespace ZeloTest {

struct Paths
{
    QString sourceDir; // the test's own folder in the sources, e.g. <source>/tests/core
    QString binaryDir; // the folder the test program was built in
};

inline const Paths &paths()
{
    static const Paths found = [] {
        Paths p;
        p.binaryDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        QString relative;
        for (QDir dir(p.binaryDir);; ) {
            QFile marker(dir.filePath(QStringLiteral("zelo-source-root")));
            if (marker.open(QIODevice::ReadOnly)) {
                const QString root = QString::fromUtf8(marker.readAll()).trimmed();
                p.sourceDir = QDir::cleanPath(root + QLatin1Char('/') + relative);
                break;
            }
            relative = dir.dirName() + (relative.isEmpty() ? QString() : QLatin1Char('/') + relative);
            if (!dir.cdUp()) {
                qFatal("no zelo-source-root above %s: run the test from its build tree",
                       qPrintable(p.binaryDir));
            }
        }
        return p;
    }();
    return found;
}

// A path below the test folder's "data" folder; tail starts with '/' (or is empty).
inline QString dataPath(QStringView tail = {})
{
    return paths().sourceDir + QStringLiteral("/data") + tail;
}

// A path below the folder the test program was built in.
inline QString binaryPath(QStringView tail = {})
{
    return paths().binaryDir + tail;
}

} // namespace ZeloTest
