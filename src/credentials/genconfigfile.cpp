/*
 * Runs a two-step dialog that writes an XML configuration file for one device model. The first
 * step picks the model and, where the model supports it, asks about settings protection; the
 * second offers the settings that capability lookups allow for that model. Saving first runs the
 * entries through a check, then turns the widgets into name and text pairs and writes them as a
 * document. The widgets are the shared state: hidden flags and combo indexes set by one handler
 * are read back by the height sums, the check and the export. Scrolling and some resizing wait for
 * the event loop in callbacks that the destructor disarms.
 */
#include "credentials/genconfigfile.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include "core/devicetimezone.h"
#include "core/languages.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/reportserverport.h"
#include "core/singleshotcallback.h"
#include "core/textutils.h"
#include "credentials/genconfigfilecheck.h"
#include "credentials/genconfigfileprompter.h"
#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "ui_genconfigfile.h"
#include "widgets/maskedinput.h"

namespace {

using namespace DevOptDef;

constexpr int MsgCannotCreateFile = 63;
constexpr int MsgCannotBeEmpty = 74;
constexpr int MsgNone = 126;
constexpr int MsgEnable = 137;
constexpr int MsgDisable = 138;
constexpr int MsgProtectionEnabled = 150;
constexpr int MsgProtectionDisabled = 151;
constexpr int MsgEducation = 154;
constexpr int MsgCorporate = 155;
constexpr int MsgUnchanged = 249;

constexpr char FileName[] = "ZeloAutoConfig.xml";
constexpr char BoxTitle[] = "Zelo Fleet Console";
// What the masked address field reads with no digit typed.
constexpr char EmptyMaskedAddress[] = "...";
// Headings carry 1 in the user role, which is also the type of the first model, so this value
// alone does not tell a heading from a model. What keeps users from picking a heading is its
// cleared item flags.
constexpr int HeadingData = 1;
constexpr int RowHeight = 20;

// Whether a row of the model list is there: always, when the program supports the row's own type,
// or (the displays without a gate) whenever their heading is.
enum class Listed { Always, Gated, UnderDisplayHeading };

struct ModelRow
{
    int type; // 0 for a heading
    const char *text; // heading or literal model text; null: the model's display name
    Listed listed;
};

// One supported type out of these two is enough to bring in the display heading and the rows tied
// to it.
constexpr int DisplayHeadingGateTypes[] = {18, 19};
constexpr char DisplayHeading[] = "ZeloScreen";

// The order here is the order on screen. initModelList() selects row 1, so the table must keep
// starting with a heading followed by a model that is always listed.
constexpr ModelRow ModelRows[] = {
    {0, "ZeloBeam", Listed::Always},
    {1, nullptr, Listed::Always},
    {2, nullptr, Listed::Always},
    {3, nullptr, Listed::Always},
    {6, nullptr, Listed::Always},
    {17, nullptr, Listed::Always},
    {22, nullptr, Listed::Gated},
    {20, nullptr, Listed::Gated},
    {10, nullptr, Listed::Gated},
    {8, nullptr, Listed::Gated},
    {9, nullptr, Listed::Gated},
    {0, "ZeloPanel", Listed::Always},
    {16, "HZ1 Series", Listed::Always},
    {23, "HZ2 Series", Listed::Always},
    {11, "GW Series", Listed::Always},
    {4, "RV Series", Listed::Always},
    {24, "PX2 Series", Listed::Always},
    {25, "PX3 Series", Listed::Always},
    {26, "PY3, HZ3 Series", Listed::Always},
    {0, DisplayHeading, Listed::UnderDisplayHeading},
    {18, "MQ XX0 Series", Listed::Gated},
    {19, "MQ XX1 Series", Listed::Gated},
    {21, "MQ XX3 Series", Listed::UnderDisplayHeading},
    {0, "ZeloLumen", Listed::Always},
    {7, nullptr, Listed::Always},
};

// Settings-step titles that differ from the model's display name.
struct TitleOverride
{
    int type;
    const char *title;
};

constexpr TitleOverride TitleOverrides[] = {
    {24, "ZeloPanel PX-2 Series"},
    {25, "ZeloPanel PX-3 Series"},
    {26, "ZeloPanel PY3, HZ3 Series"},
};

// The family slot each device type's protection question goes through.
enum class Family { None, Arc, Span, Panel, Ray, Kite, Lumen, Q9 };

// Type 0, which stands for no selection, falls through to None, as do gaps such as 5 and 12 to 15.
// The default range covers 18 to 26, so a new type above 26 gets no protection question until it
// is added here.
Family familyOf(int type)
{
    switch (type) {
    case 1: return Family::Arc;
    case 2: return Family::Span;
    case 3: return Family::Ray;
    case 4:
    case 11:
    case 16: return Family::Panel;
    case 6:
    case 17: return Family::Kite;
    case 7: return Family::Lumen;
    case 8:
    case 9:
    case 10: return Family::Q9;
    default: return type >= 18 && type <= 26 ? Family::Panel : Family::None;
    }
}

bool programSupportsType(int type)
{
    return isSupportedByFirmware(type, getAppVersion(), FW_CAP_APP_SUPPORTS_TYPE);
}

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Rows are fixed-height, so a row that has never been laid out still counts with its own height.
int rowShare(const QWidget *row)
{
    // isHidden() reports the row's own flag, so the sum also works while the dialog or a parent is
    // not on screen. A hidden row with a maximum height of 30 counts 35. Every row passed in needs
    // a real maximum height in the form, because Qt's huge default would wreck the total.
    return row->isHidden() ? row->maximumHeight() + 5 : 0;
}

QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The elements pincode-required and report-service take these words; the other switches take true
// and false.
QString enableOrDisable(bool value)
{
    return value ? QStringLiteral("enable") : QStringLiteral("disable");
}

// The file's text: the declaration, configuration, ZeloARC and the settings, one space of indent a
// level. An element with an empty text keeps its end tag, which devices expect.
QByteArray documentText(const QList<QPair<QString, QString>> &elements)
{
    QDomDocument document;
    // The declaration has to be the first node appended, since nodes are written out in the order
    // they were added.
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='UTF-8'")));
    QDomElement root = document.createElement(QStringLiteral("configuration"));
    document.appendChild(root);
    QDomElement settings = document.createElement(QStringLiteral("ZeloARC"));
    root.appendChild(settings);
    for (const auto &[name, text] : elements) {
        QDomElement element = document.createElement(name);
        // The text node is added even when the text is empty: having a child is what makes Qt
        // write separate start and end tags. Ampersands and angle brackets in a password are
        // escaped when the document is turned into text.
        element.appendChild(document.createTextNode(text));
        settings.appendChild(element);
    }
    // The bytes must be UTF-8 to agree with the encoding named in the declaration.
    return document.toString(1).toUtf8();
}

} // namespace

// The order matters: the combos and the model list are filled before on_btnBack_clicked() lays out
// the first step, because that call acts on the selected model. The height is then applied at
// once, so the dialog opens at its proper size.
GenConfigFile::GenConfigFile(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::GenConfigFile>())
    , _prompter(GenConfigFilePrompter::standard())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btn_ip_selector, &ListIpMenuButton::selectedItem, this, &GenConfigFile::selectedIP);
    MaskedInput::typeFromStartWhileEmpty(ui->leReportIp);

    ui->spinBox_report_port->setValue(ReportServerPort::setting());
    _fillTimeZones(message(MsgNone));
    // With the extra entry, index 0 means unchanged, 1 enable and 2 disable. The visibility
    // handlers and the export test these numbers directly.
    for (QComboBox *combo : {ui->cbGoogleCast, ui->cbAirplay, ui->cbAirplayPassword, ui->cbMiracast, ui->cbMiracastPw,
                             ui->cbPincodeMandatory, ui->cbCloudService, ui->cbReportService})
        _fillEnableDisable(combo, true);

    ui->lbIsProtectionPasswordErr->clear();
    // deviceTypeStepHeight() reads this hidden flag, so an empty label that was left showing would
    // still add to the height.
    ui->lbIsProtectionPasswordErr->hide();
    // The pattern also accepts empty text, so the validator limits the characters but does not
    // make the field required.
    const QRegularExpression organizationId(QStringLiteral("^[A-Z0-9]*$"));
    ui->leOrganizationID->setValidator(new QRegularExpressionValidator(organizationId, ui->leOrganizationID));
    ui->leOrganizationID_2->setValidator(new QRegularExpressionValidator(organizationId, ui->leOrganizationID_2));

    initModelList();
    on_btnBack_clicked();
    adjustHeight(DeviceTypeStep, true);

    ui->cbDefaultWebUrl->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand to fill in the
    // address and lock the field.
    on_cbDefaultWebUrl_clicked(true);
}

GenConfigFile::~GenConfigFile()
{
    // The settings step takes the spacer out of the layout, which then no longer deletes it.
    if (ui->verticalLayout->indexOf(ui->verticalSpacer) < 0)
        delete ui->verticalSpacer;
    // A deferred call still queued must not reach the widgets that go with this dialog.
    for (const QPointer<SingleShotCallback> &call : std::as_const(_deferred)) {
        // The pointer reads null once a callback object is gone, so just the waiting ones are
        // touched. They lose their function but are still deleted by their own timer.
        if (call)
            call->function = nullptr;
    }
}

// Null brings back the standard prompter. The pointer is kept for later saves, so the object
// passed in must live as long as this dialog may use it.
void GenConfigFile::setPrompter(GenConfigFilePrompter *prompter)
{
    _prompter = prompter ? prompter : GenConfigFilePrompter::standard();
}

// Returns 0 when no row is current, a value that belongs to no family.
int GenConfigFile::selectedDeviceType() const
{
    const QListWidgetItem *item = ui->listWidget->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// The answer depends on the current row and is looked up again on each call, so the
// is...Supported() methods follow a change of model without anything to refresh.
bool GenConfigFile::_offers(int capability) const
{
    return isSupportedByFirmware(selectedDeviceType(), getAppVersion(), capability);
}

bool GenConfigFile::isEditionSupported() const { return _offers(FW_CAP_CONFIG_EDITION); }
// A KEEP capability adds an "Unchanged" entry in front of a combo's real choices and moves them
// down by one. prepareSettingsStep() and _configurationElements() must both ask it, or the index
// would be read one place off.
bool GenConfigFile::isEditionUnchangedSupported() const { return _offers(FW_CAP_CONFIG_EDITION_KEEP); }
bool GenConfigFile::isTimeZoneSupported() const { return _offers(FW_CAP_CONFIG_TIMEZONE); }
bool GenConfigFile::isTimeZoneUnchangedSupported() const { return _offers(FW_CAP_CONFIG_TIMEZONE_KEEP); }
bool GenConfigFile::isLanguageSupported() const { return _offers(FW_CAP_CONFIG_LANGUAGE); }
bool GenConfigFile::isLanguageUnchangedSupported() const { return _offers(FW_CAP_CONFIG_LANGUAGE_KEEP); }
bool GenConfigFile::isSettingsProtectionSupported() const { return _offers(FW_CAP_CONFIG_CLEAR_PASSWORD); }
bool GenConfigFile::isSettingsPasswordSupported() const { return _offers(FW_CAP_CONFIG_SETTINGS_PASSWORD); }
bool GenConfigFile::isAirplaySupported() const { return _offers(FW_CAP_CONFIG_AIRPLAY); }
bool GenConfigFile::isAirplayPasswordSupported() const { return _offers(FW_CAP_CONFIG_AIRPLAY_PASSWORD); }
bool GenConfigFile::isPincodeRequiredSupported() const { return _offers(FW_CAP_CONFIG_PINCODE_REQUIRED); }
bool GenConfigFile::isGoogleCastSupported() const { return _offers(FW_CAP_CONFIG_GOOGLECAST); }
bool GenConfigFile::isMiracastSupported() const { return _offers(FW_CAP_CONFIG_MIRACAST); }
bool GenConfigFile::isMiracastPasswordSupported() const { return _offers(FW_CAP_CONFIG_MIRACAST_PASSWORD); }
bool GenConfigFile::isReportServiceSupported() const { return _offers(FW_CAP_CONFIG_REPORT_SERVICE); }
bool GenConfigFile::isWifiBluetoothModuleSupported() const { return _offers(FW_CAP_CONFIG_WIFI_BT_MODULE); }

void GenConfigFile::initModelList()
{
    QListWidget *list = ui->listWidget;
    // Headings are disabled items, which Qt would otherwise draw greyed out.
    list->setStyleSheet(QStringLiteral("QListWidget::Item:disabled{color: rgb(0,0,0);}"));
    bool displayHeading = false;
    for (int type : DisplayHeadingGateTypes)
        displayHeading = displayHeading || programSupportsType(type);

    for (const ModelRow &row : ModelRows) {
        const bool heading = row.type == 0;
        const bool listed = row.listed == Listed::Always
            || (row.listed == Listed::Gated && programSupportsType(row.type))
            || (row.listed == Listed::UnderDisplayHeading && displayHeading);
        if (!listed)
            continue;
        auto *item = new QListWidgetItem(list);
        if (heading) {
            item->setText(QString::fromUtf8(row.text));
            QFont font = item->font();
            font.setWeight(QFont::Bold);
            item->setFont(font);
            // Without flags the row can be neither selected nor enabled, so a click on a heading
            // leaves the chosen model as it is.
            item->setFlags(Qt::NoItemFlags);
            item->setData(Qt::UserRole, HeadingData);
        } else {
            const QString model = row.text ? QString::fromUtf8(row.text) : DeviceValues::modelDisplayName(row.type, QString());
            item->setText(QStringLiteral("   ") + model);
            item->setData(Qt::UserRole, row.type);
        }
        // A hint without a width would be dropped; the list draws its rows as wide as the view.
        QSize hint = item->sizeHint();
        // An unset hint is -1 by -1. The width is raised to 0, which makes 0 by 20 a valid size.
        hint.setWidth(qMax(hint.width(), 0));
        hint.setHeight(RowHeight);
        item->setSizeHint(hint);
    }
    // Row 0 is a heading, so the first model is row 1. Starting with a model selected gives the
    // capability lookups a real type from the beginning.
    list->setCurrentRow(1);
}

// All families but Span end up in the capability test of on_rbZeloArc_clicked(). For None nothing
// runs, and the protection question stays as it was.
void GenConfigFile::_runFamilyHandler()
{
    switch (familyOf(selectedDeviceType())) {
    case Family::Arc: on_rbZeloArc_clicked(); break;
    case Family::Span: on_rbZeloSpan_clicked(); break;
    case Family::Panel: on_rbZeloPanel_clicked(); break;
    case Family::Ray: on_rbZeloRay_clicked(); break;
    case Family::Kite: on_rbZeloKite_clicked(); break;
    case Family::Lumen: on_rbZeloQ1_clicked(); break;
    case Family::Q9: on_rbZeloQ9_clicked(); break;
    case Family::None: break;
    }
}

void GenConfigFile::on_listWidget_itemSelectionChanged()
{
    _runFamilyHandler();
}

// The radio buttons keep their answer when the model changes, so the matching handler is run again
// to bring the password row and the height in line with it. With neither button checked, both stay
// as they are.
void GenConfigFile::_askProtection()
{
    ui->wgDeviceTypeSel2->show();
    if (ui->rbIsProtectionEnabledYes->isChecked())
        on_rbIsProtectionEnabledYes_clicked();
    else if (ui->rbIsProtectionEnabledNo->isChecked())
        on_rbIsProtectionEnabledNo_clicked();
}

void GenConfigFile::on_rbZeloSpan_clicked()
{
    // This family always asks about settings protection.
    _askProtection();
}

// The capability decides whether the question appears. Without it the question row is hidden and
// the step shrinks to its smallest height, 260.
void GenConfigFile::on_rbZeloArc_clicked()
{
    if (isSettingsProtectionSupported()) {
        _askProtection();
        return;
    }
    ui->wgDeviceTypeSel2->hide();
    adjustHeight(DeviceTypeStep, false);
}

void GenConfigFile::on_rbZeloPanel_clicked() { on_rbZeloArc_clicked(); }
void GenConfigFile::on_rbZeloRay_clicked() { on_rbZeloArc_clicked(); }
void GenConfigFile::on_rbZeloKite_clicked() { on_rbZeloArc_clicked(); }
void GenConfigFile::on_rbZeloQ1_clicked() { on_rbZeloArc_clicked(); }
void GenConfigFile::on_rbZeloQ9_clicked() { on_rbZeloArc_clicked(); }

void GenConfigFile::on_rbIsProtectionEnabledYes_clicked()
{
    ui->wgIsProtectionEnabledPw->show();
    adjustHeight(DeviceTypeStep, false);
}

void GenConfigFile::on_rbIsProtectionEnabledNo_clicked()
{
    ui->wgIsProtectionEnabledPw->hide();
    adjustHeight(DeviceTypeStep, false);
}

// Leaves the first step only when the current device password, if one is called for, passes its
// rules. The three calls at the end build on each other: the step is swapped, its rows are shown
// or hidden for the model, and the security handler then sizes the window from those rows.
void GenConfigFile::on_btnNext_clicked()
{
    // The Yes button stays checked when a model without protection is picked afterwards, so the
    // capability is tested too; otherwise a password field that is not showing could block the
    // step.
    if (isSettingsProtectionSupported() && ui->rbIsProtectionEnabledYes->isChecked()) {
        const QString password = ui->leIsProtectionPassword->text();
        const int type = selectedDeviceType();
        QString error;
        // Empty text is tested first so that it gets its own message instead of the rule text for
        // the model.
        if (password.isEmpty())
            error = message(MsgCannotBeEmpty);
        else if (!DevDef::isPasswordValid(password, type))
            error = GenConfigFileCheck::passwordRuleMessage(type);
        if (!error.isEmpty()) {
            ui->leIsProtectionPassword->setFocus();
            ui->lbIsProtectionPasswordErr->setText(error);
            ui->lbIsProtectionPasswordErr->show();
            adjustHeight(DeviceTypeStep, false);
            return;
        }
        ui->lbIsProtectionPasswordErr->clear();
        ui->lbIsProtectionPasswordErr->hide();
    }
    showStep(true);
    prepareSettingsStep();
    on_cbSecurity_currentIndexChanged(ui->cbSecurity->currentIndex());
}

void GenConfigFile::on_btnBack_clicked()
{
    showStep(false);
    // showStep(false) does not bring back the protection question, which showStep(true) had
    // hidden. The family handler decides whether the model needs it and sets the height.
    _runFamilyHandler();
}

// Both steps share one layout. Everything is taken out first and then added again in order, so
// repeated calls do not pile up entries. Removed widgets keep their parent and must be hidden as
// well, or they would stay on screen outside the layout.
void GenConfigFile::showStep(bool settings)
{
    QVBoxLayout *top = ui->verticalLayout;
    for (QWidget *widget : {ui->wgDeviceTypeSel1, ui->wgDeviceTypeSel2, ui->wgNext, ui->wgGeneralSettings})
        top->removeWidget(widget);
    // A spacer cannot be hidden, so it has to leave the layout. From here until it is added again
    // the dialog owns it, which is the case the destructor handles.
    top->removeItem(ui->verticalSpacer);
    if (settings) {
        top->addWidget(ui->wgGeneralSettings);
        ui->wgDeviceTypeSel1->hide();
        ui->wgDeviceTypeSel2->hide();
        ui->wgNext->hide();
        ui->wgGeneralSettings->show();
        return;
    }
    top->addWidget(ui->wgDeviceTypeSel1);
    top->addWidget(ui->wgDeviceTypeSel2);
    top->addItem(ui->verticalSpacer);
    top->addWidget(ui->wgNext);
    ui->rbZeloKite->setVisible(programSupportsType(6));
    ui->wgDeviceTypeSel1->show();
    ui->wgNext->show();
    ui->wgGeneralSettings->hide();
    // Clears away an error from an earlier save attempt, so the settings step does not reopen with
    // it or reserve 45 pixels for it.
    ui->wgGeneralErr->hide();
}

// Refilling drops the user's choice and selects the first entry. The optional first entry has no
// item data, while each zone carries its id, which is what the export writes.
void GenConfigFile::_fillTimeZones(const QString &first)
{
    QComboBox *combo = ui->cbTimeZone;
    combo->clear();
    if (!first.isEmpty())
        combo->addItem(first);
    const auto zones = DeviceTimeZone::getTimeZoneStrs(Languages::getInstance()->currentLanguage());
    for (const DeviceTimeZone::TimeZoneStr &zone : zones)
        combo->addItem(zone.name + QStringLiteral(" (") + zone.offset + QLatin1Char(')'), zone.id);
}

// Refilling resets the combo to its first entry. Without "Unchanged" the indexes become 0 for
// enable and 1 for disable, so code reading such a combo must know which form it has.
void GenConfigFile::_fillEnableDisable(QComboBox *combo, bool withUnchanged)
{
    combo->clear();
    if (withUnchanged)
        combo->addItem(message(MsgUnchanged));
    combo->addItem(message(MsgEnable));
    combo->addItem(message(MsgDisable));
}

// Fits the second step to the selected model and must run before the height is computed or the
// file is saved, because both rely on the hidden flags set here. Edition, time zone and language
// are refilled each time they are offered, so going back and forward again resets them.
void GenConfigFile::prepareSettingsStep()
{
    const int type = selectedDeviceType();
    QString title = DeviceValues::modelDisplayName(type, QString());
    for (const TitleOverride &entry : TitleOverrides) {
        if (entry.type == type)
            title = QString::fromLatin1(entry.title);
    }
    qDebug() << "Generate Device file :" << title;
    const bool protection = isSettingsProtectionSupported();
    if (protection) {
        title += QStringLiteral(" - ")
            + message(ui->rbIsProtectionEnabledNo->isChecked() ? MsgProtectionDisabled : MsgProtectionEnabled);
    }
    ui->lbDeviceTypeTitle->setText(title);

    const bool edition = isEditionSupported();
    ui->wgEdition->setVisible(edition);
    if (edition) {
        ui->cbEdition->clear();
        if (isEditionUnchangedSupported())
            ui->cbEdition->addItem(message(MsgUnchanged));
        ui->cbEdition->addItem(message(MsgEducation));
        ui->cbEdition->addItem(message(MsgCorporate));
    }

    const bool timeZone = isTimeZoneSupported();
    if (timeZone)
        _fillTimeZones(isTimeZoneUnchangedSupported() ? message(MsgUnchanged) : QString());
    ui->wgTimeZone->setVisible(timeZone);

    const bool language = isLanguageSupported();
    ui->wgLanguage->setVisible(language);
    if (language) {
        ui->cbLanguage->clear();
        if (isLanguageUnchangedSupported())
            ui->cbLanguage->addItem(message(MsgUnchanged));
        // The export writes a language as its position in this list, so the order of the names is
        // part of the file format.
        ui->cbLanguage->addItems(DevDef::languageNames());
    }

    const bool protectedYes = protection && ui->rbIsProtectionEnabledYes->isChecked();
    ui->wgClearPassword->setVisible(protectedYes);
    // With protection on, the new password row gives way to the clear box. Otherwise, including
    // when the user answered that protection is off, the capability alone decides.
    ui->wgSettingsPassword->setVisible(protectedYes ? !ui->cbClearPassword->isChecked() : isSettingsPasswordSupported());

    const bool airplay = isAirplaySupported();
    const bool airplayCode = isAirplayPasswordSupported();
    const bool miracast = isMiracastSupported();
    const bool miracastPin = isMiracastPasswordSupported();
    const bool googleCast = isGoogleCastSupported();
    const bool casting = airplay || airplayCode || miracast || miracastPin || googleCast;
    ui->gbCastingAndPincode->setVisible(casting);
    if (casting) {
        // A model without the AirPlay switch gets a two-entry combo with enable at index 0; a
        // model with it gets "Unchanged" in front. _configurationElements() makes the same
        // distinction when it reads the index.
        _fillEnableDisable(ui->cbAirplayPassword, airplay);
        _fillEnableDisable(ui->cbPincodeMandatory, airplay);
        // Where there is an AirPlay switch, the code row depends on it being at enable, index 1.
        // Without a switch the code capability alone shows the row.
        ui->wgAirplayPassword->setVisible(airplay ? ui->cbAirplay->currentIndex() == 1 : airplayCode);
        ui->wgMiracast->setVisible(miracast);
        ui->wgMiracastPw->setVisible(miracastPin && ui->cbMiracast->currentIndex() == 1);
        ui->wgPincodeMandatory->setVisible(isPincodeRequiredSupported());
        ui->wgGoogleCast->setVisible(googleCast);
        ui->wgAirplay->setVisible(airplay);
    }

    ui->gbDsCloud->hide();

    const bool reporting = isReportServiceSupported();
    ui->gbFleetConsole->setVisible(reporting);
    ui->wgReportServiceSettings->setVisible(!reporting || ui->cbReportService->currentIndex() == 1);

    if (isWifiBluetoothModuleSupported()) {
        ui->wgEnableWifiBt->show();
        ui->cbEnableWifiBt->setCurrentIndex(0);
        // Setting an index that is already 0 emits no signal, so the handler is called directly to
        // bring the Wi-Fi rows up to date.
        on_cbEnableWifiBt_currentIndexChanged(0);
    } else {
        ui->wgEnableWifiBt->hide();
    }
}

void GenConfigFile::on_cbSecurity_currentIndexChanged(int index)
{
    // Index 2 turns the module off. The rows are hidden but their text is kept, so switching the
    // module back on brings the entries back; the export leaves them out meanwhile.
    if (isWifiBluetoothModuleSupported() && ui->cbEnableWifiBt->currentIndex() == 2) {
        for (QWidget *row : {ui->wgSecurity, ui->wgSSID, ui->wgWifiPw, ui->wgIdentity})
            row->hide();
    } else {
        ui->wgSecurity->show();
        // Clearing matters as much as disabling: the export writes the three Wi-Fi texts without
        // looking at the security mode, so a user name left from mode 2 would end up in a file
        // made with mode 1.
        const auto emptyAndDisable = [](QLineEdit *field) {
            field->setEnabled(false);
            field->clear();
        };
        switch (index) {
        case 0:
            for (QLineEdit *field : {ui->leWifiSsid, ui->leWifiPw, ui->leWifiUserName})
                emptyAndDisable(field);
            for (QWidget *row : {ui->wgSSID, ui->wgWifiPw, ui->wgIdentity})
                row->hide();
            break;
        case 1:
            ui->wgSSID->show();
            ui->wgWifiPw->show();
            ui->leWifiSsid->setEnabled(true);
            ui->leWifiPw->setEnabled(true);
            emptyAndDisable(ui->leWifiUserName);
            ui->wgIdentity->hide();
            break;
        case 2:
            for (QWidget *row : {ui->wgSSID, ui->wgWifiPw, ui->wgIdentity})
                row->show();
            for (QLineEdit *field : {ui->leWifiSsid, ui->leWifiPw, ui->leWifiUserName})
                field->setEnabled(true);
            break;
        default:
            break;
        }
    }
    adjustHeight(SettingsStep, false);
}

void GenConfigFile::on_cbEnableWifiBt_currentIndexChanged(int)
{
    on_cbSecurity_currentIndexChanged(ui->cbSecurity->currentIndex());
}

// The typed password stays in its hidden field. The export writes an empty text instead while the
// box is checked.
void GenConfigFile::on_cbClearPassword_clicked(bool checked)
{
    ui->wgSettingsPassword->setVisible(!checked);
    adjustHeight(SettingsStep, false);
}

void GenConfigFile::on_cbAirplay_currentIndexChanged(int index)
{
    ui->wgAirplayPassword->setVisible(index == 1);
    adjustHeight(SettingsStep, false);
}

void GenConfigFile::on_cbMiracast_currentIndexChanged(int index)
{
    if (index != 1) {
        ui->wgMiracastPw->hide();
    } else if (isMiracastPasswordSupported()) {
        ui->wgMiracastPw->show();
        // The row was shown just now and gets its place when the layout is next processed.
        // Scrolling straight away would use its old position.
        _postDeferred(&GenConfigFile::scrollToSection, 2);
    }
}

void GenConfigFile::on_cbReportService_currentIndexChanged(int index)
{
    _showServiceSettings(index, 1);
}

void GenConfigFile::on_cbCloudService_currentIndexChanged(int index)
{
    _showServiceSettings(index, 0);
}

// The section number picks the widget here and again in scrollToSection(), where 0 is the cloud
// settings and 1 the report settings, so the two must stay in step. Only enabling scrolls.
void GenConfigFile::_showServiceSettings(int index, int section)
{
    QWidget *settings = section == 0 ? ui->wgCloudServiceSettings : ui->wgReportServiceSettings;
    settings->setVisible(index == 1);
    if (index == 1)
        _postDeferred(&GenConfigFile::scrollToSection, section);
}

// Unchecking the box unlocks the field but leaves the default address in it as a starting point
// for editing.
void GenConfigFile::on_cbDefaultWebUrl_clicked(bool checked)
{
    // The field's placeholder is the service's default address, so the two cannot differ.
    if (checked)
        ui->leWebUrl->setText(ui->leWebUrl->placeholderText());
    ui->leWebUrl->setEnabled(!checked);
}

void GenConfigFile::selectedIP(const QString &address)
{
    ui->leReportIp->setText(address);
}

// The tests run from the outermost row inwards, because an inner row keeps its own flag while an
// outer one is hidden. An error label left showing must not count once the password row is gone,
// where the result is 320.
int GenConfigFile::deviceTypeStepHeight() const
{
    if (ui->wgDeviceTypeSel2->isHidden())
        return 260;
    if (ui->wgIsProtectionEnabledPw->isHidden())
        return 320;
    if (ui->lbIsProtectionPasswordErr->isHidden())
        return 360;
    return 410;
}

// Starts from 710, the height with everything showing, and takes off each hidden part. With only
// the error row hidden the result is 710 - 45 = 665.
int GenConfigFile::settingsStepHeight() const
{
    int height = 710;
    for (const QWidget *row : {ui->wgEdition, ui->wgTimeZone, ui->wgLanguage, ui->wgClearPassword, ui->wgSettingsPassword})
        height -= rowShare(row);
    if (ui->gbCastingAndPincode->isHidden()) {
        // A hidden group counts as one fixed amount. Its rows are skipped, since their flags may
        // date from an earlier model and would be subtracted on top of the 140.
        height -= 140;
    } else {
        for (const QWidget *row : {ui->wgAirplayPassword, ui->wgPincodeMandatory, ui->wgGoogleCast, ui->wgAirplay,
                                   ui->wgMiracast, ui->wgMiracastPw})
            height -= rowShare(row);
    }
    for (const QWidget *row : {ui->wgEnableWifiBt, ui->wgWifiPw, ui->wgSSID, ui->wgIdentity})
        height -= rowShare(row);
    if (ui->wgGeneralErr->isHidden())
        height -= 45;
    return height;
}

// The settings step is resized at once. The first step normally waits for the event loop, and
// "now" overrides that for the constructor, where the size is needed before the dialog is shown.
void GenConfigFile::adjustHeight(int step, bool now)
{
    const int height = step == DeviceTypeStep ? deviceTypeStepHeight() : settingsStepHeight();
    if (height == this->height())
        return;
    if (step == DeviceTypeStep && !now) {
        _postDeferred(&GenConfigFile::updateFixedHeight, DeviceTypeStep);
        return;
    }
    // The 45 pixels of the error row are in both numbers, so the scroll area keeps its size when
    // an error appears: 665 - 100 and 710 - 145 both give 565.
    ui->scrGeneralSettings->setMinimumHeight(height - (ui->wgGeneralErr->isHidden() ? 100 : 145));
    setFixedHeight(height);
}

// The height is worked out again when the callback runs, not when it was posted, so several queued
// calls all arrive at the final state of the rows.
void GenConfigFile::updateFixedHeight(void *context, int step)
{
    auto *self = static_cast<GenConfigFile *>(context);
    self->setFixedHeight(step == DeviceTypeStep ? self->deviceTypeStepHeight() : self->settingsStepHeight());
}

void GenConfigFile::scrollToSection(void *context, int section)
{
    auto *self = static_cast<GenConfigFile *>(context);
    QWidget *target = nullptr;
    switch (section) {
    case 0: target = self->ui->wgCloudServiceSettings; break;
    case 1: target = self->ui->wgReportServiceSettings; break;
    case 2: target = self->ui->wgMiracastPw; break;
    default: return;
    }
    self->ui->scrGeneralSettings->ensureWidgetVisible(target, 50, 50);
}

// Queues a static function with this dialog as its context. The zero timer has the callback object
// deleted once control is back in the event loop, and the list of guarded pointers lets the
// destructor find those still waiting.
void GenConfigFile::_postDeferred(void (*function)(void *, int), int argument)
{
    // Finished callbacks are dropped here, so the list does not grow while the dialog stays open.
    _deferred.removeIf([](const QPointer<SingleShotCallback> &call) { return call.isNull(); });
    auto *call = new SingleShotCallback(function, this, argument);
    _deferred.append(call);
    QTimer::singleShot(0, call, &QObject::deleteLater);
}

void GenConfigFile::on_btnSave_clicked()
{
    GenConfigFileCheck::Entries entries;
    entries.deviceType = selectedDeviceType();
    // The box can still be checked from an earlier model, so it counts only while its row is not
    // hidden.
    entries.clearingPassword = !ui->wgClearPassword->isHidden() && ui->cbClearPassword->isChecked();
    entries.settingsPassword = ui->leDevicePw->text();
    entries.wifiDisabled = isWifiBluetoothModuleSupported() && ui->cbEnableWifiBt->currentIndex() == 2;
    entries.security = ui->cbSecurity->currentIndex();
    entries.ssid = ui->leWifiSsid->text();
    entries.wifiPassword = ui->leWifiPw->text();
    entries.identity = ui->leWifiUserName->text();
    entries.reportService = ui->cbReportService->currentIndex();
    entries.reportAddress = ui->leReportIp->text();
    entries.cloudService = ui->cbCloudService->currentIndex();
    // The ID is typed in two fields and checked as one string.
    entries.organizationId = ui->leOrganizationID->text() + ui->leOrganizationID_2->text();

    const GenConfigFileCheck::Result result = GenConfigFileCheck::check(entries);
    // An empty message is the sign of success. The error row is hidden and the height reduced
    // before the folder prompt opens.
    if (result.message.isEmpty()) {
        ui->leGeneralErr->clear();
        ui->wgGeneralErr->hide();
        adjustHeight(SettingsStep, false);
        saveFile();
        return;
    }
    ui->wgGeneralErr->show();
    ui->leGeneralErr->setText(result.message);
    adjustHeight(SettingsStep, false);
    QWidget *target = nullptr;
    switch (result.target) {
    case GenConfigFileCheck::Field::DevicePassword: target = ui->leDevicePw; break;
    case GenConfigFileCheck::Field::WifiSsid: target = ui->leWifiSsid; break;
    case GenConfigFileCheck::Field::WifiPassword: target = ui->leWifiPw; break;
    case GenConfigFileCheck::Field::WifiIdentity: target = ui->leWifiUserName; break;
    case GenConfigFileCheck::Field::ReportAddress: target = ui->leReportIp; break;
    case GenConfigFileCheck::Field::OrganizationId: target = ui->leOrganizationID; break;
    // A result that names no field still shows its message; it just moves neither focus nor scroll
    // position.
    case GenConfigFileCheck::Field::None: return;
    }
    target->setFocus();
    ui->scrGeneralSettings->ensureWidgetVisible(target, 50, 50);
}

// The elements appear in the file in the order they are added here. For most settings "Unchanged"
// is expressed by leaving the element out, so an index that means it must not reach add().
QList<QPair<QString, QString>> GenConfigFile::_configurationElements() const
{
    QList<QPair<QString, QString>> elements;
    const auto add = [&elements](const char *name, const QString &text) {
        elements.append({QString::fromLatin1(name), text});
    };

    if (isEditionSupported()) {
        // With "Unchanged" first, the editions move one place down.
        const int edition = ui->cbEdition->currentIndex() - (isEditionUnchangedSupported() ? 1 : 0);
        // With "Unchanged" in front, index 2 becomes 1 and gives CORP, while index 0 becomes -1,
        // matches neither branch and writes nothing.
        if (edition == 0)
            add("edition", QStringLiteral("EDU"));
        else if (edition == 1)
            add("edition", QStringLiteral("CORP"));
    }
    const bool wifiSwitch = isWifiBluetoothModuleSupported();
    if (wifiSwitch && ui->cbEnableWifiBt->currentIndex() != 0)
        add("enableWifiBluetoothModule", trueOrFalse(ui->cbEnableWifiBt->currentIndex() == 1));
    // Models without the module switch always get the Wi-Fi elements, with empty text when no
    // security mode is chosen. They are left out just when the switch is at off.
    if (!wifiSwitch || ui->cbEnableWifiBt->currentIndex() != 2) {
        add("wifi-ssid", ui->leWifiSsid->text());
        add("wifi-password", ui->leWifiPw->text());
        add("wifi-identity", ui->leWifiUserName->text());
    }
    const bool protection = isSettingsProtectionSupported();
    if (protection && ui->rbIsProtectionEnabledYes->isChecked())
        add("old-password", ui->leIsProtectionPassword->text());
    // Uses the row's own flag, as on_btnSave_clicked() does, so the check and the file agree on
    // whether the password is being cleared.
    const bool clearingShown = !ui->wgClearPassword->isHidden();
    if (protection && clearingShown)
        add("clear-password", trueOrFalse(ui->cbClearPassword->isChecked()));
    // This element is written for every model. Clearing wins over text still sitting in the hidden
    // password field.
    add("settings-password", clearingShown && ui->cbClearPassword->isChecked() ? QString() : ui->leDevicePw->text());

    // Without the AirPlay switch the code and PIN boxes have no "Unchanged" entry: index 0 enables.
    const bool airplay = isAirplaySupported();
    const int airplayCode = ui->cbAirplayPassword->currentIndex();
    // With the AirPlay switch, the code is written only if AirPlay is at enable and the code is
    // not at "Unchanged"; index 1 then gives true. Without the switch it is always written, and
    // index 0 gives true, 1 false.
    if (isAirplayPasswordSupported() && (!airplay || (ui->cbAirplay->currentIndex() == 1 && airplayCode != 0)))
        add("enableAirplayPassword", trueOrFalse(airplayCode == (airplay ? 1 : 0)));
    const int pin = ui->cbPincodeMandatory->currentIndex();
    // Unlike the code, the PIN setting does not depend on AirPlay being enabled, only on whether
    // its combo has the "Unchanged" entry.
    if (isPincodeRequiredSupported() && (!airplay || pin != 0))
        add("pincode-required", enableOrDisable(pin == (airplay ? 1 : 0)));
    if (isGoogleCastSupported() && ui->cbGoogleCast->currentIndex() != 0)
        add("enableGoogleCast", trueOrFalse(ui->cbGoogleCast->currentIndex() == 1));
    if (airplay && ui->cbAirplay->currentIndex() != 0)
        add("enableAirplay", trueOrFalse(ui->cbAirplay->currentIndex() == 1));
    const int miracast = ui->cbMiracast->currentIndex();
    if (isMiracastSupported() && miracast != 0) {
        add("enableMiracast", trueOrFalse(miracast == 1));
        // The password switch is meaningful only with Miracast set to enable, so it is nested here
        // and left out when Miracast is disabled.
        if (miracast == 1 && isMiracastPasswordSupported() && ui->cbMiracastPw->currentIndex() != 0)
            add("enableMiracastPassword", trueOrFalse(ui->cbMiracastPw->currentIndex() == 1));
    }

    if (isReportServiceSupported()) {
        const int service = ui->cbReportService->currentIndex();
        if (service == 1 || service == 2)
            add("report-service", enableOrDisable(service == 1));
        const QString address = ui->leReportIp->text();
        // The masked field keeps its dots when no digit is typed. That counts as no address and is
        // written as an empty element.
        add("remote-manager-ip-address", address == QLatin1String(EmptyMaskedAddress) ? QString() : address);
        add("remote-manager-port-number", QString::number(ui->spinBox_report_port->value()));
        add("report-time-interval", QString::number(ui->spinBox_report_interval->value()));
    }

    // A list without any zone (its file unreadable) leaves nothing chosen, so nothing is written.
    const int zone = ui->cbTimeZone->currentIndex();
    // An empty list has index -1 and "Unchanged" sits at 0, and both fall below the limit when
    // that entry is offered. Without it, index 0 is already a real zone.
    if (isTimeZoneSupported() && zone >= (isTimeZoneUnchangedSupported() ? 1 : 0))
        add("timezone", ui->cbTimeZone->itemData(zone).toString());
    const int unchangedLanguage = isLanguageUnchangedSupported() ? 1 : 0;
    // With "Unchanged" in front, index 3 is written as 2, the position in the list of names. Index
    // 0 becomes -1 and is left out.
    const int language = ui->cbLanguage->currentIndex() - unchangedLanguage;
    if (isLanguageSupported() && language >= 0)
        add("language", QString::number(language));
    return elements;
}

void GenConfigFile::saveFile()
{
    const QString folder = _prompter->existingDirectory(
        this, tr("Select folder"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // An empty folder means the prompt was cancelled, so the save ends without a message and the
    // dialog keeps its entries.
    if (folder.isEmpty())
        return;
    const QChar separator = QDir::separator();
    // A root folder already ends with the separator, so a second one is not added.
    const QString path = folder + (folder.endsWith(separator) ? QString() : QString(separator)) + QLatin1String(FileName);
    // The file holds passwords: the path is logged, never the document.
    qDebug() << "GenConfigFile::saveFile path" << path;

    const QString title = QString::fromLatin1(BoxTitle);
    const auto cannotCreate = [this, &title] { _prompter->warning(this, title, message(MsgCannotCreateFile)); };
    // Only a regular file is replaced; a folder or device of that name is left as it is.
    const QFileInfo existing(path);
    // A name that does not exist yet passes this test; only something existing that is not a file
    // stops the save.
    if (existing.exists() && !existing.isFile()) {
        cannotCreate();
        return;
    }
    // Written beside the target and renamed over it, so a failed write leaves an older file whole.
    // Devices need the passwords in clear text, so only the user may read the file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        cannotCreate();
        return;
    }
    const QByteArray text = documentText(_configurationElements());
    // The steps run in this order and stop at the first failure. Permissions are narrowed before
    // the first password is written, a short write is caught by comparing sizes, and commit()
    // replaces the target only after both succeeded.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(text) != text.size()
        || !file.commit()) {
        // Discards the temporary file, so a failed save leaves nothing half written and an older
        // configuration file stays in place.
        file.cancelWriting();
        cannotCreate();
        return;
    }
    _prompter->information(this, title, tr("File Saved successfully.") + QStringLiteral("\n\n") + path);
}
