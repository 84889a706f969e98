#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class InputPassword;
}

// Asks for the password of a device or a group before a protected operation. The caller sets the
// window title, runs exec() and on acceptance reads the password and the "Keep" box. Any text but
// the empty one is taken: spaces are legal in device passwords. slot_forceQuit() is invoked by its
// name from the device manager to close an open prompt, so its name is part of the contract.
class InputPassword final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputPassword)

public:
    explicit InputPassword(QWidget *parent = nullptr);
    ~InputPassword() override;

    QString getPassword() const;
    bool isKeepChecked() const;

public Q_SLOTS:
    void slot_forceQuit();
    void focussed(bool hasFocus);

private Q_SLOTS:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::InputPassword> ui;
};
