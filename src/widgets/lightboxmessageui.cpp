/*
 * Turns either button's click into one myClose signal; setupUi connects the two slots by their on_
 * names, so renaming a slot or its button breaks that link.
 */
#include "widgets/lightboxmessageui.h"

#include "ui_lightboxmessageui.h"

namespace {
const QString kName = QStringLiteral("LightBoxMessageUI");
}

LightBoxMessageUI::LightBoxMessageUI(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::LightBoxMessageUI>())
{
    ui->setupUi(this);
}

LightBoxMessageUI::~LightBoxMessageUI() = default;

QFrame *LightBoxMessageUI::contentFrame() const
{
    return ui->frame_main;
}

void LightBoxMessageUI::on_btn_ok_clicked()
{
    Q_EMIT myClose(kName, true);
}

void LightBoxMessageUI::on_btn_cancel_clicked()
{
    Q_EMIT myClose(kName, false);
}
