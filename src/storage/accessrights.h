#pragma once

#include <QMap>
#include <QString>

// The rights of a user class, read from a text such as "DevCtrlR:1,DevCtrlW:0". A right that the
// text does not name is not granted; a later part for the same name replaces an earlier one.
class AccessRights final : public QMap<QString, bool>
{
public:
    enum Right {
        e_DevCtrlR = 0,
        e_DevCtrlW,
        e_DataCtrlR,
        e_DataCtrlW,
    };

    AccessRights() = default;
    explicit AccessRights(const QString &text);

    // False for an index outside 0 to 3.
    bool has(int right) const;
    // An index outside 0 to 3 does nothing.
    void set(int right, bool granted);
    // The names in ascending order as "name:1" or "name:0", joined by ",".
    QString toString() const;

    // The name of a right; a null string for an index outside 0 to 3.
    static QString rightName(int right);
};
