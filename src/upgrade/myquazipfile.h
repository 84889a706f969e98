#pragma once

#include <quazipfile.h>

namespace __LocalUpgradeHandler {

// A QuaZipFile whose raw read and write are callable, so that the unpacking loop reads straight
// into its own buffer instead of through QIODevice's read buffer.
class MyQuaZipFile final : public QuaZipFile
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyQuaZipFile)

public:
    using QuaZipFile::QuaZipFile;
    using QuaZipFile::readData;
    using QuaZipFile::writeData;
};

} // namespace __LocalUpgradeHandler
