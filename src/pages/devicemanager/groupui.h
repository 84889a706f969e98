#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "devicemanager/devicemanager.h"

class DM;
class Device;
class Group;

namespace Ui {
class GroupUI;
}

// The panel in which the administrator creates or edits a group (a hub in the hub view): name,
// description and a table of the manager's devices with a check box each; checked rows are the
// members. A filter narrows the table to all devices, the members, those of other groups, the
// unassigned ones or a free-text search. On OK the group goes to the manager as an add or change
// request, and each device whose box says so joins or leaves the group. A device may belong to
// several groups (names joined by " | "): joining, leaving or renaming edits the one name and
// keeps the others; a hub is one name. The members of a new group follow only once the group
// was added, so no device names a group that does not exist. Says it is done with
// myClose("Group", accepted). GUI thread only.
class GroupUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupUI)

public:
    enum Column {
        e_CheckColumn = 0,
        e_IdColumn = 1,
        e_NameColumn = 2,
        e_IpColumn = 3,
        e_GroupColumn = 4,
    };
    enum Filter {
        e_AllDevices = 0,
        e_ThisGroup = 1,
        e_OtherGroups = 2,
        e_Unassigned = 3,
        e_Search = 4,
    };
    static constexpr int NameLength = 32;
    static constexpr int DescriptionLength = 128;
    static constexpr int FocusDelayMs = 100;

    GroupUI(DM *page, QWidget *parent = nullptr);
    ~GroupUI() override;

    // Prepares the panel for one use. In create mode the group is new and not yet added.
    void open(bool isNew, Group *group);
    void rebuildDeviceTable();

    // A device's group text after it joins (checked) or leaves the group named oldName, which is
    // now called newName. Several groups in the view of groups, one hub in the hub view.
    static QString memberText(const QString &current, const QString &oldName, const QString &newName, bool checked,
                              bool hubView);

Q_SIGNALS:
    void myClose(QString sender, bool isOK);

private Q_SLOTS:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_cbFilter_currentIndexChanged(int index);
    void on_leContentSearch_textChanged(const QString &text);

private:
    // A device's new group text, the device named by its address and ID: it is looked up when
    // the change is sent, which for a new group is after the add was answered.
    struct MemberChange
    {
        QString ip;
        QString id;
        QString text;
    };

    static void addResultCallback(void *context, DeviceManager::Result *result);
    int groupField() const;
    bool isMember(const Device *device) const;
    void warn(const QString &text);
    // The changes the rows ask for; rows whose device has gone since the panel opened and that
    // asked for something are named in gone.
    QList<MemberChange> memberChanges(const QString &newName, QStringList *gone) const;
    // Sends each change to the device it names; those no longer listed are named in gone.
    void queueMemberChanges(const QList<MemberChange> &changes, QStringList *gone);
    static QString goneText(const QStringList &gone);

    // The group edited, looked up again by the name it had when the panel opened; null once no
    // group of the view bears that name.
    Group *listedGroup() const;

    std::unique_ptr<Ui::GroupUI> _form;
    DM *_page = nullptr;
    // Only a new group, which is the page's until it is added, is held by its address: a listed
    // one may leave while the panel is open (the backend's difference poll, a reload) and is
    // named by _oldName instead.
    Group *_newGroup = nullptr;
    bool _isNew = false;
    bool _hubView = false;
    QString _oldName;
    // A new group's add request and the member changes that wait for its success. The panel is
    // reused, so several adds may be waiting at once (the backend answers late).
    struct PendingAdd
    {
        DeviceManager::pResult request;
        QList<MemberChange> changes;
    };
    QList<PendingAdd> _pendingAdds;
};
