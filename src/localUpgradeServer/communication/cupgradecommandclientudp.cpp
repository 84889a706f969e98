// The device's UDP upgrade channel: the device-info, password-state and password-proof exchanges.
#include "localUpgradeServer/communication/cupgradecommandclient.h"

#include "localUpgradeServer/communication/cryptographyrsahelper.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

namespace {

// Every datagram starts with these eight bytes: 0 to 3 hold the big-endian length, 4 the command,
// 5 and 6 its two arguments, and 7 is sent as zero. The JSON text follows.
constexpr int HeaderSize = 8;
// A reply carries the number of its command in byte 4, and that alone picks the parser for it.
constexpr quint8 CmdDeviceInfo = 1;
constexpr quint8 CmdPasswordState = 2;
constexpr quint8 CmdPasswordVerify = 3;

// Leaves object untouched and returns false for broken or empty text and for valid JSON whose top
// level is not an object, such as an array.
bool parseObject(const QString &payload, QJsonObject &object)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(payload.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    object = doc.object();
    return true;
}

} // namespace

// The value of a reply key as text: strings as they stand, booleans as "true"/"false", numbers
// in their shortest form; absent keys give empty text.
QString CUpgradeCommandClient::_jsonValueText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // A JSON 3.0 becomes "3" and 2.5 stays "2.5".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    // Null, arrays and nested objects end here too, so callers cannot tell them from an absent
    // key.
    default:
        return {};
    }
}

bool CUpgradeCommandClient::_openUpgradeSocket()
{
    m_upgradeUdpSocket = std::make_unique<QUdpSocket>();
    // Port 0 lets the system pick a free local port. After a failed bind the socket object stays
    // in place, so a non-null pointer does not prove that it is bound.
    if (m_upgradeUdpSocket->bind(QHostAddress::AnyIPv4, 0))
        return true;
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _openUpgradeSocket : bind failed, ")
            + m_upgradeUdpSocket->errorString();
    return false;
}

// Reads only the first four bytes: 00 00 00 1C gives 28. Shorter input gives 0, which no real
// datagram length can be.
quint32 CUpgradeCommandClient::_bytesToInt(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return 0;
    return qFromBigEndian<quint32>(bytes.constData());
}

// True means that the whole datagram was handed to the network, not that the device received it.
bool CUpgradeCommandClient::_sendUpgradeUdpCmd(QUdpSocket *socket, quint8 cmd, quint8 arg1, quint8 arg2,
                                               const QByteArray &payload)
{
    // Sized to fit, so a long proof from a large device key is sent whole instead of cut.
    QByteArray datagram(HeaderSize + payload.size(), '\0');
    // The length counts the header too: a 20-byte payload gives 28, a command without payload
    // gives 8.
    qToBigEndian<quint32>(quint32(datagram.size()), datagram.data());
    datagram[4] = char(cmd);
    datagram[5] = char(arg1);
    datagram[6] = char(arg2);
    std::copy(payload.cbegin(), payload.cend(), datagram.begin() + HeaderSize);
    // A null socket counts as a failed send, which lets the callers pass their pointer unchecked.
    if (socket == nullptr
        || socket->writeDatagram(datagram, QHostAddress(m_qsIp), m_timing.upgradeUdpPort) != datagram.size()) {
        qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : sendUpgradeCmd : cmd = ") + QString::number(cmd)
                + QStringLiteral(", write failed");
        return false;
    }
    return true;
}

// Only asks; the answer arrives later through slot_upgradeUdpSocket_readyRead. Its parser ignores
// replies while m_bIsGetDeviceInfo is set, so the flag must be false before a fresh answer can be
// stored.
bool CUpgradeCommandClient::_getDeviceInfoFromUpgrade()
{
    return _sendUpgradeUdpCmd(m_upgradeUdpSocket.get(), CmdDeviceInfo, 0, 0, {});
}

bool CUpgradeCommandClient::_getDevicePasswordStateFromUpgrade()
{
    return _sendUpgradeUdpCmd(m_upgradeUdpSocket.get(), CmdPasswordState, 0, 0, {});
}

// Encrypts with the key that the password-state reply stored, so that exchange has to come first.
// The device's verdict arrives separately, in m_bIsPasswordMatch.
bool CUpgradeCommandClient::_setDeviceEncryptedPassword(const QString &password)
{
    const CryptographyRsaHelper::RsaKey key = CryptographyRsaHelper::loadPUBLICKeyFromString(m_qsRsaPublickKey.toUtf8());
    if (!key) {
        qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _setDeviceEncryptedPassword : pubKey is nullptr");
        return false;
    }
    const QByteArray proof = CryptographyRsaHelper::rsaEncryptThenBase64(key, password.toUtf8());
    // Base64 holds no quote or backslash, so the text needs no escaping.
    const QByteArray payload = "{\"Password\":\"" + proof + "\"}";
    return _sendUpgradeUdpCmd(m_upgradeUdpSocket.get(), CmdPasswordVerify, 0, 0, payload);
}

void CUpgradeCommandClient::slot_upgradeUdpSocket_readyRead()
{
    if (!m_upgradeUdpSocket)
        return;
    // One signal can stand for several datagrams, so the queue is drained; an unsuitable one is
    // skipped without holding up those behind it.
    while (m_upgradeUdpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_upgradeUdpSocket->receiveDatagram();
        const QByteArray data = datagram.data();
        // The size test comes first because the length field and byte 4 are read below. The socket
        // is bound to all IPv4 addresses, so datagrams from another host or port are dropped here.
        if (data.size() < HeaderSize || datagram.senderAddress().toString() != m_qsIp
            || datagram.senderPort() != m_timing.upgradeUdpPort)
            continue;
        // A stated length of 8 or less means no payload; such a datagram is dropped without waking
        // the waiter.
        if (_bytesToInt(data) <= quint32(HeaderSize))
            continue;
        const QString payload = QString::fromLatin1(data.mid(HeaderSize));
        switch (quint8(data.at(4))) {
        case CmdDeviceInfo:
            _praseDeviceInfoFromUpgrade(payload);
            break;
        case CmdPasswordState:
            _praseDevicePasswordFromUpgrade(payload);
            break;
        case CmdPasswordVerify:
            _praseDevicePasswordVerifyFromUpgrade(payload);
            break;
        default:
            break;
        }
    }
}

void CUpgradeCommandClient::_praseDeviceInfoFromUpgrade(const QString &payload)
{
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _praseDeviceInfoFromUpgrade : ") + payload;
    QJsonObject reply;
    // The first valid reply wins: a repeated one changes nothing while the flag is set.
    if (parseObject(payload, reply) && !m_bIsGetDeviceInfo) {
        upgradeDeviceInfo &info = m_stUpgradeDeviceInfo;
        info.qsDeviceId = _jsonValueText(reply, "DeviceId");
        info.qsUIDeviceId.clear();
        // "ABC123456789" is shown as the prefix plus "123456789"; a shorter id is used whole, and
        // an empty one gets no bare prefix.
        if (!info.qsDeviceId.isEmpty())
            info.qsUIDeviceId = QStringLiteral("Zelo-") + info.qsDeviceId.right(9);
        info.qsIsUpgrading = _jsonValueText(reply, "IsUpgrading");
        info.qsProtocolVersion = _jsonValueText(reply, "ProtocolVersion");
        info.updateNum = _jsonValueText(reply, "UpdateNum");
        info.majorVersion = 0;
        info.minorVersion = 0;
        // "3.12.5" gives 3 and 12, "7" gives 7 and 0; a part that is not a number counts as 0.
        if (!info.updateNum.isEmpty()) {
            const QStringList parts = info.updateNum.split(QLatin1Char('.'));
            info.majorVersion = parts.at(0).toInt();
            info.minorVersion = parts.size() > 1 ? parts.at(1).toInt() : 0;
        }
        info.modelName = _jsonValueText(reply, "ModelName");
        info.swEdition = _jsonValueText(reply, "SwEdition");
        // Runs after the last field is filled and before the flag reports the info as complete.
        _mappingDeviceInfoToXmlData();
        m_bIsGetDeviceInfo = true;
    }
    _wakeWaiter();
}

void CUpgradeCommandClient::_praseDevicePasswordFromUpgrade(const QString &payload)
{
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _praseDevicePasswordFromUpgrade : ") + payload;
    QJsonObject reply;
    if (parseObject(payload, reply) && !m_bIsGetPasswordState) {
        const QString key = _jsonValueText(reply, "PublicKey");
        // No key means that the device has no password. That is a full answer as well, so the flag
        // below is set either way, and a key from an earlier reply is cleared.
        if (key.isEmpty()) {
            m_qsRsaPublickKey.clear();
            qDebug().noquote() << "_praseDevicePasswordFromUpgrade no_password";
        } else {
            // The device's text ends with its own line feed.
            m_qsRsaPublickKey = QStringLiteral("-----BEGIN PUBLIC KEY-----\n") + key
                + QStringLiteral("-----END PUBLIC KEY-----\n");
            qDebug().noquote() << "_praseDevicePasswordFromUpgrade" << m_qsRsaPublickKey;
        }
        m_bIsGetPasswordState = true;
    }
    _wakeWaiter();
}

void CUpgradeCommandClient::_praseDevicePasswordVerifyFromUpgrade(const QString &payload)
{
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _praseDevicePasswordVerifyFromUpgrade : ") + payload;
    QJsonObject reply;
    if (parseObject(payload, reply) && !m_bIsGetPasswordVerify) {
        const QString result = _jsonValueText(reply, "Result");
        // Only the exact text "OK" matches; "ok" or an absent result counts as a mismatch. The
        // value means something only once m_bIsGetPasswordVerify is set.
        m_bIsPasswordMatch = result == QLatin1String("OK");
        qDebug().noquote() << m_qsDeviceUuid
                + QStringLiteral(" : _praseDevicePasswordVerifyFromUpgrade : isPasswordMatched = ") + result;
        m_bIsGetPasswordVerify = true;
    }
    _wakeWaiter();
}

// The parsers call this even for a reply they ignored, so a waiter must check its flag after
// waking. They set the flag before the lock is taken here, so a waiter that checks it under the
// same mutex cannot miss the wake.
void CUpgradeCommandClient::_wakeWaiter()
{
    const QMutexLocker lock(&m_pUpgradeUdpDataMutex);
    m_upgradeUdpDataWaitCond.notify_all();
}

// Clears the stored fields but not m_bIsGetDeviceInfo, which still blocks new replies while it is
// set.
void CUpgradeCommandClient::_resetUpgradeDeviceInfoData()
{
    m_stUpgradeDeviceInfo = upgradeDeviceInfo{};
}
