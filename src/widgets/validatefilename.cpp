#include "widgets/validatefilename.h"

#include <QRegularExpression>

#include <string_view>

namespace {

// Tried in this order, so the first one found decides the message. The repeated quote and
// apostrophe are harmless and keep the order the messages were always given in.
constexpr char16_t kNotInFileNames[] = u",^@={}[]~!?:&*\"|#%<>$\"'();`' /\\";
// A path may hold separators but not a plus sign.
constexpr char16_t kNotInPaths[] = u",^@=+{}[]~!?:&*\"|#%<>$\"'();`' ";

constexpr QLatin1StringView kDevices("CON|AUX|PRN|COM1|COM2|LPT1|LPT2|NUL");

bool fail(QString *errorMessage, const QString &reason)
{
    if (errorMessage)
        *errorMessage = reason;
    return false;
}

} // namespace

bool validateFileName(const QString &name, bool allowDirectories, QString *errorMessage)
{
    if (name.isEmpty())
        return fail(errorMessage, QStringLiteral("Name is empty."));

    for (const char16_t c : allowDirectories ? std::u16string_view(kNotInPaths) : std::u16string_view(kNotInFileNames)) {
        if (!name.contains(QChar(c)))
            continue;
        if (c == u' ')
            return fail(errorMessage, QStringLiteral("Name contains white space."));
        return fail(errorMessage, QStringLiteral("Invalid character \"%1\".").arg(QChar(c)));
    }

    if (name.contains(QLatin1String("..")))
        return fail(errorMessage, QStringLiteral("Invalid characters \"..\"."));

    static const QRegularExpression device(QRegularExpression::anchoredPattern(QString(kDevices)),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression deviceInPath(
        QRegularExpression::anchoredPattern(QStringLiteral(".*[/\\\\](%1)").arg(kDevices)),
        QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch() || (allowDirectories && deviceInPath.match(name).hasMatch()))
        return fail(errorMessage, QStringLiteral("Name matches MS Windows device."));

    return true;
}
