/*
 * Converts between the program's records and the small XML documents devices use. Writing goes
 * through DocumentWriter, which streams the declaration, the root and the children in a fixed
 * order; reading builds a DOM, checks the root, and then passes the child elements one by one to a
 * visitor that fills the caller's record or list. The home-screen options are driven by two tables
 * of member pointers shared by the writer and the reader, so element names and fields stay in
 * step. How strict a reader is differs: some visitors skip what they do not know, others end the
 * read with a failure.
 */
#include "devopt/devicexmldata.h"

#include "devopt/devicetype.h"
#include "core/plainfilename.h"
#include "devopt/tables/builtintables.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamWriter>

#include <functional>

namespace DevDef {
namespace {

using homescreenconfig::LayoutOptions;

// Registered before main so that queued signals and QVariant values can carry an announcement
// from the first event on.
[[maybe_unused]] const int kAlertMsgTypeId = qRegisterMetaType<DEVICE_ALERT_MSG>();

// One option element of the home-screen configuration; present is null for the hints, which
// have no presence flag.
struct LayoutElement
{
    // Compared with the element's tag exactly, case included, and written unchanged.
    const char *name;
    bool LayoutOptions::*value;
    bool LayoutOptions::*present;
};

// Children of "ZeloARC" in the order they are written; "usage-info" goes before the last one.
constexpr LayoutElement kTopElements[] = {
    {"device-name", &LayoutOptions::deviceName, &LayoutOptions::hasDeviceName},
    {"ethernet", &LayoutOptions::ethernet, &LayoutOptions::hasEthernet},
    {"wifi", &LayoutOptions::wifi, &LayoutOptions::hasWifi},
    {"meeting-id", &LayoutOptions::meetingId, &LayoutOptions::hasMeetingId},
    {"qrcode", &LayoutOptions::qrcode, &LayoutOptions::hasQrcode},
    {"mirroring-info", &LayoutOptions::mirroringInfo, &LayoutOptions::hasMirroringInfo},
    {"signage-info", &LayoutOptions::signageInfo, &LayoutOptions::hasSignageInfo},
    {"ownconf", &LayoutOptions::ownconf, &LayoutOptions::hasOwnconf},
};

// Children of "usage-info", in the order they are written.
constexpr LayoutElement kUsageElements[] = {
    {"info-enable", &LayoutOptions::usageInfo, &LayoutOptions::hasUsageInfo},
    {"kickstick-dongle", &LayoutOptions::kickstickDongle, nullptr},
    {"zelobeam-app", &LayoutOptions::zelobeamApp, nullptr},
    {"web-browser", &LayoutOptions::webBrowser, nullptr},
    {"mirroring", &LayoutOptions::mirroring, nullptr},
    {"ownconf-info", &LayoutOptions::ownconfInfo, nullptr},
};

// These exact lower-case words matter, because readLayoutElement takes nothing but "true" as true.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The attributes are written in a fixed order (a DOM keeps them in a hash and would shuffle them
// from run to run), with the declaration and the layout of a one-space-indented DOM.
class DocumentWriter final
{
public:
    // Auto-formatting is switched on after the declaration so that no line break can land in front
    // of it; XML allows nothing before the declaration. The version attribute has to follow the
    // root's start tag at once, since attributes can no longer be added when a child has been
    // written.
    DocumentWriter(const QString &root, const QString &version = QString())
    {
        _xml.writeProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='UTF-8'"));
        _xml.setAutoFormatting(true);
        _xml.setAutoFormattingIndent(1);
        _xml.writeStartElement(root);
        if (!version.isEmpty())
            _xml.writeAttribute(QStringLiteral("Version"), version);
    }

    QXmlStreamWriter &xml() { return _xml; }

    // Call it once, as the last step: ending the document closes every element still open, the
    // root included, so callers close just the elements they opened themselves.
    QByteArray finish()
    {
        _xml.writeEndDocument();
        return _bytes;
    }

private:
    // Must be declared before _xml, which is constructed on its address and writes into it, and so
    // is also destroyed after it.
    QByteArray _bytes;
    QXmlStreamWriter _xml{&_bytes};
};

// Null when the bytes are not XML. Readers take element names and texts exactly as written.
QDomElement parseRoot(const QByteArray &data, QDomDocument &document)
{
    // With namespace processing off, a prefix stays part of the tag name. The document comes from
    // the caller because the returned element belongs to its tree, which must stay alive while the
    // element is being walked.
    if (!document.setContent(data, false))
        return QDomElement();
    return document.documentElement();
}

// A root of another name still passes when it holds exactly one child node: older firmware wraps
// the same content under its own root name.
bool rootAccepted(const QDomElement &root, const QString &name)
{
    // Callers go on reading directly below the accepted root, so a foreign root stands in place of
    // the expected one, not around it. A foreign root holding just "preload" passes, while one
    // with two children is refused. Child nodes of every kind count here, comments too.
    return root.tagName() == name || root.childNodes().count() == 1;
}

// Null when the bytes are not XML (silently) or the root is refused by rootAccepted (with the
// reader's line).
QDomElement acceptedRoot(const QByteArray &data, QDomDocument &document, const QString &name, const char *refusal)
{
    const QDomElement root = parseRoot(data, document);
    if (root.isNull() || rootAccepted(root, name))
        return root;
    qDebug() << refusal;
    return QDomElement();
}

// Calls visit for each child element up to the first child node that is not an element; stops
// with false as soon as visit does.
bool walkElements(const QDomNode &parent, const std::function<bool(const QDomElement &)> &visit)
{
    // The false result is reserved for a refusal by visit. A comment or loose text between
    // elements ends the walk with true, and the elements after it are not visited.
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            break;
        if (!visit(element))
            return false;
    }
    return true;
}

// Taking the table by reference to an array keeps its length, so both tables can share this
// function. An unknown tag changes nothing, and when an element is repeated the last one decides.
template<std::size_t N>
void readLayoutElement(const QDomElement &element, const LayoutElement (&table)[N], LayoutOptions &options)
{
    for (const LayoutElement &row : table) {
        if (element.tagName() != QLatin1String(row.name))
            continue;
        // "TRUE", "1" or a padded "true" reads as false, yet the option is still marked present,
        // so a caller can tell "switched off" from "not mentioned".
        options.*row.value = element.text() == QLatin1String("true");
        if (row.present)
            options.*row.present = true;
        return;
    }
}

void writeLayoutElement(QXmlStreamWriter &xml, const LayoutElement &row, const LayoutOptions &options)
{
    xml.writeTextElement(QLatin1String(row.name), boolText(options.*row.value));
}


int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// -1 unless both characters are hexadecimal digits: no sign, prefix or blank is taken.
int hexPair(const QString &text, int from)
{
    // The caller must make sure that from + 1 lies inside the text. For "C8" the digits are 12 and
    // 8, giving 12 * 16 + 8 = 200.
    const int high = hexDigit(text.at(from));
    const int low = hexDigit(text.at(from + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace

LayoutOptions defaultHomeScreenLayoutOptions(const QString &modelName, int regionCode)
{
    // Options not named here, such as ownconf and ownconfInfo, and the presence flags keep the
    // record's own defaults. The values set below hold for types without a row in the table; a
    // matching row then recomputes signageInfo and kickstickDongle.
    LayoutOptions options;
    options.deviceName = true;
    options.ethernet = true;
    options.wifi = true;
    options.meetingId = true;
    options.qrcode = true;
    options.mirroringInfo = true;
    options.usageInfo = true;
    options.zelobeamApp = true;
    options.webBrowser = true;
    options.mirroring = true;
    options.signageInfo = true;
    options.kickstickDongle = true;

    const int type = deviceTypeFromModelName(modelName);
    for (const auto &row : __DevDefTables::homeScreenDefaultRows()) {
        if (row.deviceType != type)
            continue;
        options.signageInfo = row.signageInfo && regionCode != row.signageOffRegion;
        // The dongle hint goes off when either the region or the hardware variant matches the row.
        // A negative dongleOffVariant rules out no variant, whereas 0 is a real value: it matches
        // model texts for which hardwareVariantFromModelName finds no variant.
        options.kickstickDongle = regionCode != row.dongleOffRegion
            && (row.dongleOffVariant < 0 || hardwareVariantFromModelName(modelName) != row.dongleOffVariant);
        if (row.logName)
            qDebug() << "DevDef::defaultHomeScreenLayoutOptions" << row.logName;
        // Just the first row of a type counts; a second row for the same type would have no
        // effect.
        break;
    }
    return options;
}

QByteArray toDeviceHomeScreenConfigXmlData(const LayoutOptions &options)
{
    DocumentWriter writer(QStringLiteral("home-screen-configuration"));
    QXmlStreamWriter &xml = writer.xml();
    xml.writeStartElement(QStringLiteral("ZeloARC"));
    // The last table row is held back so that it can follow "usage-info". A row appended to
    // kTopElements would take over that place and move "ownconf" ahead of the block.
    const std::size_t last = std::size(kTopElements) - 1;
    for (std::size_t i = 0; i < last; ++i)
        writeLayoutElement(xml, kTopElements[i], options);
    xml.writeStartElement(QStringLiteral("usage-info"));
    for (const LayoutElement &row : kUsageElements)
        writeLayoutElement(xml, row, options);
    xml.writeEndElement();
    writeLayoutElement(xml, kTopElements[last], options);
    xml.writeEndElement();
    return writer.finish();
}

LayoutOptions fromDeviceHomeScreenConfigXmlData(const QByteArray &data, bool *ok)
{
    // Set to false up front so that each early return reports a refusal; the success value is
    // written only once the options have been read.
    if (ok)
        *ok = false;
    QDomDocument document;
    const QDomElement root = parseRoot(data, document);
    if (root.isNull())
        return LayoutOptions();
    // "ZeloARC" must be the very first child node. If the root is empty or starts with something
    // other than an element, this is a null element whose empty tag name fails the test below.
    const QDomElement arc = root.firstChild().toElement();
    if (!rootAccepted(root, QStringLiteral("home-screen-configuration")) || arc.tagName() != QLatin1String("ZeloARC")) {
        qDebug() << "fromDeviceHomeScreenConfigXmlData load failed, this may not a home screen config";
        return LayoutOptions();
    }

    LayoutOptions options;
    // Both visitors return true in every case, so unknown elements are passed over and the walk's
    // result carries no information. The block needs its own table because its children sit one
    // level deeper.
    walkElements(arc, [&options](const QDomElement &element) {
        if (element.tagName() == QLatin1String("usage-info")) {
            walkElements(element, [&options](const QDomElement &hint) {
                readLayoutElement(hint, kUsageElements, options);
                return true;
            });
        } else {
            readLayoutElement(element, kTopElements, options);
        }
        return true;
    });
    if (ok)
        *ok = true;
    return options;
}

QByteArray toDeviceHomeScreenBackgroundXmlData(const QStringList &fileNames, int durationDays)
{
    DocumentWriter writer(QStringLiteral("home-screen-background"), QStringLiteral("1.0"));
    QXmlStreamWriter &xml = writer.xml();
    if (fileNames.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("preload"));
        return writer.finish();
    }
    xml.writeStartElement(QStringLiteral("user-defined"));
    xml.writeTextElement(QStringLiteral("duration"), QString::number(durationDays));
    for (const QString &name : fileNames) {
        // The empty element's tag stays open until the next write, which is why the attribute can
        // still be added after it. The writer escapes characters in the name that XML reserves.
        xml.writeEmptyElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("name"), name);
    }
    xml.writeEndElement();
    return writer.finish();
}

bool fromDeviceHomeScreenBackgroundXmlData(const QByteArray &data, QStringList &fileNames, int &durationDays)
{
    QDomDocument document;
    const QDomElement root = acceptedRoot(data, document, QStringLiteral("home-screen-background"),
                                          "fromDeviceHomeScreenBackgroundXmlData load failed, this may not a home screen background");
    if (root.isNull())
        return false;
    // A root without children gives a null element, which matches neither name and so ends in
    // false.
    const QDomElement first = root.firstChild().toElement();
    if (first.tagName() == QLatin1String("preload"))
        return true;
    if (first.tagName() != QLatin1String("user-defined"))
        return false;
    // Unlike the other readers, this one refuses the document at the first unknown element. The
    // outputs are filled during the walk: without a "duration" element durationDays keeps the
    // caller's value, and a "user-defined" element without items succeeds with no name added.
    return walkElements(first, [&](const QDomElement &element) {
        if (element.tagName() == QLatin1String("duration")) {
            bool isNumber = false;
            const int days = element.text().toInt(&isNumber, 10);
            if (!isNumber)
                return false;
            durationDays = days;
            return true;
        }
        if (element.tagName() == QLatin1String("item")) {
            const QString name = element.attribute(QStringLiteral("name"));
            if (!isPlainFileName(name))
                return false;
            fileNames.append(name);
            return true;
        }
        return false;
    });
}

QByteArray toDeviceAlertMsgXmlData(const QList<DEVICE_ALERT_MSG> &messages)
{
    DocumentWriter writer(QStringLiteral("zp-alert"), QStringLiteral("1.0"));
    QXmlStreamWriter &xml = writer.xml();
    // An empty list produces a root without children, which fromDeviceAlertMsgXmlData refuses.
    // That reader also stops at a message without text, so a list meant to be read back needs a
    // text in each message.
    for (const DEVICE_ALERT_MSG &message : messages) {
        xml.writeEmptyElement(QStringLiteral("alert-msg"));
        xml.writeAttribute(QStringLiteral("font-size"), QString::number(message.fontSize));
        xml.writeAttribute(QStringLiteral("text-color"), colorToArgbText(message.textColor));
        xml.writeAttribute(QStringLiteral("background-color"), colorToArgbText(message.backgroundColor));
        // The time of day becomes whole seconds since midnight: the default of 00:03:00 is written
        // as 180.
        xml.writeAttribute(QStringLiteral("duration"), QString::number(QTime(0, 0).secsTo(message.duration)));
        xml.writeAttribute(QStringLiteral("layout-direction"),
                           message.layoutDirection != 0 ? QStringLiteral("LTOR") : QStringLiteral("RTOL"));
        // Leaving the attribute out loses nothing, because the reader gets an empty text for a
        // missing attribute.
        if (!message.name.isEmpty())
            xml.writeAttribute(QStringLiteral("name"), message.name);
        xml.writeAttribute(QStringLiteral("text"), message.text);
    }
    return writer.finish();
}

bool fromDeviceAlertMsgXmlData(const QByteArray &data, QList<DEVICE_ALERT_MSG> &messages)
{
    QDomDocument document;
    const QDomElement root = parseRoot(data, document);
    if (root.isNull())
        return false;
    // The name has to match exactly here. With rootAccepted, any document whose root has a single
    // child would pass as a list of one announcement.
    if (root.tagName() != QLatin1String("zp-alert") || !root.hasChildNodes()) {
        qDebug() << "fromDeviceAlertMsgXmlData load failed, this may not a suitable DEVICE_ALERT_MSG list";
        return false;
    }

    const bool complete = walkElements(root, [&messages](const QDomElement &element) {
        if (element.tagName() != QLatin1String("alert-msg"))
            return true;
        // Built completely before it is appended, so a refused announcement never leaves a
        // half-filled entry in the list. A missing size, colour, direction or text refuses it,
        // whereas a missing or unreadable duration counts as 0 seconds and a missing name stays
        // empty.
        DEVICE_ALERT_MSG message;
        bool isNumber = false;
        message.fontSize = element.attribute(QStringLiteral("font-size")).toInt(&isNumber, 10);
        if (!isNumber)
            return false;
        message.textColor = colorFromArgbText(element.attribute(QStringLiteral("text-color")));
        if (!message.textColor.isValid())
            return false;
        message.backgroundColor = colorFromArgbText(element.attribute(QStringLiteral("background-color")));
        if (!message.backgroundColor.isValid())
            return false;
        // QTime wraps at midnight, as the device counts the duration.
        message.duration = QTime(0, 0).addSecs(element.attribute(QStringLiteral("duration")).toInt());
        const QString direction = element.attribute(QStringLiteral("layout-direction"));
        if (direction == QLatin1String("RTOL"))
            message.layoutDirection = 0;
        else if (direction == QLatin1String("LTOR"))
            message.layoutDirection = 1;
        else
            return false;
        message.name = element.attribute(QStringLiteral("name"));
        message.text = element.attribute(QStringLiteral("text"));
        if (message.text.isEmpty())
            return false;
        messages.append(message);
        return true;
    });
    // The emptiness test covers the caller's whole list, so entries that were there before the
    // call count too. Clear the list first if the result should speak for this document alone.
    return complete && !messages.isEmpty();
}

bool fromDeviceTimezoneListXmlData(const QByteArray &data, QList<DEVICE_TIMEZONE> &zones)
{
    QDomDocument document;
    const QDomElement root = acceptedRoot(data, document, QStringLiteral("timezones"),
                                          "fromDeviceTimezoneListXmlData load failed, this may not a timezone list");
    if (root.isNull())
        return false;
    walkElements(root, [&zones](const QDomElement &element) {
        if (element.tagName() != QLatin1String("timezone"))
            return true;
        DEVICE_TIMEZONE zone;
        zone.id = element.attribute(QStringLiteral("id"));
        zone.offset = element.attribute(QStringLiteral("offset"));
        zone.name = element.text();
        // An incomplete zone is dropped without ending the read, so one bad entry does not cost
        // the rest of the list. The name may be empty.
        if (!zone.id.isEmpty() && !zone.offset.isEmpty())
            zones.append(zone);
        return true;
    });
    // The visitor refuses nothing, so success rests on the list alone, including zones the caller
    // had already put in it.
    return !zones.isEmpty();
}

QString colorToArgbText(const QColor &color)
{
    // Alpha comes first and each part is padded to two digits, which gives the fixed nine
    // characters colorFromArgbText insists on. The default announcement background, black with
    // alpha 200, becomes "#C8000000".
    return QString::asprintf("#%02X%02X%02X%02X", color.alpha(), color.red(), color.green(), color.blue());
}

QColor colorFromArgbText(const QString &text)
{
    // The length check also protects the hexPair calls below, whose last pair reads positions 7
    // and 8.
    if (text.size() != 9 || !text.startsWith(QLatin1Char('#')))
        return QColor();
    const int alpha = hexPair(text, 1);
    const int red = hexPair(text, 3);
    const int green = hexPair(text, 5);
    const int blue = hexPair(text, 7);
    if (alpha < 0 || red < 0 || green < 0 || blue < 0)
        return QColor();
    // QColor takes alpha last while the text carries it first, so the order changes here.
    return QColor(red, green, blue, alpha);
}

} // namespace DevDef
