#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class MaskingDialog;
}

// A "Please wait..." panel with the loading spinner, laid on a light box while a page waits. The
// spinner runs from construction on, shown or not; owners create the panel hidden and show it
// while they wait.
class MaskingDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaskingDialog)

public:
    static constexpr int kFrameIntervalMs = 100;

    explicit MaskingDialog(QWidget *parent = nullptr);
    ~MaskingDialog() override;

private:
    std::unique_ptr<Ui::MaskingDialog> ui;
};
