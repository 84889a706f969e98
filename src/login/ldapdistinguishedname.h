#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace LdapHandlerHelperFunc {

// A distinguished name split into its DC, OU and CN parts, in the order of the text. Types are
// matched exactly ("dc" is not "DC") and pieces of any other type are dropped; values are taken
// as written, without unescaping. A cursor walks the parts.
class DistinguishedName final {
public:
    enum PartType { DC = 0, OU = 1, CN = 2, None = 3 };
    using Part = QPair<PartType, QString>;

    explicit DistinguishedName(const QString &dn);

    // The parts of type (only set; for CN just the first) or of every other type (only clear),
    // written back as "TYPE=value" joined by ",".
    QString join(PartType type, bool only) const;

    // The value of the first CN part; empty when there is none or it contains "=".
    QString commonName() const;

    // The part at the cursor, or (None, empty) for a name without parts.
    Part current() const;

    // Moves the cursor on; false at the last part.
    bool next();

    const QList<Part> &parts() const { return _parts; }

    static QString typeName(PartType type);

private:
    QList<Part> _parts;
    int _cursor = 0;
};

} // namespace LdapHandlerHelperFunc
