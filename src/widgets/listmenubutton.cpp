/*
 * Runs one modal menu at a time and turns the chosen action into an id signal. popupmenu creates
 * the menu, applies size and style, lets the layout fill it and blocks in exec; closeMenu and
 * clearItems only make that exec end, after which popupmenu deletes the menu and emits
 * onMenuDestroyed. So menu is still set while onItemSelected is delivered, and a triggerMenu call
 * from there does nothing.
 */
#include "widgets/listmenubutton.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace {

// Room the menu frame and the icon column need around the widest text.
constexpr int kSimpleLayoutPadding = 26;
// Added by menuSize on top of the layout's hint: a widest text of 100 gives 126 with
// kSimpleLayoutPadding and a menu 134 wide.
constexpr int kMenuFrameGrowth = 8;

} // namespace

void ListMenuButton::CustomLayout::addEntry(const QString &, const QString &) {}

QString ListMenuButton::CustomLayout::itemText(int) const
{
    return QString();
}

ListMenuButton::ListMenuButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ListMenuButton::popupmenu);
}

ListMenuButton::~ListMenuButton()
{
    // Deleting an open menu ends its modal loop; popupmenu notices that the button is gone.
    delete menu;
    delete layout;
    // Freed after the menu, which uses the style until it is gone; QWidget::setStyle does not take
    // ownership.
    delete menuStyle;
}

void ListMenuButton::addItem(const QString &id, const QString &text, const QIcon &icon)
{
    if (!layout)
        layout = new SimpleLayout(this);
    // An open menu does not show the new entry: its actions were made from the items when it
    // opened.
    if (auto *simple = dynamic_cast<SimpleLayout *>(layout))
        simple->items.append({id, text, icon});
}

void ListMenuButton::clearItems()
{
    if (!layout)
        return;
    if (auto *simple = dynamic_cast<SimpleLayout *>(layout))
        simple->items.clear();
    if (menu) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            menu->removeAction(action);
        closeMenu();
    }
}

QSize ListMenuButton::menuSize() const
{
    if (!layout)
        return {-1, -1};
    const QSize hint = layout->sizeHint();
    // Leaves -1 as it is, which popupmenu reads as no fixed size.
    const auto grow = [](int v) { return v > 0 ? v + kMenuFrameGrowth : v; };
    return {grow(hint.width()), grow(hint.height())};
}

QPoint ListMenuButton::menuPosition() const
{
    return {0, height()};
}

void ListMenuButton::triggerMenu()
{
    if (!menu)
        popupmenu();
}

bool ListMenuButton::sendEscape(QObject *target)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(target, &escape);
    return escape.isAccepted();
}

void ListMenuButton::closeMenu()
{
    if (menu)
        sendEscape(menu);
}

void ListMenuButton::popupmenu()
{
    // A second popup would orphan the first menu; one menu at a time.
    if (menu)
        return;
    menu = new QMenu;
    const QSize size = menuSize();
    if (size.width() >= 0)
        menu->setFixedWidth(size.width());
    if (size.height() >= 0)
        menu->setFixedHeight(size.height());
    if (menuStyle)
        menu->setStyle(menuStyle);
    connect(menu, &QMenu::triggered, this, &ListMenuButton::actionTriggered);
    if (layout)
        layout->setupMenu(menu);

    // The modal loop runs any code, including code that deletes this button (and with it the
    // menu); nothing of this object may be touched then.
    const QPointer<ListMenuButton> self(this);
    menu->exec(mapToGlobal(menuPosition()));
    if (!self)
        return;
    delete menu;
    // Cleared before the signal, so that a slot may open the menu again.
    menu = nullptr;
    Q_EMIT onMenuDestroyed();
}

void ListMenuButton::actionTriggered(QAction *action)
{
    if (action)
        Q_EMIT onItemSelected(action->whatsThis());
}

void SimpleLayout::setupMenu(QMenu *menu)
{
    for (const Item &item : std::as_const(items)) {
        // Parented to the menu, so popupmenu frees the actions by deleting the menu.
        auto *action = new QAction(item.text, menu);
        action->setWhatsThis(item.id);
        if (item.icon.isNull()) {
            action->setIconVisibleInMenu(false);
        } else {
            action->setIconVisibleInMenu(true);
            action->setIcon(item.icon);
        }
        menu->addAction(action);
    }
}

QString SimpleLayout::itemText(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index).text : QString();
}

QSize SimpleLayout::sizeHint() const
{
    // An empty list gives -1 + 26 = 25, still a positive width, which menuSize grows to 33. The
    // height stays free, so the menu fits its entries.
    int width = -1;
    const QFontMetrics metrics(owner->font());
    for (const Item &item : items)
        width = qMax(width, metrics.horizontalAdvance(item.text));
    return {width + kSimpleLayoutPadding, -1};
}
