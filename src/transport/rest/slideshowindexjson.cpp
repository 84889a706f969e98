/*
 * Turns the signage index XML into compact JSON by way of a DOM tree. _slideShowXmlToJson finds
 * the two sections by their place under the root and passes each child to itemObject, which builds
 * the JSON entry. Nothing is kept between calls.
 */
#include "transport/rest/slideshowindexjson.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int PreloadItemCount = 5;

// Every value stays text, so a duration of 10 is written as "10". A null element is accepted and
// yields an entry made of the defaults, with empty type and src.
QJsonObject itemObject(const QDomElement &item, bool withFileSize)
{
    QJsonObject object{
        {QStringLiteral("duration"), item.attribute(QStringLiteral("duration"), QStringLiteral("10"))},
        {QStringLiteral("enabled"), item.attribute(QStringLiteral("enabled"), QStringLiteral("true"))},
        {QStringLiteral("isStreaming"), item.attribute(QStringLiteral("isStreaming"), QStringLiteral("false"))},
        {QStringLiteral("type"), item.attribute(QStringLiteral("type"))},
        {QStringLiteral("src"), item.attribute(QStringLiteral("src"))},
    };
    if (withFileSize)
        object.insert(QStringLiteral("fileSize"), item.attribute(QStringLiteral("fileSize"), QStringLiteral("0")));
    return object;
}

} // namespace

QByteArray _slideShowXmlToJson(const QFileInfo &indexFile)
{
    QFile file(indexFile.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "_slideShowXmlToJson open failed";
        return {};
    }
    QDomDocument document(QStringLiteral("mydocument"));
    const bool parsed = bool(document.setContent(&file));
    file.close();
    if (!parsed)
        return {};
    const QDomElement root = document.documentElement();

    const QDomNode preloadSection = root.firstChild();
    const QDomNodeList preloadNodes = preloadSection.childNodes();
    QJsonArray preload;
    // The count is fixed, so preload has five entries whatever the file holds: with three nodes,
    // item(3) and item(4) are null and become default entries, and a sixth node is left out.
    for (int i = 0; i < PreloadItemCount; ++i)
        preload.append(itemObject(preloadNodes.item(i).toElement(), false));

    QJsonArray userDefined;
    const QDomNodeList userNodes = preloadSection.nextSibling().childNodes();
    for (int i = 0; i < userNodes.size(); ++i)
        userDefined.append(itemObject(userNodes.item(i).toElement(), true));

    const QJsonObject top{
        {QStringLiteral("enableFullMode"), root.attribute(QStringLiteral("enable_full"), QStringLiteral("false"))},
        {QStringLiteral("preload"), preload},
        {QStringLiteral("userDefined"), userDefined},
    };
    const QByteArray json = QJsonDocument(top).toJson(QJsonDocument::Compact);
    qDebug() << "_slideShowXmlToJson" << json << "true";
    return json;
}
