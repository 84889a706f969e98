/*
 * Offers groups as check boxes in a drop-down menu and shows the selection as the button's
 * caption. setGroups installs a layout with one shared entry per name; on opening, setupMenu calls
 * back prepareMenu and makes a check box for each entry. A click updates the entry, so ticks carry
 * over to the next opening. When the menu hides, onMenuHide gathers the ticked names, hands them
 * to selectionDelegate and renews the caption.
 */
#include "widgets/multigroupbutton.h"

#include "widgets/checkablegroupaction.h"

#include "core/messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>

namespace {

constexpr int kClickToEdit = 85;
constexpr int kMenuMinimumWidth = 200;

// Keeps the entry's tick in step with its check box.
class EntryTickDelegate final : public CheckableGroupAction::CheckedEventDelegate
{
public:
    explicit EntryTickDelegate(std::shared_ptr<_MultiGroupButton::GroupMenuLayout::Entry> entry)
        : _entry(std::move(entry))
    {
    }

    void checkedChanged(const QString &, bool checked) override { _entry->checked = checked; }

private:
    // Shared, so the entry outlives its layout when setGroups replaces that while a menu is still
    // open.
    std::shared_ptr<_MultiGroupButton::GroupMenuLayout::Entry> _entry;
};

} // namespace

MultiGroupButton::MultiGroupButton(QWidget *parent)
    : ListMenuButton(parent)
{
}

MultiGroupButton::~MultiGroupButton()
{
    delete selectionDelegate;
}

void MultiGroupButton::setGroups(const QStringList &all, const QStringList &selected)
{
    auto *groups = new _MultiGroupButton::GroupMenuLayout;
    for (const QString &name : all)
        groups->entries.push_back(std::make_shared<_MultiGroupButton::GroupMenuLayout::Entry>(
            _MultiGroupButton::GroupMenuLayout::Entry{name, selected.contains(name)}));
    groups->callback = {&CallbackAdapters::forward<&MultiGroupButton::prepareMenu, QWidget *>, this};
    delete layout;
    layout = groups;

    setCaption(selected);
    setStyleSheet(QStringLiteral("Text-align:left"));
}

void MultiGroupButton::prepareMenu(QWidget *menuWidget)
{
    menuWidget->setMinimumWidth(kMenuMinimumWidth);
    if (auto *groupMenu = qobject_cast<QMenu *>(menuWidget))
        connect(groupMenu, &QMenu::aboutToHide, this, &MultiGroupButton::onMenuHide);
}

void MultiGroupButton::onMenuHide()
{
    if (!menu)
        return;
    // aboutToHide arrives before popupmenu deletes the menu, so the check boxes still exist here
    // and are read directly, in menu order.
    QStringList ticked;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        auto *widgetAction = qobject_cast<QWidgetAction *>(action);
        auto *box = widgetAction ? qobject_cast<QAbstractButton *>(widgetAction->defaultWidget()) : nullptr;
        if (box && box->isChecked())
            ticked.append(box->text());
    }
    if (selectionDelegate)
        selectionDelegate->groupsSelected(ticked);
    setCaption(ticked);
}

void MultiGroupButton::setCaption(const QStringList &selected)
{
    const QString clickToEdit = Messages::getInstance()->get(kClickToEdit);
    // No group gives "(0)" and the kClickToEdit text, one group gives its own name, and three give
    // "(3)" and that text.
    if (selected.isEmpty())
        fullText = QStringLiteral("(0) %1").arg(clickToEdit);
    else if (selected.size() == 1)
        fullText = selected.first();
    else
        fullText = QStringLiteral("(%1) %2").arg(selected.size()).arg(clickToEdit);
    selectedGroups = selected;
    elideCaption();
}

void MultiGroupButton::elideCaption()
{
    // Cuts from fullText and not from the present text(), so a caption shortened in a narrow
    // button comes back in full when the button widens.
    setText(fontMetrics().elidedText(fullText, Qt::ElideRight, width()));
}

void MultiGroupButton::resizeEvent(QResizeEvent *event)
{
    ListMenuButton::resizeEvent(event);
    elideCaption();
}

void MultiGroupButton::changeEvent(QEvent *event)
{
    ListMenuButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elideCaption();
}

namespace _MultiGroupButton {

void GroupMenuLayout::setupMenu(QMenu *menu)
{
    callback.call(menu);
    for (const std::shared_ptr<Entry> &entry : entries) {
        // The menu owns its entries so that they go with it when the popup ends.
        auto *action = new CheckableGroupAction(menu);
        auto *box = new QCheckBox(entry->name);
        // The action takes ownership of the box, which has no parent until then.
        action->setDefaultWidget(box);
        QObject::connect(box, &QCheckBox::clicked, action, &CheckableGroupAction::onChecked);
        action->setWhatsThis(entry->name);
        action->setIconVisibleInMenu(false);
        // setChecked does not emit clicked, so restoring the ticks does not reach onChecked.
        box->setChecked(entry->checked);
        action->setDelegate(new EntryTickDelegate(entry));
        menu->addAction(action);
    }
}

} // namespace _MultiGroupButton
