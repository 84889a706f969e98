#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One image file as an update_x.x.xml lists it. `id` is also the file's name in the package
// folder; `PathForDownload` is filled in only once the file has been found there.
class CImageDataTypeInfo
{
public:
    QString id;
    QString boardName;
    QString modelName;
    // Expected MD5 of the file, as hexadecimal text.
    QString MD5;
    qint64 SizeInKB = 0;
    QString attribute;
    QString version;
    QString URL;
    QString PathForDownload;
};

// An image with the release it belongs to. `UpdateNoMajor` is never negative: a direct release
// ("-5.2") and a normal one ("5.2") name the same firmware number.
class CImageVersionInfo_Extend
{
public:
    CImageDataTypeInfo PatchInfo;
    QString Updated;
    // Release number text "major.minor".
    QString UpdateNo;
    QString DataType;
    qint32 UpdateNoMajor = 0;
    qint32 UpdateNoMinor = 0;
};

using CImageVersionInfoList = QList<CImageVersionInfo_Extend>;
