/*
 * Reports and compares program versions, makes random hex text and cuts joined base64 blocks
 * apart. Version texts become lists of integers that are compared from the left, the first
 * difference deciding. The splitter filters a byte stream through isBase64Char and asks
 * isBase64String whether the bytes gathered so far make a finished block.
 */
#include "core/textutils.h"

#include "core/mysetting.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
const char kBuiltInVersion[] = "3.3.7.481";
const char kHexAlphabet[] = "ABCDEFabcdef0123456789";
// The minus 1 leaves out the terminating NUL: 23 bytes give 22, so bounded() yields indexes 0 to
// 21.
constexpr int kHexAlphabetSize = sizeof(kHexAlphabet) - 1;

QList<int> versionParts(const QString &text)
{
    QList<int> parts;
    const QStringList fields = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    parts.reserve(fields.size());
    for (const QString &field : fields)
        parts.append(field.toInt(nullptr, 10));
    return parts;
}
} // namespace

QString getAppVersion()
{
    const QString debugVersion = MySetting::getInstance()->get(QStringLiteral("DebugVersion"), QString());
    return debugVersion.isEmpty() ? QString::fromLatin1(kBuiltInVersion) : debugVersion;
}

QString randomHexString(int count)
{
    QString out;
    if (count <= 0)
        return out;
    out.reserve(count);
    QRandomGenerator *gen = QRandomGenerator::system();
    for (int i = 0; i < count; ++i)
        out.append(QLatin1Char(kHexAlphabet[gen->bounded(kHexAlphabetSize)]));
    return out;
}

bool checkIfVerStrEqualGreater(const QString &minimum, const QString &version)
{
    if (minimum.isEmpty() || version.isEmpty())
        return false;
    const QList<int> min = versionParts(minimum);
    const QList<int> ver = versionParts(version);
    for (qsizetype i = 0; i < min.size(); ++i) {
        const int v = i < ver.size() ? ver.at(i) : 0;
        if (min.at(i) > v)
            return false;
        if (min.at(i) < v)
            return true;
    }
    return true;
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
        || c == '=';
}

bool isBase64String(const QByteArray &text)
{
    if (text.size() % 4 != 0)
        return false;
    const qsizetype nul = text.indexOf('\0');
    const QString str = QString::fromLatin1(nul >= 0 ? text.left(nul) : text);
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+$")),
        QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=$")),
        QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+==$")),
    };
    // Empty text passes the length test but matches no pattern, as each needs a character before
    // the padding.
    for (const QRegularExpression &re : patterns) {
        if (re.match(str).hasMatch())
            return true;
    }
    return false;
}

QList<QByteArray> splitBase64Chunks(const QByteArray &stream)
{
    QList<QByteArray> chunks;
    QByteArray current;
    for (qsizetype i = 0; i < stream.size(); ++i) {
        const char c = stream.at(i);
        if (isBase64Char(c))
            current.append(c);
        // A block ends at the last '=' of its padding: "QQ==QUI=" is cut after the second '=', not
        // the first, and QUI= follows as the remainder after the loop.
        if (i + 1 < stream.size() && c == '=' && stream.at(i + 1) != '=' && isBase64String(current)) {
            chunks.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        chunks.append(current);
    return chunks;
}
