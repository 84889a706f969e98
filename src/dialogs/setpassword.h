#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SetPassword;
}

// Asks for a new password twice, and for the old one when showOld is set. Set accepts only when
// the fields hold the program's long password rule (8 to 12 characters with an upper-case
// letter, a lower-case letter and a digit) and the two new entries agree; a refusal shows its
// reason inside the dialog, empties both new fields and makes the dialog 20 px taller until a
// field gains the focus again.
class SetPassword final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetPassword)

public:
    SetPassword(QWidget *parent, bool showOld);
    ~SetPassword() override;

    // 1 restricts all three fields to ASCII letters, digits, ".", "-" and "_"; 0 lifts the
    // restriction; other modes change nothing.
    void setValidatorMode(int mode);
    QString getNewPassword() const;
    QString getOldPassword() const;

public Q_SLOTS:
    void showErrorMsg(bool show, const QString &message = QString());
    void focussed(bool hasFocus);

private Q_SLOTS:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    // The first reason to refuse the fields, or a null text when they pass.
    QString _refusal() const;

    std::unique_ptr<Ui::SetPassword> ui;
    const bool showOld = true;
};
