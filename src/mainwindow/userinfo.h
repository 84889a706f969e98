#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class UserInfo;
}
struct UserRecord;

// The read-only panel of the signed-in user in the tool bar's user menu: name, domain, authority
// and rights, and a "Set Password" button when the user may change the password. Its height
// follows the rows shown; it is always 300 pixels wide.
class UserInfo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserInfo)

public:
    // What the "Set Password" button asks for; owned by the panel.
    class ResetPasswordDeletgate
    {
    public:
        virtual ~ResetPasswordDeletgate() = default;
        virtual void onReset() = 0;
    };

    explicit UserInfo(QWidget *parent = nullptr);
    ~UserInfo() override;

    void setUserRecord(const UserRecord &record);
    // Takes over the delegate and deletes the one installed before.
    void setResetDelegate(ResetPasswordDeletgate *delegate);
    ResetPasswordDeletgate *resetDelegate() const { return _resetDelegate.get(); }

private Q_SLOTS:
    void on_btnResetPassword_clicked();

private:
    std::unique_ptr<Ui::UserInfo> ui;
    std::unique_ptr<ResetPasswordDeletgate> _resetDelegate;
};
