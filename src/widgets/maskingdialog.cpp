/*
 * Fills the spinner with the shared frames and starts its timer in the constructor, so owners need
 * only show or hide the panel.
 */
#include "widgets/maskingdialog.h"

#include "ui_maskingdialog.h"

#include "core/messages.h"
#include "widgets/loadingframes.h"

namespace {
constexpr int kPleaseWait = 206;
}

MaskingDialog::MaskingDialog(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::MaskingDialog>())
{
    ui->setupUi(this);
    for (int i = 0; i < LoadingFrames::kFrameCount; ++i)
        ui->lbProgress->frames.append(loadingFrame(i));
    ui->lbProgress->slot_onTimeout();
    ui->lbProgress->timer.start(kFrameIntervalMs);
    ui->lbMsg->setText(Messages::getInstance()->get(kPleaseWait));
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
MaskingDialog::~MaskingDialog() = default;
