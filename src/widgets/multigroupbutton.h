#pragma once

#include "core/callbackadapters.h"
#include "widgets/listmenubutton.h"

#include <QStringList>

#include <memory>
#include <vector>

// A button for choosing several groups at once: its menu is a column of check boxes, one per
// group, and its caption counts the ticked groups (or names the one ticked). The ticks are read
// back when the menu hides and handed to the optional selection delegate, which the button owns.
class MultiGroupButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultiGroupButton)

public:
    class SelectionDelegate
    {
    public:
        virtual void groupsSelected(const QStringList &names) = 0;
        virtual ~SelectionDelegate() = default;
    };

    explicit MultiGroupButton(QWidget *parent = nullptr);
    ~MultiGroupButton() override;

    // Installs a menu of all the groups, those in selected ticked, and the caption for them.
    void setGroups(const QStringList &all, const QStringList &selected);
    // Called by the group menu when it is built.
    void prepareMenu(QWidget *menu);

    QString fullText; // the caption before eliding
    QStringList selectedGroups;
    SelectionDelegate *selectionDelegate = nullptr;

public Q_SLOTS:
    void onMenuHide();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setCaption(const QStringList &selected);
    // Shows fullText cut at the right edge to the button's width. Done when the text, the width
    // or the font changes rather than while painting, which would schedule a paint per paint.
    void elideCaption();
};

namespace _MultiGroupButton {

// The group menu: one check box per entry; a tick is written back into its entry at once, so the
// next opening shows it.
class GroupMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    struct Entry
    {
        QString name;
        bool checked = false;
    };

    void setupMenu(QMenu *menu) override;

    // Shared with the delegates of the open menu's actions, which may outlive this layout when
    // the holder installs new groups while the menu is open.
    std::vector<std::shared_ptr<Entry>> entries;
    // Called with the menu before the entries are added.
    CallbackAdapters::Registration<void, QWidget *> callback;
};

} // namespace _MultiGroupButton
