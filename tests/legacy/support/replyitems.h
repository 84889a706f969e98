#pragma once

#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariant>

// One s_REPLY(option, sub-operation, argument, payload) of a legacy channel as the text
// "option/sub/argument payload-hex", so tables of expected replies read as the wire does.
inline QString replyItemText(const QList<QVariant> &reply)
{
    return QStringLiteral("%1/%2/%3 %4")
        .arg(reply.at(0).toInt())
        .arg(reply.at(1).toInt())
        .arg(reply.at(2).toInt())
        .arg(QString::fromLatin1(reply.at(3).toByteArray().toHex()));
}

inline QStringList replyItemTexts(const QSignalSpy &replies)
{
    QStringList texts;
    for (const QList<QVariant> &reply : replies)
        texts << replyItemText(reply);
    return texts;
}
