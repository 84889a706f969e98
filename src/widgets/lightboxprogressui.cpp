/*
 * Builds the child widgets once in the constructor and afterwards changes only two texts and one
 * flag. setTitle starts a task by clearing the flag, the Cancel button sets it and emits myClose
 * with false, and on_btn_ok_clicked emits myClose with true. The panel neither hides nor closes
 * itself: whoever receives myClose or asks isCancelled has to act on the outcome.
 */
#include "widgets/lightboxprogressui.h"

#include "core/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sent as the first argument of myClose, so a receiver that tells panels apart by name depends on
// this exact text.
const QString kProgressName = QStringLiteral("LightBoxProgressUI");
constexpr int kCancel = 50;

const char kCancelStyle[] = "QPushButton {"
                            " padding-top: 5px; padding-bottom: 5px; padding-left: 12px; padding-right: 12px;"
                            " border: 1px solid #8f8f91; border-radius: 4px;"
                            " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);"
                            "}"
                            "QPushButton:pressed {"
                            " background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);"
                            "}";

} // namespace

LightBoxProgressUI::LightBoxProgressUI(QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(this))
    , _loader(new QLabel(this))
    , _movie(new QMovie(QStringLiteral(":/icons/icons/loader.gif"), QByteArray(), this))
    , _message(new QLabel(this))
    , _cancelButton(new QPushButton(this))
{
    _title->setObjectName(QStringLiteral("lbProgressTitle"));
    _title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold; color: white"));

    _loader->setObjectName(QStringLiteral("lbProgressLoader"));
    _loader->setMovie(_movie);
    _movie->start();

    _message->setObjectName(QStringLiteral("lbProgressMessage"));
    _message->setStyleSheet(QStringLiteral("color: white"));

    _cancelButton->setObjectName(QStringLiteral("btnProgressCancel"));
    _cancelButton->setText(Messages::getInstance()->get(kCancel));
    _cancelButton->setIcon(QIcon(QStringLiteral(":/icons/icons/no.png")));
    QFont font = _cancelButton->font();
    font.setPointSize(font.pointSize() + 2);
    font.setBold(true);
    _cancelButton->setFont(font);
    _cancelButton->setStyleSheet(QLatin1String(kCancelStyle));
    connect(_cancelButton, &QPushButton::clicked, this, &LightBoxProgressUI::on_btn_cancel_clicked);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    // Columns 0 and 3 hold no widget and share the spare width equally, which keeps columns 1 and
    // 2 in the middle.
    grid->setColumnStretch(0, 1);
    grid->addWidget(_title, 1, 1);
    grid->addWidget(_loader, 1, 2, Qt::AlignRight);
    // Replaces the AlignRight given to addWidget just above, so the loader ends up centred in its
    // cell.
    grid->setAlignment(_loader, Qt::AlignHCenter);
    grid->setColumnStretch(3, 1);
    grid->addWidget(_cancelButton, 3, 2);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(20);
    // This expanding spacer and the one added last share the spare height, so the content stays
    // vertically centred.
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addLayout(grid);
    column->addWidget(_message, 0, Qt::AlignHCenter);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

LightBoxProgressUI::~LightBoxProgressUI() = default;

void LightBoxProgressUI::setTitle(const QString &text)
{
    cancelled = false;
    _title->setText(text);
}

void LightBoxProgressUI::setMessage(const QString &text)
{
    _message->setText(text);
}

void LightBoxProgressUI::on_btn_cancel_clicked()
{
    // Set before the signal, so a directly connected slot that asks isCancelled already gets true.
    cancelled = true;
    Q_EMIT myClose(kProgressName, false);
}

void LightBoxProgressUI::on_btn_ok_clicked()
{
    Q_EMIT myClose(kProgressName, true);
}
