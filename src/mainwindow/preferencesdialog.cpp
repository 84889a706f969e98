#include "mainwindow/preferencesdialog.h"

#include "ui_preferencesdialog.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "mainwindow/mainwindowparts.h"
#include "widgets/maskedinput.h"

#include <QDebug>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace {

// The language id stored for each row of the language box, in the box's order.
constexpr std::array<int, 14> kLanguageIds = {5, 95, 50, 60, 85, 0, 1, 70, 100, 65, 90, 105, 110, 75};

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kTitle = QStringLiteral("Zelo Fleet Console");

QString boolText(bool value)
{
    return value ? kTrue : kFalse;
}

bool readBool(MySetting *settings, const QString &key)
{
    return settings->get(key, kFalse) == kTrue;
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : PreferencesDialog(parent, nullptr, Restarter())
{
}

PreferencesDialog::PreferencesDialog(QWidget *parent, ReportListener *reportListener, Restarter restarter)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PreferencesDialog>())
    , _reportListener(reportListener)
    , _restarter(restarter)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    MaskedInput::typeFromStartWhileEmpty(ui->leBsServerIp);

    MySetting *settings = MySetting::getInstance();
    loadedLanguageIndex = languageIndexOf(settings->get(QStringLiteral("LanguageID"), QStringLiteral("5")).toInt());
    ui->cbLangID->setCurrentIndex(loadedLanguageIndex);
    ui->btnSetLanguage->setEnabled(false);

    loadedReportPort = ReportServerPort::setting();
    ui->spinBox_report_port->setValue(loadedReportPort);

    ui->cbIpCorrection->setChecked(readBool(settings, QStringLiteral("EnableIpCorrection")));

    loadedBackendEnabled = readBool(settings, QStringLiteral("EnableBackendServer"));
    loadedBackendPort =
        settings->get(QStringLiteral("BackendServerPort"), QString::number(DefaultBackendPort)).toInt();
    loadedBackendIp = settings->get(QStringLiteral("BackendServerIp"), QString());
    loadedAutoLogin = readBool(settings, QStringLiteral("EnableAdAutoLogin"));
    ui->cbEnableBackendServer->setChecked(loadedBackendEnabled);
    ui->sbBsServerPort->setValue(loadedBackendPort);
    ui->sbBsServerPort->setReadOnly(true);
    ui->leBsServerIp->setText(loadedBackendIp);
    ui->cbBsAutoLogin->setChecked(loadedAutoLogin);

    on_cbEnableBackendServer_clicked(loadedBackendEnabled);
}

PreferencesDialog::~PreferencesDialog() = default;

int PreferencesDialog::languageIdAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kLanguageIds.size()))
        return kLanguageIds.front();
    return kLanguageIds.at(static_cast<size_t>(index));
}

int PreferencesDialog::languageIndexOf(int id)
{
    for (size_t index = 0; index < kLanguageIds.size(); ++index) {
        if (kLanguageIds.at(index) == id)
            return static_cast<int>(index);
    }
    return 0;
}

QString PreferencesDialog::normalizedIpv4(const QString &text)
{
    // Each part is read as decimal: a reader that takes "010" for octal would go elsewhere.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    QStringList numbers;
    for (const QString &part : parts) {
        const QString digits = part.trimmed();
        bool ok = false;
        const int value = digits.toInt(&ok, 10);
        if (digits.isEmpty() || digits.size() > 3 || !ok || value < 0 || value > 255 || digits.startsWith(QLatin1Char('+'))
            || digits.startsWith(QLatin1Char('-')))
            return {};
        numbers.append(QString::number(value));
    }
    const QString address = numbers.join(QLatin1Char('.'));
    return QHostAddress(address).protocol() == QAbstractSocket::IPv4Protocol ? address : QString();
}

QString PreferencesDialog::_backendIp() const
{
    return normalizedIpv4(ui->leBsServerIp->text());
}

void PreferencesDialog::on_cbEnableBackendServer_clicked(bool checked)
{
    ui->wgBsParams->setVisible(checked);
    // The heights are the dialog's usual ones; where this platform's fonts need more room, the
    // layout's own minimum wins, or the rows are squeezed over each other.
    const int wanted = checked ? BackendShownHeight : BackendHiddenHeight;
    // The style sheets size the rows once they are polished, which a dialog not shown yet is not,
    // and the rows just shown or hidden reach the outer layout only with the next layout pass.
    ensurePolished();
    for (QLayout *inner : findChildren<QLayout *>())
        inner->invalidate();
    setFixedSize(BackendShownWidth, qMax(wanted, layout() ? layout()->totalMinimumSize().height() : 0));
}

void PreferencesDialog::on_cbLangID_currentIndexChanged(int index)
{
    ui->btnSetLanguage->setEnabled(index != loadedLanguageIndex);
}

void PreferencesDialog::on_btn_set_report_server_port_default_clicked()
{
    ui->spinBox_report_port->setValue(DefaultReportPort);
}

bool PreferencesDialog::_restartNeeded() const
{
    const bool backendEnabled = ui->cbEnableBackendServer->isChecked();
    if (backendEnabled != loadedBackendEnabled)
        return true;
    // Addresses are compared as the program reads them: a stored "192.168.001.010" is the
    // address the field now gives as "192.168.1.10".
    if (backendEnabled
        && (ui->sbBsServerPort->value() != loadedBackendPort || _backendIp() != normalizedIpv4(loadedBackendIp)
            || ui->cbBsAutoLogin->isChecked() != loadedAutoLogin))
        return true;
    return ui->cbLangID->currentIndex() != loadedLanguageIndex;
}

void PreferencesDialog::_save()
{
    MySetting *settings = MySetting::getInstance();
    const int languageIndex = ui->cbLangID->currentIndex();
    if (languageIndex != loadedLanguageIndex)
        settings->set(QStringLiteral("LanguageID"), QString::number(languageIdAt(languageIndex)));

    const int reportPort = ui->spinBox_report_port->value();
    if (reportPort != loadedReportPort) {
        settings->set(QStringLiteral("REPORT_SERVER_PORT"), QString::number(reportPort));
        if (_reportListener)
            _reportListener->restart();
    }

    const bool ipCorrection = ui->cbIpCorrection->isChecked();
    settings->set(QStringLiteral("EnableIpCorrection"), boolText(ipCorrection));
    if (_reportListener)
        _reportListener->setIpCorrectionEnabled(ipCorrection);

    settings->set(QStringLiteral("EnableBackendServer"), boolText(ui->cbEnableBackendServer->isChecked()));
    settings->set(QStringLiteral("BackendServerPort"), QString::number(ui->sbBsServerPort->value()));
    // With the backend off the field may hold a half-typed address; the stored one stays then.
    const QString backendIp = _backendIp();
    if (!backendIp.isEmpty())
        settings->set(QStringLiteral("BackendServerIp"), backendIp);
    settings->set(QStringLiteral("EnableAdAutoLogin"), boolText(ui->cbBsAutoLogin->isChecked()));
}

bool PreferencesDialog::_confirmRestart()
{
    QMessageBox box(QMessageBox::Warning, kTitle, Messages::getInstance()->get(83), QMessageBox::Ok, this);
    box.exec();
    QAbstractButton *chosen = box.clickedButton();
    qDebug() << "PreferencesDialog restart notice button" << (chosen ? chosen->text() : QString());
    return chosen && box.standardButton(chosen) == QMessageBox::Ok;
}

void PreferencesDialog::_restart()
{
    if (_restarter.function)
        _restarter.function(_restarter.context);
    else
        qWarning() << "PreferencesDialog: the program cannot restart itself here; restart it to apply the changes";
    // The settings are saved: the dialog has done its part while the program goes down.
    accept();
}

void PreferencesDialog::on_btn_ok_clicked()
{
    if (ui->cbEnableBackendServer->isChecked() && _backendIp().isEmpty()) {
        QMessageBox::warning(this, kTitle, Messages::getInstance()->get(87), QMessageBox::Ok);
        return;
    }
    if (!_restartNeeded()) {
        _save();
        accept();
        return;
    }
    if (!_confirmRestart())
        return;
    _save();
    _restart();
}

void PreferencesDialog::on_btn_cancel_clicked()
{
    reject();
}

void PreferencesDialog::on_btnSetLanguage_clicked()
{
    if (!_restartNeeded() || !_confirmRestart())
        return;
    _save();
    _restart();
}

void PreferencesDialog::keyPressEvent(QKeyEvent *event)
{
    // Return in the address field would otherwise close the dialog behind the user's back.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
