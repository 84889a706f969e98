/*
 * Drives a two-step wizard through its named widgets and checks what it shows, how high it is and
 * which XML it saves. A typical test builds a wizard, picks a model with selectType, presses Next,
 * sets fields directly or through drive, and then reads widgets back or saves with saveInto and
 * parses the result. An AnsweringPrompter takes the place of the folder chooser and message boxes
 * and must be handed over before Save is pressed. The wizard posts part of its work to the event
 * loop, so heights are read after settle. Settings live in a singleton, set before a wizard is
 * built.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "core/messages.h"
#include "core/mysetting.h"
#include "credentials/genconfigfile.h"
#include "credentials/genconfigfileprompter.h"
#include "ui_genconfigfile.h"
#include "widgets/listipmenubutton.h"
#include "support/testpaths.h"

namespace {

// Expected texts come from the message catalogue by number, so a reworded message does not break a
// comparison, while showing the wrong message does.
QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

// Finds a widget by object name at any depth, hidden ones included. The callers use the result
// without checking it, so the name must exist in the form with a type that casts to T; the warning
// names the one that does not.
template<typename T = QWidget>
T *child(QWidget &form, const char *name)
{
    T *found = form.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning() << "no" << name;
    return found;
}

// Reads the widget's own hidden flag. isVisible would be false for all widgets of a wizard that
// was not shown, and many tests never show theirs. A widget inside a hidden parent therefore still
// counts as shown unless it was hidden itself.
bool shown(QWidget &form, const char *name)
{
    return !child(form, name)->isHidden();
}

// Runs the calls the wizard deferred to a later pass of the event loop.
void settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions alone, so objects released with deleteLater need
    // this explicit pass to go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Makes the model row of the type current, as a click in the list would, and lets the height
// follow as it does before the user's next click.
bool selectType(GenConfigFile &wizard, int type)
{
    // The result is false when the program version or the type number leaves no such row; callers
    // wrap it in QVERIFY so that a test does not go on with the model selected before.
    auto *list = child<QListWidget>(wizard, "listWidget");
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        // The flag test has to come first: headings carry 1 as their data, so a search for type 1
        // would otherwise stop at the heading in row 0 instead of the model in row 1.
        if ((item->flags() & Qt::ItemIsSelectable) && item->data(Qt::UserRole).toInt() == type) {
            list->setCurrentRow(row);
            settle();
            return true;
        }
    }
    return false;
}

// The types of the listed models, headings as 0, in list order.
QList<int> listedTypes(GenConfigFile &wizard)
{
    QList<int> types;
    auto *list = child<QListWidget>(wizard, "listWidget");
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        // A heading is recognised by its missing selectable flag and not by its data, which is 1
        // and would look like a model of type 1.
        types << ((item->flags() & Qt::ItemIsSelectable) ? item->data(Qt::UserRole).toInt() : 0);
    }
    return types;
}

// On to the settings step with protection answered No.
void nextWithoutProtection(GenConfigFile &wizard)
{
    // click() also works on a button inside a hidden group, so models that do not ask the
    // protection question go through the same two clicks. The settle between them lets the height
    // posted by the answer be applied before the step changes.
    child<QRadioButton>(wizard, "rbIsProtectionEnabledNo")->click();
    settle();
    child<QPushButton>(wizard, "btnNext")->click();
}

// The wizard applies a new height in a later event loop pass; reading height() straight after a
// click would give the old value.
int settledHeight(GenConfigFile &wizard)
{
    settle();
    return wizard.height();
}

// Answers the folder chooser and records the boxes instead of showing them.
class AnsweringPrompter final : public GenConfigFilePrompter
{
public:
    // Keeps the caption and start folder of the latest call and counts the calls, so a test can
    // prove both what was asked and that nothing was asked.
    QString existingDirectory(QWidget *, const QString &caption, const QString &folder) override
    {
        ++foldersAsked;
        this->caption = caption;
        startFolder = folder;
        return answer;
    }
    // Title and text are joined by "|" into one entry, so a single comparison covers both as well
    // as the number of boxes.
    void information(QWidget *, const QString &title, const QString &text) override { informations << title + u'|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { warnings << title + u'|' + text; }

    // The folder handed back to the wizard. Left empty, it acts as a cancelled chooser.
    QString answer;
    // Stays 0 as long as Save stops at a field check, which is how the tests see that checking
    // comes before asking for a folder.
    int foldersAsked = 0;
    QString caption;
    QString startFolder;
    QStringList informations;
    QStringList warnings;
};

// Drives the wizard through steps separated by ";": "next" presses Next, "name=value" sets a
// combo box's index (or, as "@data", the item with that data), a line edit's text, a spin box's
// value, or clicks a button or check box whose value is 1 and whose state differs.
void drive(GenConfigFile &wizard, const QString &steps)
{
    // Skipping empty parts allows a trailing ";". A prefix such as
    // "rbIsProtectionEnabledNo=1;next;" is thus two steps whether it is used alone or followed by
    // more. A value cannot contain ";" itself.
    for (const QString &step : steps.split(u';', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("next")) {
            // Work posted by the steps before is finished first, as it would be by the time a user
            // reaches the button.
            settle();
            child<QPushButton>(wizard, "btnNext")->click();
            continue;
        }
        // The first "=" splits the step, so a value may contain further ones.
        const qsizetype equals = step.indexOf(u'=');
        const QString name = step.left(equals);
        const QString value = step.mid(equals + 1);
        QObject *target = wizard.findChild<QObject *>(name);
        // A failing check returns from drive alone. The test is marked as failed, but its caller
        // carries on with the remaining steps undone.
        QVERIFY2(target, qPrintable(name));
        // The target's class decides how the value is read: "cbEdition=2" picks index 2,
        // "cbTimeZone=@Pacific/Honolulu" picks the item holding that data. Steps run strictly in
        // order, which matters because some choices disable and empty other fields. A button is
        // clicked rather than set, so its click handlers run, and it is left alone when it already
        // has the wanted state.
        if (auto *combo = qobject_cast<QComboBox *>(target))
            combo->setCurrentIndex(value.startsWith(u'@') ? combo->findData(value.mid(1)) : value.toInt());
        else if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->setText(value);
        else if (auto *spin = qobject_cast<QSpinBox *>(target))
            spin->setValue(value.toInt());
        else if (auto *button = qobject_cast<QAbstractButton *>(target); button && button->isChecked() != (value == u'1'))
            button->click();
    }
}

// Presses Save with the folder answered; the file's bytes, empty when none was written.
QByteArray saveInto(GenConfigFile &wizard, AnsweringPrompter &prompter, const QString &folder)
{
    // The answer must be in place before the click, because the chooser is asked while the click
    // is being handled.
    prompter.answer = folder;
    child<QPushButton>(wizard, "btnSave")->click();
    // filePath adds a separator only where one is needed, so a folder ending in "/" works as well.
    // An empty folder, the cancelled case, resolves against the working directory, where no such
    // file is expected.
    QFile file(QDir(folder).filePath(QStringLiteral("ZeloAutoConfig.xml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The setting elements of a file as "name=text", in file order.
QStringList settingElements(const QByteArray &text)
{
    // An element without text comes out as "name=" and a missing one does not come out at all. The
    // tests rely on that difference, for example for "wifi-ssid=" against no wifi-ssid.
    QDomDocument document;
    // Unparsable input gives one telling entry instead of an empty list, which would satisfy a
    // check that an element is absent.
    if (!document.setContent(text))
        return {QStringLiteral("unreadable")};
    QStringList elements;
    // The settings sit one level below the root. Without that child the element is null, the loop
    // does not run and the list is empty.
    const QDomElement settings = document.documentElement().firstChildElement(QStringLiteral("ZeloARC"));
    for (QDomElement e = settings.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements << e.tagName() + u'=' + e.text();
    return elements;
}

// A new wizard for the type, driven through the steps and saved into a fresh folder: the file's
// bytes. Every check must pass.
void savedFile(int type, const QString &steps, QByteArray *text)
{
    // The bytes go out through a pointer because QVERIFY and QCOMPARE return without a value and
    // so need a void function.
    GenConfigFile wizard;
    AnsweringPrompter prompter;
    wizard.setPrompter(&prompter);
    QVERIFY(selectType(wizard, type));
    drive(wizard, steps);
    // The folder is deleted at the end of this function, so the bytes have to be read before it
    // returns.
    QTemporaryDir folder;
    *text = saveInto(wizard, prompter, folder.path());
    // No error text and no warning means that Save got past its field checks and its writing;
    // without these two checks an empty result would show up later as a puzzling difference.
    QCOMPARE(child<QLabel>(wizard, "leGeneralErr")->text(), QString());
    QCOMPARE(prompter.warnings, QStringList());
}

// A fixture that cannot be opened reads as empty, so the comparison with a saved file fails rather
// than being skipped.
QByteArray fixture(const QString &name)
{
    QFile file(ZeloTest::dataPath(u"/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sixteen codes whose order is shared by two other places: the letters of each
// capabilityMatrix_data row and the list of answers in capabilityMatrix. All three are matched by
// position, so a code added or moved here has to be added or moved there too.
const char *const MatrixCodes = "644 656 645 654 646 657 648 647 652 649 650 651 664 665 666 689";

} // namespace

// Qt Test runs each private slot as a test, calling a slot first when its name ends in "_data" to
// fill the table, and runs init and cleanup around each row. The class has no fields: a test owns
// its wizard, prompter and folder, so rows do not depend on one another through it.
class tst_GenConfigFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void formContract_data();
    void formContract();
    void formItemsSurviveRetranslation();
    void tabOrderWalksTheSettings();
    void modelListOpensOnTheFirstModel();
    void modelListFollowsProgramVersion_data();
    void modelListFollowsProgramVersion();
    void capabilityMatrix_data();
    void capabilityMatrix();
    void nextChecksCurrentPassword_data();
    void nextChecksCurrentPassword();
    void protectionQuestionSetsStepHeight();
    void titleNamesModelAndProtection();
    void nextRefillsOnlyTheModelDependentChoices();
    void wifiSwitchAndSecurityDriveRows_data();
    void wifiSwitchAndSecurityDriveRows();
    void settingsHeightCountsHiddenRows();
    void reportPortComesFromTheSetting_data();
    void reportPortComesFromTheSetting();
    void addressMenuFillsReportAddress();
    void reportAddressTypedAfterAClick_data();
    void reportAddressTypedAfterAClick();
    void deferredCallsDoNotOutliveTheWizard();
    void fileMatchesGolden_data();
    void fileMatchesGolden();
    void elementConditions_data();
    void elementConditions();
    void saveShowsTheFirstFailure();
    void saveWritesIntoTheChosenFolder_data();
    void saveWritesIntoTheChosenFolder();
    void saveFailureKeepsWhatIsThere_data();
    void saveFailureKeepsWhatIsThere();
};

// Without the reset a row could inherit the settings of an earlier one. After the "3.0.2" row, for
// instance, type 20 would be missing from the list and selectType would fail in unrelated tests.
// An empty DebugVersion makes the program's own version count.
void tst_GenConfigFile::init()
{
    MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QString());
    MySetting::getInstance()->set(MySetting::keyText(MySetting::REPORT_SERVER_PORT), QStringLiteral("20142"));
}

// Calls and deletions still queued by one row are run here, so they do not fire in the middle of
// the next.
void tst_GenConfigFile::cleanup()
{
    settle();
}

void tst_GenConfigFile::formContract_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Builds the row name from widget and property, such as "leDevicePw.maxLength", so a failure
    // names exactly what changed in the form.
    const auto row = [](const char *name, const char *className, const char *property, const QVariant &value) {
        QTest::addRow("%s.%s", name, property) << QString::fromLatin1(name) << QString::fromLatin1(className)
                                               << QByteArray(property) << value;
    };
    row("GenConfigFile", "QDialog", "windowTitle", QStringLiteral("Generate Configuration File"));
    row("GenConfigFile", "QDialog", "minimumWidth", 450);
    row("GenConfigFile", "QDialog", "maximumWidth", 450);
    row("leIsProtectionPassword", "QLineEdit", "maxLength", 12);
    row("leIsProtectionPassword", "QLineEdit", "echoMode", int(QLineEdit::Password));
    row("leDevicePw", "QLineEdit", "maxLength", 12);
    row("leDevicePw", "QLineEdit", "echoMode", int(QLineEdit::Password));
    row("leDevicePw", "QLineEdit", "placeholderText", QStringLiteral("Unchanged"));
    row("leWifiSsid", "QLineEdit", "maxLength", 32);
    row("leWifiUserName", "QLineEdit", "maxLength", 63);
    row("leWifiUserName", "QLineEdit", "echoMode", int(QLineEdit::Normal));
    row("leWifiPw", "QLineEdit", "maxLength", 63);
    row("leWifiPw", "QLineEdit", "echoMode", int(QLineEdit::Password));
    row("leWebUrl", "QLineEdit", "maxLength", 256);
    row("leOrganizationID", "QLineEdit", "maxLength", 4);
    row("leOrganizationID_2", "QLineEdit", "maxLength", 4);
    // The blank character is a space, which the mask reads back without.
    row("leReportIp", "QLineEdit", "inputMask", QStringLiteral("000.000.000.000"));
    // With the blanks left out, the three separators remain. An untouched address is therefore
    // "..." and not an empty string, and code that asks whether an address was given has to allow
    // for that.
    row("leReportIp", "QLineEdit", "text", QStringLiteral("..."));
    row("spinBox_report_port", "QSpinBox", "minimum", 1025);
    row("spinBox_report_port", "QSpinBox", "maximum", 65535);
    // This is the form's own default. The test builds no wizard, so the stored port setting has no
    // part in it.
    row("spinBox_report_port", "QSpinBox", "value", 20142);
    row("spinBox_report_interval", "QSpinBox", "minimum", 3);
    row("spinBox_report_interval", "QSpinBox", "maximum", 30);
    row("spinBox_report_interval", "QSpinBox", "value", 15);
    row("btn_ip_selector", "ListIpMenuButton", "text", QStringLiteral("..."));
    row("btnSave", "QPushButton", "text", QStringLiteral("Save ..."));
    row("rbZeloArc", "QRadioButton", "checked", true);
    row("rbZeloQ1", "QRadioButton", "text", QStringLiteral("ZeloLumen"));
    row("rbZeloQ9", "QRadioButton", "text", QStringLiteral("ZeloQ9"));
    row("rbIsProtectionEnabledYes", "QRadioButton", "checked", true);
    row("rbIsProtectionEnabledNo", "QRadioButton", "checked", false);
    row("cbClearPassword", "QCheckBox", "checked", false);
    row("cbDefaultWebUrl", "QCheckBox", "checked", false);
    row("stkTypeSelBase", "QStackedWidget", "currentIndex", 1);
    row("lbIsProtectionPasswordErr", "QLabel", "wordWrap", true);
    row("leGeneralErr", "QLabel", "minimumSize", QSize(340, 40));
    row("lbIsProtectionPasswordErr", "QLabel", "maximumSize", QSize(240, 50));
    row("gbWifi", "QGroupBox", "title", QStringLiteral("WiFi"));
    row("gbDsCloud", "QGroupBox", "title", QStringLiteral("ZeloSign Cloud"));
    row("label_11", "QLabel", "text", QStringLiteral("1. Which device type are you like to setup?"));
    row("lbEnableWifiBt", "QLabel", "text", QStringLiteral("Activate the Wi-Fi & Bluetooth:"));
}

void tst_GenConfigFile::formContract()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    // The form alone, before the wizard changes anything.
    QDialog dialog;
    Ui::GenConfigFile form;
    form.setupUi(&dialog);
    // findChild searches below the dialog and not the dialog itself, so rows about "GenConfigFile"
    // need this separate case.
    QObject *object = name == dialog.objectName() ? &dialog : dialog.findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // The class is compared by name through the meta-object, which also accepts a subclass.
    QVERIFY(object->inherits(className.toLatin1().constData()));
    const QVariant actual = object->property(property.constData());
    // Enum properties such as echoMode come back as their enum type while the row holds an int.
    // Converting both sides to int makes the two comparable.
    if (value.typeId() == QMetaType::Int)
        QCOMPARE(actual.toInt(), value.toInt());
    else
        QCOMPARE(actual, value);
}

void tst_GenConfigFile::formItemsSurviveRetranslation()
{
    QDialog dialog;
    Ui::GenConfigFile form;
    form.setupUi(&dialog);
    // setupUi has already set the texts once. A second call, as on a change of language, must
    // replace the item texts in place: cbEdition has to keep two entries and not grow to four.
    form.retranslateUi(&dialog);

    const auto items = [](const QComboBox *combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    QCOMPARE(items(form.cbEdition), (QStringList{"Education", "Corporate"}));
    QCOMPARE(items(form.cbEnableWifiBt), (QStringList{"Unchanged", "Enable", "Disable"}));
    QCOMPARE(items(form.cbSecurity), (QStringList{"Unchanged", "WEP/WPA/WPA2", "802.1x"}));
    // Order matters as well as spelling, because the position of a language ends up as a number in
    // the saved file. The accent in the eighth name is a separate combining character, U+0301,
    // written as an escape because it is hard to see and the comparison is exact.
    const QStringList languages{QStringLiteral("English"), QStringLiteral("中文 (繁體)"), QStringLiteral("中文 (简体)"),
                                QStringLiteral("日本語"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                                QStringLiteral("Español"), QStringLiteral("P\u0443\u0301\u0441\u0441\u043a\u0438\u0439"),
                                QStringLiteral("Polski"), QStringLiteral("Italiano"), QStringLiteral("Svenska"),
                                QStringLiteral("Dansk"), QStringLiteral("Nederlands"), QStringLiteral("한국어")};
    QCOMPARE(items(form.cbLanguage), languages);
    // The form leaves these boxes empty and the wizard fills them when it runs. Items added in the
    // form would show up here.
    for (QComboBox *combo : {form.cbTimeZone, form.cbGoogleCast, form.cbAirplay, form.cbReportService})
        QCOMPARE(combo->count(), 0);
    // The seven device-type buttons sit on the page that is never shown.
    QCOMPARE(form.stkTypeSelBase->currentWidget(), form.page);
    QCOMPARE(form.rbZeloArc->parentWidget(), form.wgTypeSelBasePage1);
}

void tst_GenConfigFile::tabOrderWalksTheSettings()
{
    GenConfigFile wizard;
    QVERIFY(selectType(wizard, 8));
    nextWithoutProtection(wizard);
    // Tab passes over hidden and disabled widgets, so security 802.1x and reporting Enable are
    // chosen first to bring out the identity field and the report group. With WEP/WPA/WPA2
    // leWifiUserName would be missing from the walk.
    child<QComboBox>(wizard, "cbSecurity")->setCurrentIndex(2);
    child<QComboBox>(wizard, "cbReportService")->setCurrentIndex(1);
    wizard.show();
    // focusWidget is null until the window is active, so the walk cannot start earlier.
    QVERIFY(QTest::qWaitForWindowActive(&wizard));

    child(wizard, "cbSecurity")->setFocus();
    QStringList walked;
    // Eight presses cover the seven fields after cbSecurity and one step beyond, which shows that
    // the order leaves the settings for btnBack.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"leWifiSsid", "leWifiUserName", "leWifiPw", "leReportIp", "btn_ip_selector",
                                  "spinBox_report_port", "spinBox_report_interval", "btnBack"}));
}

void tst_GenConfigFile::modelListOpensOnTheFirstModel()
{
    GenConfigFile wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    auto *list = child<QListWidget>(wizard, "listWidget");
    // Row 0 is the ZeloBeam heading, so the first row that can be selected is 1.
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("   ZeloArc"));
    QCOMPARE(wizard.selectedDeviceType(), 1);
    // Headings are disabled items, which a style would normally draw greyed; this rule keeps them
    // black.
    QVERIFY(list->styleSheet().contains(QLatin1String("QListWidget::Item:disabled{color: rgb(0,0,0);}")));

    const QStringList headings{"ZeloBeam", "ZeloPanel", "ZeloScreen", "ZeloLumen"};
    QStringList seen;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        QCOMPARE(item->sizeHint().height(), 20);
        if (item->flags() & Qt::ItemIsSelectable)
            continue;
        seen << item->text();
        QVERIFY(!(item->flags() & Qt::ItemIsEnabled));
        QVERIFY(item->font().bold());
        // The heading's data is the type of the first model, so it cannot be used to tell headings
        // from models.
        QCOMPARE(item->data(Qt::UserRole).toInt(), 1);
        // A click on a heading does not take the selection away from the model.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(wizard.selectedDeviceType(), 1);
    }
    QCOMPARE(seen, headings);
    // Row 0 is a heading, rows 1 to 10 are the ten ZeloBeam models and row 11 is the ZeloPanel
    // heading, which puts the first panel in row 12.
    QCOMPARE(list->item(12)->text(), QStringLiteral("   HZ1 Series"));
    QCOMPARE(list->item(8)->text(), QStringLiteral("   ZeloBeam ZB-H39"));
}

void tst_GenConfigFile::modelListFollowsProgramVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("kiteButton");

    // The leading 0 is the ZeloPanel heading. No version in this table removes a panel, so the
    // rows share the block.
    const QList<int> panels{0, 16, 23, 11, 4, 24, 25, 26};
    QTest::newRow("own version: everything") << QString()
        << (QList<int>{0, 1, 2, 3, 6, 17, 22, 20, 10, 8, 9} + panels + QList<int>{0, 18, 19, 21, 0, 7}) << true;
    // Compared with the full list, type 19 alone is gone. Types 18 and 21 keep their heading in
    // the list.
    QTest::newRow("3.1.4: no XX1, the display heading stays for XX0")
        << "3.1.4" << (QList<int>{0, 1, 2, 3, 6, 17, 22, 20, 10, 8, 9} + panels + QList<int>{0, 18, 21, 0, 7}) << true;
    // Types 20, 8, 18, 19 and 21 are gone. The ZeloScreen heading has no model left and goes with
    // them, so the list ends in the panels followed by {0, 7}.
    QTest::newRow("3.1.1: ZB-H38, ZB-H52 and every display gone")
        << "3.1.1" << (QList<int>{0, 1, 2, 3, 6, 17, 22, 10, 9} + panels + QList<int>{0, 7}) << true;
    // The list is the same as for 3.1.1 and still holds type 6; the separate kiteButton column is
    // what tells the two versions apart.
    QTest::newRow("3.0.2: the ZeloKite button hidden too")
        << "3.0.2" << (QList<int>{0, 1, 2, 3, 6, 17, 22, 10, 9} + panels + QList<int>{0, 7}) << false;
}

void tst_GenConfigFile::modelListFollowsProgramVersion()
{
    QFETCH(QString, version);
    QFETCH(QList<int>, types);
    QFETCH(bool, kiteButton);

    // Has to come before the constructor, because the list is read right after the wizard is
    // built.
    MySetting::getInstance()->set(QStringLiteral("DebugVersion"), version);
    GenConfigFile wizard;
    QCOMPARE(listedTypes(wizard), types);
    QCOMPARE(shown(wizard, "rbZeloKite"), kiteButton);
}

void tst_GenConfigFile::capabilityMatrix_data()
{
    QTest::addColumn<int>("type");
    // One Y or - per code of MatrixCodes.
    QTest::addColumn<QString>("offered");

    const auto row = [](const char *model, int type, const char *offered) {
        QTest::newRow(model) << type << QString::fromLatin1(offered);
    };
    // Read against MatrixCodes, this row offers the twelve codes 644 to 651, neither 664 nor 665,
    // offers 666 and not 689.
    row("ZeloArc", 1, "YYYYYYYYYYYY--Y-");
    row("ZeloSpan", 2, "YYYYYYYYYYYY----");
    // The one model with a language choice (646) but no Unchanged entry in it (657). The language
    // rows of elementConditions_data use type 3 for this reason.
    row("ZeloRay", 3, "--YYY-YYYYYY--Y-");
    row("ZeloKite", 6, "--YYYYYYYYYY----");
    row("ZeloBeam ZB-H14", 17, "--YYYYYYYYYY----");
    row("ZeloBeam ZB-H26", 22, "YYYYYYYYYYYYY---");
    row("ZeloBeam ZB-H38", 20, "YYYYYYYYYYYYYYY-");
    row("ZeloBeam ZB-H39", 10, "YYYYYYYYYYYYY---");
    row("ZeloBeam ZB-H52", 8, "YYYYYYYYYYYYYYY-");
    row("ZeloBeam ZB-H53", 9, "YYYYYYYYYYYYY---");
    row("HZ1 Series", 16, "YYYYYYYYYYYY----");
    row("HZ2 Series", 23, "YYYYYYYYYYYY----");
    row("GW Series", 11, "YYYYYY--YYYY----");
    row("RV Series", 4, "YYYYYYYYYYYY----");
    row("PX2 Series", 24, "YYYYYYYYYYYY----");
    // The one model with the Wi-Fi and Bluetooth switch (689). It also answers yes to 656 while
    // its edition row (644) is not offered.
    row("PX3 Series", 25, "-YYYYY--YYYY---Y");
    row("PY3, HZ3 Series", 26, "YYYYYY--YYYY----");
    row("MQ XX0 Series", 18, "YYYYYYYYYYYY--Y-");
    row("MQ XX1 Series", 19, "YYYYYYYYYYYYYYY-");
    row("MQ XX3 Series", 21, "YYYYYYYYYYYYY-Y-");
    row("ZeloLumen", 7, "YYYYYYYYYYYY----");
}

void tst_GenConfigFile::capabilityMatrix()
{
    QFETCH(int, type);
    QFETCH(QString, offered);
    const QStringList codes = QString::fromLatin1(MatrixCodes).split(QLatin1Char(' '));
    // Guards the positional lookups below: a row with a letter too few would read past the end of
    // the string.
    QCOMPARE(offered.size(), codes.size());
    QHash<QString, bool> y;
    for (int i = 0; i < codes.size(); ++i)
        y.insert(codes.at(i), offered.at(i) == QLatin1Char('Y'));

    GenConfigFile wizard;
    QVERIFY(selectType(wizard, type));
    // Must stay in the order of MatrixCodes, since answer i is compared with code i.
    const QList<bool> answers{wizard.isEditionSupported(), wizard.isEditionUnchangedSupported(),
                              wizard.isTimeZoneSupported(), wizard.isTimeZoneUnchangedSupported(),
                              wizard.isLanguageSupported(), wizard.isLanguageUnchangedSupported(),
                              wizard.isSettingsProtectionSupported(), wizard.isSettingsPasswordSupported(),
                              wizard.isAirplaySupported(), wizard.isAirplayPasswordSupported(),
                              wizard.isPincodeRequiredSupported(), wizard.isGoogleCastSupported(),
                              wizard.isMiracastSupported(), wizard.isMiracastPasswordSupported(),
                              wizard.isReportServiceSupported(), wizard.isWifiBluetoothModuleSupported()};
    for (int i = 0; i < codes.size(); ++i)
        QVERIFY2(answers.at(i) == y.value(codes.at(i)), qPrintable(QStringLiteral("code ") + codes.at(i)));
    // Code 648 governs the protection question on the first step, so it is checked before Next
    // leaves that step.
    QCOMPARE(shown(wizard, "wgDeviceTypeSel2"), y.value("648"));

    nextWithoutProtection(wizard);
    const QString unchanged = catalogueText(249);
    // Tells by the text of item 0 whether the box begins with Unchanged. That entry shifts the
    // real choices by one, which the saved values have to take into account.
    const auto startsUnchanged = [&](const char *combo) {
        return child<QComboBox>(wizard, combo)->itemText(0) == unchanged;
    };
    QCOMPARE(shown(wizard, "wgGeneralSettings"), true);
    QCOMPARE(shown(wizard, "wgEdition"), y.value("644"));
    // Without an edition row the first entry of its box says nothing: type 25 has 656 but not 644.
    if (y.value("644"))
        QCOMPARE(startsUnchanged("cbEdition"), y.value("656"));
    QCOMPARE(shown(wizard, "wgTimeZone"), y.value("645"));
    QCOMPARE(startsUnchanged("cbTimeZone"), y.value("654"));
    QCOMPARE(shown(wizard, "wgLanguage"), y.value("646"));
    QCOMPARE(startsUnchanged("cbLanguage"), y.value("657"));
    // Clearing needs a current password, and protection was answered No.
    QCOMPARE(shown(wizard, "wgClearPassword"), false);
    QCOMPARE(shown(wizard, "wgSettingsPassword"), y.value("647"));
    QCOMPARE(shown(wizard, "wgAirplay"), y.value("652"));
    // These two boxes have no code of their own for Unchanged; they start with it exactly on the
    // models that have the AirPlay switch.
    QCOMPARE(startsUnchanged("cbAirplayPassword"), y.value("652"));
    QCOMPARE(startsUnchanged("cbPincodeMandatory"), y.value("652"));
    // With the AirPlay switch the code row waits for AirPlay Enable.
    QCOMPARE(shown(wizard, "wgAirplayPassword"), !y.value("652") && y.value("649"));
    QCOMPARE(shown(wizard, "wgPincodeMandatory"), y.value("650"));
    QCOMPARE(shown(wizard, "wgGoogleCast"), y.value("651"));
    QCOMPARE(shown(wizard, "wgMiracast"), y.value("664"));
    // The PIN row stays hidden on all models at first, because Miracast has not been set to Enable
    // yet.
    QCOMPARE(shown(wizard, "wgMiracastPw"), false);
    QCOMPARE(shown(wizard, "gbFleetConsole"), y.value("666"));
    QCOMPARE(shown(wizard, "wgEnableWifiBt"), y.value("689"));
    QCOMPARE(shown(wizard, "gbDsCloud"), false);

    if (y.value("652")) {
        child<QComboBox>(wizard, "cbAirplay")->setCurrentIndex(1);
        QVERIFY(shown(wizard, "wgAirplayPassword"));
    }
    // Index 1 is Enable. The PIN row then appears if the model has code 665, which the MQ XX3
    // Series lacks although it offers Miracast.
    if (y.value("664")) {
        child<QComboBox>(wizard, "cbMiracast")->setCurrentIndex(1);
        QCOMPARE(shown(wizard, "wgMiracastPw"), y.value("665"));
    }
}

void tst_GenConfigFile::nextChecksCurrentPassword_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("password");
    // Empty when Next goes on to the settings step.
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << 1 << "" << catalogueText(74);
    // Types 1 and 8 stand for the two password rules. The long one refuses eight characters made
    // of lower-case letters and digits, and accepts them once one letter is a capital.
    QTest::newRow("long rule: lower-case letters and digits") << 1 << "abcd1234" << catalogueText(73);
    QTest::newRow("long rule: passes") << 1 << "Abcd1234" << "";
    QTest::newRow("short rule: three bytes") << 8 << "abc" << catalogueText(230);
    QTest::newRow("short rule: four bytes pass") << 8 << "a b!" << "";
    // The length is counted in UTF-8 bytes: two characters of two bytes make 4 and pass, while
    // "abc" makes 3 and fails.
    QTest::newRow("short rule: two characters of two bytes pass") << 8 << "éé" << "";
}

void tst_GenConfigFile::nextChecksCurrentPassword()
{
    QFETCH(int, type);
    QFETCH(QString, password);
    QFETCH(QString, error);

    GenConfigFile wizard;
    QVERIFY(selectType(wizard, type));
    // Fixes the starting point, so that the later 410 can be read as 360 plus 50 for the error
    // label.
    QCOMPARE(settledHeight(wizard), 360);
    child<QLineEdit>(wizard, "leIsProtectionPassword")->setText(password);
    child<QPushButton>(wizard, "btnNext")->click();

    auto *errorLabel = child<QLabel>(wizard, "lbIsProtectionPasswordErr");
    if (error.isEmpty()) {
        QVERIFY(shown(wizard, "wgGeneralSettings"));
        QVERIFY(errorLabel->isHidden());
        return;
    }
    QVERIFY(!shown(wizard, "wgGeneralSettings"));
    QVERIFY(shown(wizard, "wgNext"));
    QCOMPARE(errorLabel->text(), error);
    QVERIFY(!errorLabel->isHidden());
    QCOMPARE(settledHeight(wizard), 410);
    // A refused password stays in the field for the user to correct.
    QCOMPARE(child<QLineEdit>(wizard, "leIsProtectionPassword")->text(), password);
}

void tst_GenConfigFile::protectionQuestionSetsStepHeight()
{
    GenConfigFile wizard;
    // No settle here: the opening height is already set when the constructor returns.
    QCOMPARE(wizard.height(), 360);
    child<QRadioButton>(wizard, "rbIsProtectionEnabledNo")->click();
    QVERIFY(!shown(wizard, "wgIsProtectionEnabledPw"));
    // Hiding the password row takes 40 off the 360.
    QCOMPARE(settledHeight(wizard), 320);

    // GW Series does not ask about protection at all, so the whole question goes and another 60
    // with it.
    QVERIFY(selectType(wizard, 11));
    QVERIFY(!shown(wizard, "wgDeviceTypeSel2"));
    QCOMPARE(settledHeight(wizard), 260);

    // The question comes back with No still chosen, so Yes has to be clicked to return to the full
    // 360.
    QVERIFY(selectType(wizard, 2));
    QVERIFY(shown(wizard, "wgDeviceTypeSel2"));
    child<QRadioButton>(wizard, "rbIsProtectionEnabledYes")->click();
    QCOMPARE(settledHeight(wizard), 360);
}

void tst_GenConfigFile::titleNamesModelAndProtection()
{
    GenConfigFile wizard;
    auto *title = child<QLabel>(wizard, "lbDeviceTypeTitle");
    // PX3 Series has no protection question, so Next needs no password and the title carries no
    // addition about protection. The title also spells the model differently from the list, "PX-3"
    // against "PX3".
    QVERIFY(selectType(wizard, 25));
    child<QPushButton>(wizard, "btnNext")->click();
    QCOMPARE(title->text(), QStringLiteral("ZeloPanel PX-3 Series"));

    child<QPushButton>(wizard, "btnBack")->click();
    QVERIFY(selectType(wizard, 16));
    // Four lower-case letters are enough here because HZ1 Series takes the short password rule.
    child<QLineEdit>(wizard, "leIsProtectionPassword")->setText(QStringLiteral("abcd"));
    child<QPushButton>(wizard, "btnNext")->click();
    QCOMPARE(title->text(), QStringLiteral("ZeloPanel ZP-F17 - ") + catalogueText(150));
    QVERIFY(shown(wizard, "wgClearPassword"));
    // A password cannot be cleared and replaced at once, so ticking the box takes the new-password
    // row away.
    child<QCheckBox>(wizard, "cbClearPassword")->click();
    QVERIFY(!shown(wizard, "wgSettingsPassword"));

    child<QPushButton>(wizard, "btnBack")->click();
    // The clear box was left ticked. With protection answered No it must no longer count, so the
    // new-password row has to come back.
    nextWithoutProtection(wizard);
    QCOMPARE(title->text(), QStringLiteral("ZeloPanel ZP-F17 - ") + catalogueText(151));
    QVERIFY(!shown(wizard, "wgClearPassword"));
    QVERIFY(shown(wizard, "wgSettingsPassword"));
}

void tst_GenConfigFile::nextRefillsOnlyTheModelDependentChoices()
{
    GenConfigFile wizard;
    QVERIFY(selectType(wizard, 8));
    nextWithoutProtection(wizard);
    // Both models of this test offer all the groups used here, so a difference after the change
    // comes from refilling and not from hiding. Index 2 is chosen in the boxes because it differs
    // from the 0 that a refill leaves behind.
    const char *const refilled[] = {"cbEdition", "cbTimeZone", "cbLanguage", "cbAirplayPassword", "cbPincodeMandatory"};
    const char *const kept[] = {"cbGoogleCast", "cbAirplay", "cbMiracast", "cbReportService", "cbSecurity"};
    for (const char *name : refilled)
        child<QComboBox>(wizard, name)->setCurrentIndex(2);
    for (const char *name : kept)
        child<QComboBox>(wizard, name)->setCurrentIndex(2);
    child<QLineEdit>(wizard, "leWifiSsid")->setText(QStringLiteral("office"));

    child<QPushButton>(wizard, "btnBack")->click();
    QVERIFY(shown(wizard, "wgNext"));
    QVERIFY(selectType(wizard, 20));
    child<QPushButton>(wizard, "btnNext")->click();

    for (const char *name : refilled)
        QVERIFY2(child<QComboBox>(wizard, name)->currentIndex() == 0, name);
    for (const char *name : kept)
        QVERIFY2(child<QComboBox>(wizard, name)->currentIndex() == 2, name);
    QCOMPARE(child<QLineEdit>(wizard, "leWifiSsid")->text(), QStringLiteral("office"));
    // The language list the device speaks replaces the form's own names.
    QCOMPARE(child<QComboBox>(wizard, "cbLanguage")->itemText(5), QStringLiteral("Francais"));
    // The zone identifier is kept as item data from the first real entry on; index 0 is Unchanged.
    QCOMPARE(child<QComboBox>(wizard, "cbTimeZone")->itemData(1).toString().isEmpty(), false);
}

void tst_GenConfigFile::wifiSwitchAndSecurityDriveRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("wifiSwitch");
    QTest::addColumn<int>("security");
    // Shown rows among security, SSID, password and identity, as four letters (S, s, p, i) or -.
    QTest::addColumn<QString>("rows");
    // Fields enabled among SSID, password and identity.
    QTest::addColumn<QString>("enabled");

    QTest::newRow("security unchanged") << 8 << 0 << 0 << "S---" << "---";
    QTest::newRow("WEP/WPA/WPA2") << 8 << 0 << 1 << "Ssp-" << "sp-";
    QTest::newRow("802.1x") << 8 << 0 << 2 << "Sspi" << "spi";
    // Type 25 is needed from here on, as it is the model with the Wi-Fi switch. On type 8 the
    // switch row is hidden and index 0 is passed to it.
    QTest::newRow("switch unchanged keeps the Wi-Fi rows") << 25 << 0 << 2 << "Sspi" << "spi";
    QTest::newRow("switch enable keeps the Wi-Fi rows") << 25 << 1 << 1 << "Ssp-" << "sp-";
    // Disable hides the rows but leaves the fields enabled, because enabling follows the security
    // choice alone.
    QTest::newRow("switch disable hides them") << 25 << 2 << 2 << "----" << "spi";
}

void tst_GenConfigFile::wifiSwitchAndSecurityDriveRows()
{
    QFETCH(int, type);
    QFETCH(int, wifiSwitch);
    QFETCH(int, security);
    QFETCH(QString, rows);
    QFETCH(QString, enabled);

    GenConfigFile wizard;
    QVERIFY(selectType(wizard, type));
    nextWithoutProtection(wizard);
    auto *ssid = child<QLineEdit>(wizard, "leWifiSsid");
    auto *password = child<QLineEdit>(wizard, "leWifiPw");
    auto *identity = child<QLineEdit>(wizard, "leWifiUserName");
    // 802.1x enables all three fields, so they can be filled first. Going on to the row's own
    // security then shows which of them are emptied again.
    child<QComboBox>(wizard, "cbSecurity")->setCurrentIndex(2);
    ssid->setText(QStringLiteral("net"));
    password->setText(QStringLiteral("secret12"));
    identity->setText(QStringLiteral("me"));

    child<QComboBox>(wizard, "cbSecurity")->setCurrentIndex(security);
    child<QComboBox>(wizard, "cbEnableWifiBt")->setCurrentIndex(wifiSwitch);
    QString seen;
    seen += shown(wizard, "wgSecurity") ? 'S' : '-';
    seen += shown(wizard, "wgSSID") ? 's' : '-';
    seen += shown(wizard, "wgWifiPw") ? 'p' : '-';
    seen += shown(wizard, "wgIdentity") ? 'i' : '-';
    QCOMPARE(seen, rows);
    QString fields;
    fields += ssid->isEnabled() ? 's' : '-';
    fields += password->isEnabled() ? 'p' : '-';
    fields += identity->isEnabled() ? 'i' : '-';
    QCOMPARE(fields, enabled);
    // A field that is disabled has been emptied as well.
    for (QLineEdit *field : {ssid, password, identity})
        QVERIFY(field->isEnabled() || field->text().isEmpty());
    // Ties the real window height to the wizard's own calculation, so a row shown or hidden
    // without a matching height is noticed.
    QCOMPARE(settledHeight(wizard), wizard.settingsStepHeight());
}

void tst_GenConfigFile::settingsHeightCountsHiddenRows()
{
    GenConfigFile wizard;
    QVERIFY(selectType(wizard, 25));
    child<QPushButton>(wizard, "btnNext")->click();
    // Hidden: edition, clear and new password; AirPlay code, Miracast and its PIN; SSID, password,
    // identity (27 each) and the error row (45).
    QCOMPARE(settledHeight(wizard), 710 - 9 * 27 - 45);

    // AirPlay Enable brings out the code row, so eight hidden rows remain: 710 - 216 - 45 = 449.
    child<QComboBox>(wizard, "cbAirplay")->setCurrentIndex(1);
    QCOMPARE(settledHeight(wizard), 710 - 8 * 27 - 45);
    // 802.1x brings out SSID, password and identity together, which leaves five hidden rows: 710 -
    // 135 - 45 = 530.
    child<QComboBox>(wizard, "cbSecurity")->setCurrentIndex(2);
    QCOMPARE(settledHeight(wizard), 710 - 5 * 27 - 45);
}

void tst_GenConfigFile::reportPortComesFromTheSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("port");

    QTest::newRow("stored port") << "30111" << 30111;
    // 80 lies under the spin box minimum of 1025 and is raised to it.
    QTest::newRow("below the range is clamped") << "80" << 1025;
    // Text that is no number must not turn into 0, which would then be clamped to 1025; the
    // default 20142 is expected instead.
    QTest::newRow("not a number gives the default") << "port" << 20142;
}

void tst_GenConfigFile::reportPortComesFromTheSetting()
{
    QFETCH(QString, setting);
    QFETCH(int, port);

    // Overrides what init stored. The wizard is built afterwards because the test reads the port
    // without any further step.
    MySetting::getInstance()->set(MySetting::keyText(MySetting::REPORT_SERVER_PORT), setting);
    GenConfigFile wizard;
    QCOMPARE(child<QSpinBox>(wizard, "spinBox_report_port")->value(), port);
}

void tst_GenConfigFile::addressMenuFillsReportAddress()
{
    GenConfigFile wizard;
    auto *button = child<ListIpMenuButton>(wizard, "btn_ip_selector");
    auto *address = child<QLineEdit>(wizard, "leReportIp");
    // Emitting the signal stands for a pick from the menu without opening it or depending on the
    // addresses of the machine.
    Q_EMIT button->selectedItem(QStringLiteral("127.0.0.5"));
    QCOMPARE(address->text(), QStringLiteral("127.0.0.5"));
    // An empty pick clears the field, which then reads as its bare separators.
    Q_EMIT button->selectedItem(QString());
    QCOMPARE(address->text(), QStringLiteral("..."));

    // The cloud group is filled at opening although it is never shown.
    auto *webUrl = child<QLineEdit>(wizard, "leWebUrl");
    QVERIFY(!webUrl->isEnabled());
    QCOMPARE(webUrl->text(), webUrl->placeholderText());
    QVERIFY(webUrl->text().contains(QLatin1String(".invalid")));
}

void tst_GenConfigFile::reportAddressTypedAfterAClick_data()
{
    // Reporting switched on shows the address; left unchanged or off, it is written all the same.
    QTest::addColumn<int>("service");
    QTest::newRow("enabled") << 1;
    QTest::newRow("unchanged") << 0;
    QTest::newRow("disabled") << 2;
}

// Digits typed after a click in the middle of the empty report address land from its start, and
// the file carries the address as typed.
void tst_GenConfigFile::reportAddressTypedAfterAClick()
{
    QFETCH(int, service);
    GenConfigFile wizard;
    AnsweringPrompter prompter;
    wizard.setPrompter(&prompter);
    QVERIFY(selectType(wizard, 20));
    nextWithoutProtection(wizard);
    auto *reporting = child<QComboBox>(wizard, "cbReportService");
    // The address can be clicked only while its row is shown, so reporting is enabled for typing
    // whatever the row asks for. The row's own choice is made afterwards.
    reporting->setCurrentIndex(1);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // Choosing a reporting service also posts a scroll; it has to be over before the click, or the
    // field could move away under it.
    settle();
    auto *edit = child<QLineEdit>(wizard, "leReportIp");
    QVERIFY(edit->isVisible());
    // The middle of the field lies among the mask's empty places. If the cursor stayed there, the
    // digits would land in a later group of the address.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClicks(edit, QStringLiteral("127.0.0.23"));
    QCOMPARE(edit->text(), QStringLiteral("127.0.0.23"));
    reporting->setCurrentIndex(service);
    settle();

    QTemporaryDir folder;
    const QStringList elements = settingElements(saveInto(wizard, prompter, folder.path()));
    QCOMPARE(prompter.warnings, QStringList());
    // Holds for all three service rows: neither Unchanged nor Disable may drop or alter the typed
    // address.
    QVERIFY2(elements.contains(QStringLiteral("remote-manager-ip-address=127.0.0.23")), qPrintable(elements.join(u' ')));
}

void tst_GenConfigFile::deferredCallsDoNotOutliveTheWizard()
{
    auto *wizard = new GenConfigFile;
    QPointer<GenConfigFile> guard(wizard);
    // Both post a call for a later pass: the height of the device-type step and a scroll.
    child<QRadioButton>(*wizard, "rbIsProtectionEnabledNo")->click();
    QVERIFY(selectType(*wizard, 8));
    nextWithoutProtection(*wizard);
    // Nothing is settled between this choice and the deletion, so calls posted here are still
    // queued when the wizard goes.
    child<QComboBox>(*wizard, "cbReportService")->setCurrentIndex(1);
    delete wizard;
    QVERIFY(!guard);
    // A queued call that still reached for the deleted wizard would run here.
    settle();
}

void tst_GenConfigFile::fileMatchesGolden_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("golden");

    // The smallest file: a model with few settings and all choices left as they open.
    QTest::newRow("ZeloKite with nothing chosen") << 6 << "rbIsProtectionEnabledNo=1;next" << "nothing-chosen-kite.xml";
    // The order of the steps matters: the security choice comes before the Wi-Fi fields because a
    // change of it can empty them. The network name holds "<", ">" and "&" so that escaping in the
    // XML is covered. The time zone is picked by its data, which does not depend on its place in
    // the list.
    QTest::newRow("ZeloBeam ZB-H38 with every setting")
        << 20
        << "leIsProtectionPassword=abcd;next;cbEdition=2;cbSecurity=2;leWifiSsid=Office <5G> & Co;"
           "leWifiPw=pass word1;leWifiUserName=alice;leDevicePw=new1;cbGoogleCast=1;cbAirplay=1;"
           "cbAirplayPassword=1;cbPincodeMandatory=2;cbMiracast=1;cbMiracastPw=2;cbReportService=1;"
           "leReportIp=127.0.0.1;spinBox_report_port=30000;spinBox_report_interval=20;"
           "cbTimeZone=@Pacific/Honolulu;cbLanguage=6"
        << "everything-zb-h38.xml";
}

void tst_GenConfigFile::fileMatchesGolden()
{
    QFETCH(int, type);
    QFETCH(QString, steps);
    QFETCH(QString, golden);

    QByteArray text;
    savedFile(type, steps, &text);
    // Compares raw bytes, so indentation, declaration and element order count as well as the
    // values.
    QCOMPARE(text, fixture(golden));
}

void tst_GenConfigFile::elementConditions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("steps");
    // "name=text" for elements that must be there, a bare name for one that must not.
    QTest::addColumn<QStringList>("expected");

    // Used alone or as a prefix: drive ignores the empty part after the last ";".
    const QString no = QStringLiteral("rbIsProtectionEnabledNo=1;next;");
    QTest::newRow("edition Education after Unchanged") << 8 << no + "cbEdition=1" << QStringList{"edition=EDU"};
    QTest::newRow("edition Unchanged") << 8 << no << QStringList{"edition"};
    // Setting a hidden box must have no effect on the file; PX3 Series does not offer the edition.
    QTest::newRow("edition not offered, whatever the box holds") << 25 << "next;cbEdition=1" << QStringList{"edition"};
    // Here the network elements are missing altogether. With security Unchanged, two rows further
    // down, they are written but empty.
    QTest::newRow("Wi-Fi switch Disable drops the network")
        << 25 << "next;cbSecurity=1;leWifiSsid=net;cbEnableWifiBt=2"
        << QStringList{"enableWifiBluetoothModule=false", "wifi-ssid", "wifi-password", "wifi-identity"};
    QTest::newRow("Wi-Fi switch Unchanged keeps the network")
        << 25 << "next;cbSecurity=1;leWifiSsid=net;leWifiPw=password1"
        << QStringList{"enableWifiBluetoothModule", "wifi-ssid=net", "wifi-password=password1", "wifi-identity="};
    QTest::newRow("Wi-Fi switch Enable") << 25 << "next;cbEnableWifiBt=1" << QStringList{"enableWifiBluetoothModule=true"};
    QTest::newRow("security Unchanged empties the network")
        << 8 << no + "cbSecurity=1;leWifiSsid=net;cbSecurity=0" << QStringList{"wifi-ssid=", "wifi-password="};
    // With Unchanged at index 0, index 1 is written as true and index 2 as false. The code element
    // depends on AirPlay being Enable, so the next two rows expect it to be absent.
    QTest::newRow("AirPlay code while AirPlay is Enable")
        << 8 << no + "cbAirplay=1;cbAirplayPassword=2" << QStringList{"enableAirplay=true", "enableAirplayPassword=false"};
    QTest::newRow("AirPlay code dropped at AirPlay Disable")
        << 8 << no + "cbAirplay=2;cbAirplayPassword=1" << QStringList{"enableAirplay=false", "enableAirplayPassword"};
    QTest::newRow("AirPlay code dropped at AirPlay Unchanged")
        << 8 << no + "cbAirplayPassword=1" << QStringList{"enableAirplay", "enableAirplayPassword"};
    QTest::newRow("PIN required after Unchanged") << 8 << no + "cbPincodeMandatory=1" << QStringList{"pincode-required=enable"};
    QTest::newRow("Miracast PIN right after Miracast Enable")
        << 8 << no + "cbMiracast=1;cbMiracastPw=1" << QStringList{"enableMiracast=true", "enableMiracastPassword=true"};
    QTest::newRow("no Miracast PIN at Miracast Disable")
        << 8 << no + "cbMiracast=2;cbMiracastPw=1" << QStringList{"enableMiracast=false", "enableMiracastPassword"};
    // The untouched address field reads "..." but is written as an empty element. Port and period
    // are the defaults of their spin boxes.
    QTest::newRow("reporting Unchanged still gives address, port and period")
        << 8 << no
        << QStringList{"report-service", "remote-manager-ip-address=", "remote-manager-port-number=20142",
                       "report-time-interval=15"};
    QTest::newRow("reporting Disable") << 8 << no + "cbReportService=2" << QStringList{"report-service=disable"};
    // ZeloKite has no reporting group, so a choice left in the hidden box must not reach the file.
    QTest::newRow("no reporting on a model without it") << 6 << no + "cbReportService=2"
        << QStringList{"report-service", "remote-manager-ip-address", "remote-manager-port-number"};
    // Unchanged occupies index 0 in the box but has no number in the file, so index 6 is written
    // as 5.
    QTest::newRow("language less one after Unchanged") << 8 << no + "cbLanguage=6" << QStringList{"language=5"};
    QTest::newRow("language Unchanged") << 8 << no << QStringList{"language"};
    // ZeloRay's box has no Unchanged entry, so the index is written as it is: 0 gives 0 here and 5
    // gives 5 in the next row.
    QTest::newRow("language without Unchanged starts at English") << 3 << no << QStringList{"language=0"};
    QTest::newRow("language without Unchanged") << 3 << no + "cbLanguage=5" << QStringList{"language=5"};
    QTest::newRow("first time zone after Unchanged") << 8 << no + "cbTimeZone=1" << QStringList{"timezone=Pacific/Majuro"};
    QTest::newRow("time zone Unchanged") << 8 << no << QStringList{"timezone"};
    // Protection No leaves out both old-password and clear-password; Yes writes the two of them.
    QTest::newRow("protection No: new password, no old one")
        << 8 << no + "leDevicePw=abcd" << QStringList{"old-password", "clear-password", "settings-password=abcd"};
    QTest::newRow("protection Yes keeping the password")
        << 8 << "leIsProtectionPassword=abcd;next;leDevicePw=efgh"
        << QStringList{"old-password=abcd", "clear-password=false", "settings-password=efgh"};
    // The new password is typed before the box is ticked, so it is still in the hidden field when
    // saving. It must be left out all the same.
    QTest::newRow("protection Yes clearing ignores the new password")
        << 8 << "leIsProtectionPassword=abcd;next;leDevicePw=efgh;cbClearPassword=1"
        << QStringList{"old-password=abcd", "clear-password=true", "settings-password="};
    QTest::newRow("no protection question on GW Series")
        << 11 << "next;leDevicePw=Abcdefg1" << QStringList{"old-password", "clear-password", "settings-password=Abcdefg1"};
}

void tst_GenConfigFile::elementConditions()
{
    QFETCH(int, type);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);

    QByteArray text;
    savedFile(type, steps, &text);
    const QStringList elements = settingElements(text);
    // Whatever else holds, the settings password is always written.
    QVERIFY(elements.indexOf(QRegularExpression(QStringLiteral("settings-password=.*"))) >= 0);
    // An entry with "=" must match an element exactly, text included, so "wifi-ssid=" demands an
    // empty element. A bare name demands that no element of that name exists.
    for (const QString &entry : expected) {
        if (entry.contains(u'=')) {
            QVERIFY2(elements.contains(entry), qPrintable(entry + QStringLiteral(" in ") + elements.join(u' ')));
        } else {
            // indexOf takes only whole matches.
            const QRegularExpression named(QRegularExpression::escape(entry) + QStringLiteral("=.*"));
            // The "=" that follows the name in the pattern keeps enableAirplay from matching
            // enableAirplayPassword.
            QVERIFY2(elements.indexOf(named) < 0, qPrintable(entry + QStringLiteral(" in ") + elements.join(u' ')));
        }
    }
}

void tst_GenConfigFile::saveShowsTheFirstFailure()
{
    GenConfigFile wizard;
    AnsweringPrompter prompter;
    // Points to a folder that does not exist, so even the last click, which passes all field
    // checks, writes nothing.
    prompter.answer = QStringLiteral("/nonexistent-folder-never-asked");
    wizard.setPrompter(&prompter);
    wizard.show();
    // The focus checks below need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    QVERIFY(selectType(wizard, 8));
    drive(wizard, QStringLiteral("rbIsProtectionEnabledNo=1;next;leDevicePw=abc;cbSecurity=1;leWifiSsid=net;"
                                 "cbReportService=1"));
    auto *error = child<QLabel>(wizard, "leGeneralErr");
    auto *save = child<QPushButton>(wizard, "btnSave");
    // Taken after settling and before the first error, as the base for the 45 pixels the error row
    // adds.
    const int heightWithoutError = settledHeight(wizard);

    // Settings password, Wi-Fi password and report address are all wrong: the first one wins.
    save->click();
    // "abc" has three bytes where this model wants four.
    QCOMPARE(error->text(), catalogueText(230));
    QVERIFY(shown(wizard, "wgGeneralErr"));
    QCOMPARE(QApplication::focusWidget(), child(wizard, "leDevicePw"));
    QCOMPARE(settledHeight(wizard), heightWithoutError + 45);

    // Mending one field at a time brings up the next error, which proves the order of the checks:
    // settings password, Wi-Fi password, report address.
    drive(wizard, QStringLiteral("leDevicePw=abcd"));
    save->click();
    QCOMPARE(error->text(), catalogueText(74));
    QCOMPARE(QApplication::focusWidget(), child(wizard, "leWifiPw"));

    drive(wizard, QStringLiteral("leWifiPw=password1"));
    save->click();
    QCOMPARE(error->text(), catalogueText(87));
    QCOMPARE(QApplication::focusWidget(), child(wizard, "leReportIp"));
    // Three failed saves and the chooser was not opened once.
    QCOMPARE(prompter.foldersAsked, 0);

    // The reporting choice stays although the next model has no reporting group. That model
    // takes the long password rule.
    drive(wizard, QStringLiteral("leDevicePw=Abcdefg1"));
    child<QPushButton>(wizard, "btnBack")->click();
    QVERIFY(selectType(wizard, 6));
    drive(wizard, QStringLiteral("next"));
    QVERIFY(!shown(wizard, "gbFleetConsole"));
    // ZeloKite hides the reporting group, yet the address is still checked, because the service
    // box kept Enable from the earlier model.
    save->click();
    QCOMPARE(error->text(), catalogueText(87));

    drive(wizard, QStringLiteral("leReportIp=127.0.0.1"));
    save->click();
    QVERIFY(!shown(wizard, "wgGeneralErr"));
    QVERIFY(error->text().isEmpty());
    // The first save without a field error reaches the chooser, and the old error row is gone by
    // then.
    QCOMPARE(prompter.foldersAsked, 1);
    QVERIFY(shown(wizard, "wgGeneralSettings"));
}

void tst_GenConfigFile::saveWritesIntoTheChosenFolder_data()
{
    QTest::addColumn<bool>("trailingSeparator");

    QTest::newRow("folder as chosen") << false;
    QTest::newRow("folder ending in a separator") << true;
}

void tst_GenConfigFile::saveWritesIntoTheChosenFolder()
{
    QFETCH(bool, trailingSeparator);

    GenConfigFile wizard;
    AnsweringPrompter prompter;
    wizard.setPrompter(&prompter);
    QVERIFY(selectType(wizard, 6));
    drive(wizard, QStringLiteral("rbIsProtectionEnabledNo=1;next;cbSecurity=1;leWifiSsid=first;leWifiPw=password1"));
    QTemporaryDir folder;
    // Both rows expect the same path, so a separator at the end of the chosen folder must not be
    // doubled in the message.
    const QString chosen = folder.path() + (trailingSeparator ? QStringLiteral("/") : QString());
    const QString path = folder.path() + QStringLiteral("/ZeloAutoConfig.xml");

    QVERIFY(settingElements(saveInto(wizard, prompter, chosen)).contains(QStringLiteral("wifi-ssid=first")));
    QCOMPARE(prompter.caption, QStringLiteral("Select folder"));
    QCOMPARE(prompter.startFolder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    QCOMPARE(prompter.informations,
             QStringList{QStringLiteral("Zelo Fleet Console|File Saved successfully.\n\n") + path});
    // The file carries passwords in clear text.
    // Owner, group and others (the user bits repeat the owner's).
    QCOMPARE(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A second save replaces the first file, and the wizard stays on its step.
    drive(wizard, QStringLiteral("leWifiSsid=second"));
    // Reading the elements again proves that the content was replaced and not appended to.
    const QStringList elements = settingElements(saveInto(wizard, prompter, chosen));
    QVERIFY(elements.contains(QStringLiteral("wifi-ssid=second")));
    QVERIFY(!elements.contains(QStringLiteral("wifi-ssid=first")));
    // A single file remains after two saves: no copy under another name is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ZeloAutoConfig.xml")});
    QVERIFY(shown(wizard, "wgGeneralSettings"));

    // Cancelling the chooser ends the save quietly.
    QFile::remove(path);
    // An empty answer means the chooser was cancelled.
    QVERIFY(saveInto(wizard, prompter, QString()).isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(prompter.warnings, QStringList());
    // The two successful saves reported themselves; the cancelled one added neither an information
    // nor a warning.
    QCOMPARE(prompter.informations.size(), 2);
}

void tst_GenConfigFile::saveFailureKeepsWhatIsThere_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("folder does not exist") << "missing";
    QTest::newRow("a folder of the file's name") << "directory";
    QTest::newRow("read-only folder with an older file") << "readonly";
}

void tst_GenConfigFile::saveFailureKeepsWhatIsThere()
{
    QFETCH(QString, kind);

    QTemporaryDir base;
    QString folder = base.path();
    const QString path = base.path() + QStringLiteral("/ZeloAutoConfig.xml");
    if (kind == QLatin1String("missing")) {
        folder += QStringLiteral("/missing");
    } else if (kind == QLatin1String("directory")) {
        // A folder that already bears the file's name cannot be replaced by a file, so writing has
        // to fail.
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("ZeloAutoConfig.xml")));
    } else {
        // Permission bits do not hold back the superuser, so the expected failure would not
        // happen.
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older");
        old.close();
        // Written last, once the older file is in place. Without the write bit no entry can be
        // created or replaced in the folder, while the execute bit keeps the entries reachable.
        // The older file itself stays writable, so the expected warning also rules out overwriting
        // it in place.
        QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    GenConfigFile wizard;
    AnsweringPrompter prompter;
    wizard.setPrompter(&prompter);
    QVERIFY(selectType(wizard, 6));
    drive(wizard, QStringLiteral("rbIsProtectionEnabledNo=1;next;leDevicePw=Abcdefg1"));
    prompter.answer = folder;
    child<QPushButton>(wizard, "btnSave")->click();
    // Comes before the checks because a failing one returns at once, and QTemporaryDir cannot
    // empty a folder it may not write to.
    QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(prompter.warnings, QStringList{QStringLiteral("Zelo Fleet Console|") + catalogueText(63)});
    QCOMPARE(prompter.informations, QStringList());
    QVERIFY(shown(wizard, "wgGeneralSettings"));
    // The user's input survives a failed save, so another folder can be tried without typing it
    // again.
    QCOMPARE(child<QLineEdit>(wizard, "leDevicePw")->text(), QStringLiteral("Abcdefg1"));
    if (kind == QLatin1String("missing")) {
        // The save must not create the missing folder on its own.
        QVERIFY(!QFileInfo::exists(folder));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older"));
    }
    // Hidden files are listed too, so a temporary file left by the failed save would be found. In
    // the directory case the list is empty because the filter leaves folders out.
    QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), kind == QLatin1String("readonly")
                 ? QStringList{QStringLiteral("ZeloAutoConfig.xml")} : QStringList());
}

// Supplies main with a QApplication, which must exist before any widget is built. The generated
// include after it is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(tst_GenConfigFile)
#include "tst_genconfigfile.moc"
