#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace LocalUpgradeIni {

// The text of an INI value. Qt reads an unquoted value with a comma as a list, whose plain text
// conversion is empty; here it stays one text, joined again.
inline QString text(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace LocalUpgradeIni
