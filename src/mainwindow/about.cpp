#include "mainwindow/about.h"

#include "ui_about.h"

#include "core/messages.h"
#include "core/textutils.h"

namespace {

constexpr int kRightsNotice = 101;
// The years the notice covers and the word before it; neither is translated.
const QString kNoticeLead = QStringLiteral("Copyright ");
const QString kYearRange = QStringLiteral("2014-2026");

} // namespace

About::About(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::About>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label_version->setText(tr("Version") + QStringLiteral(": ") + getAppVersion());
    ui->label_notice->setText(kNoticeLead + Messages::getInstance()->get(kRightsNotice).arg(kYearRange));
}

About::~About() = default;
