#pragma once

#include "storage/objectvalue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// A named set of devices that the device manager keeps, with its descriptive fields in a
// GroupInfo. Every field change made through setInfoValue passes the change hook twice: before
// (1), when a false answer vetoes it, and after (0). While updates are suppressed (the device
// manager loads data) the hook is skipped. A text the info refuses (an empty name) is not
// announced at all. The group owns its info. GUI thread only.
class Group
{
public:
    class GroupInfo;
    class DefaultGroupInfo;

    enum Field {
        e_Name = 0,
        e_Description = 1,
    };

    // before is 1 ahead of the change and 0 after it; the answer counts only ahead of it.
    using ChangeFunction = bool (*)(void *context, Group *group, int index, const QString &oldText,
                                    const QString &newText, int before);
    struct ChangeHook
    {
        ChangeFunction function = nullptr;
        void *context = nullptr;
    };

    // A null info becomes a DefaultGroupInfo with two empty fields.
    explicit Group(GroupInfo *info = nullptr);
    Group(const Group &) = delete;
    Group &operator=(const Group &) = delete;
    virtual ~Group();

    // False when the device is already a member.
    virtual bool addMember(QObject *device);
    // Removes every occurrence; true when one was removed.
    virtual bool removeMember(QObject *device);
    virtual void clearMembers();

    // True when the field holds the text afterwards.
    virtual bool setInfoValue(int index, const QString &text);

    GroupInfo *info() const { return _info; }
    const QList<QObject *> &members() const { return _members; }
    void setChangeHook(const ChangeHook &hook) { _changeHook = hook; }
    bool updatesSuppressed() const { return _updatesSuppressed != 0; }
    void setUpdatesSuppressed(bool suppressed) { _updatesSuppressed = suppressed ? 1 : 0; }

protected:
    bool _setInfoValue(int index, const QString &text, bool honourSuppressed);

    QList<QObject *> _members;

private:
    GroupInfo *_info = nullptr;
    ChangeHook _changeHook;
    quint8 _updatesSuppressed = 0;
};

// The indexed text fields of a group or hub, with committed copies and a small user-data map.
// Only the name and the description (0 and 1) are editable by a change request.
class Group::GroupInfo
{
public:
    virtual ~GroupInfo() = default;
    virtual void attach(Group *group) = 0;
    virtual Group *group() const = 0;
    virtual int count() const = 0;
    virtual void setValue(int index, const QString &text) = 0;
    // An empty text for an index out of range.
    virtual QString value(int index) const = 0;
    virtual void setUserData(int key, const QVariant &value) = 0;
    virtual QVariant userData(int key) const = 0;
    // Below 0: whether any field is modified.
    virtual bool isModified(int index) const = 0;
    virtual bool isEditable(int index) const { return index == 0 || index == 1; }
    // Whether setValue would store the text; an empty name is refused.
    virtual bool acceptsValue(int index, const QString &text) const = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void dump() const {}
    // A new in-memory info with the current values, unmodified, without owner or user data.
    virtual GroupInfo *clone() const = 0;

protected:
    GroupInfo() = default;
};

// The shared body of the group infos over a vector of texts: kind 0 has the two group fields
// and needs a name, kind 1 the five hub fields and needs a name and a hub id.
class TextGroupInfo : public Group::GroupInfo, public ObjectValue<QString>
{
public:
    enum Kind {
        e_group = 0,
        e_hub = 1,
    };

    int count() const override { return size(); }
    void setValue(int index, const QString &text) override;
    QString value(int index) const override { return ObjectValue<QString>::value(index); }
    void setUserData(int key, const QVariant &value) override { _userData.insert(key, value); }
    QVariant userData(int key) const override { return _userData.value(key); }
    bool isModified(int index) const override;
    void commit() override { ObjectValue<QString>::commit(); }
    void rollback() override { ObjectValue<QString>::rollback(); }
    void dump() const override { ObjectValue<QString>::dump(); }
    GroupInfo *clone() const override;
    bool acceptsValue(int index, const QString &text) const override { return accepts(index, text); }

    int kind() const { return _kind; }

protected:
    explicit TextGroupInfo(int kind);
    bool accepts(int index, const QString &text) const override;

private:
    int _kind = e_group;
};

class Group::DefaultGroupInfo final : public TextGroupInfo
{
public:
    DefaultGroupInfo()
        : TextGroupInfo(e_group)
    {
    }
    void attach(Group *group) override { _group = group; }
    Group *group() const override { return _group; }

private:
    Group *_group = nullptr;
};
