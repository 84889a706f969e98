#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UploadConfigConfirm;
}

// The "Forget Password?" notice: tells the user to get a password reset file from the maker.
// Reset accepts, so the caller goes on to choose and upload the file; Close or Escape rejects.
class UploadConfigConfirm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UploadConfigConfirm)

public:
    explicit UploadConfigConfirm(QWidget *parent = nullptr);
    ~UploadConfigConfirm() override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    std::unique_ptr<Ui::UploadConfigConfirm> ui;
};
