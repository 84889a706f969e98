#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SetSettingsProtection;
}

// One dialog for three lock settings of a device, chosen by initMode's kind: 0 the settings
// password (off, or a new one by the device type's password rule), 1 the screen-lock password
// (removed, or a new one of digits), 2 the screen lock itself (unlocked or locked, no password).
// The caller reads the result after exec() and sends the option. The dialog's height follows
// what it shows, one event-loop pass after the change.
class SetSettingsProtection final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetSettingsProtection)

public:
    explicit SetSettingsProtection(QWidget *parent = nullptr);
    ~SetSettingsProtection() override;

    // enabled selects the second choice; deviceType picks the password rules.
    void initMode(bool enabled, int deviceType, int kind);

    // The new password as it was checked, without the white space around it; an empty text when
    // the first choice (off, remove) was made or for kind 2, so that a caller taking an empty
    // password for "remove" never sets what was left typed in the hidden fields.
    QString getConfirmedPassword() const;
    bool isProtectionEnabled() const;

public Q_SLOTS:
    // Closes the dialog as cancelled when it asks about that kind.
    void slot_forceQuit(int kind);

private Q_SLOTS:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_rbSettingsProtectionDisable_clicked();
    void on_rbSettingsProtectionEnable_clicked();

private:
    void adjustHeight();
    void _postAdjustHeight();
    // The first reason to refuse the typed passwords, with the field that gets the focus; a null
    // text when they pass.
    QString _refusal(QWidget **focus) const;

    std::unique_ptr<Ui::SetSettingsProtection> ui;
    int deviceType = 1;
    int kind = 0;
    bool _errorShown = false;
};
