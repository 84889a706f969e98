/*
 * Keeps the chooser's named entries in step with a list of values and reports which entry is
 * chosen or is to be edited. addItem() puts the name into the menu content and the value into
 * _values at the same position, so one index serves both. A click on an entry widget triggers its
 * action, and the choice comes back by name through onItemSelected. An edit click travels from the
 * small button through sig_edit to the action, then through the EditCallback to editItem(), which
 * turns the id into an index for the page.
 */
#include "announcements/announcementmenubutton.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

namespace __ZpAlertUI {

namespace {

// Room for the edit button and the menu frame around the widest name.
constexpr int kEntryPadding = 26;

const char *const kItemStyle =
    "QPushButton {padding-left: 4px;padding-right: 2px;padding-top: 4px;padding-bottom: 4px;border: 0px;"
    "border-radius: 0px;color:rgb(50,50,50);background-color: transparent;text-align:left;}"
    "QPushButton:pressed {color:rgb(240,240,240);background-color: rgb(87,125,159);}"
    "QPushButton:hover:!pressed{color:rgb(240,240,240);background-color: rgb(87,125,159);}";

} // namespace

_AnnouncementMenuActionsLayout::_AnnouncementMenuActionsLayout(AnnouncementMenuButton *button,
                                                               const EditCallback &editCallback)
    : _button(button)
    , _editCallback(editCallback)
{
}

// Each action is a child of the menu, which _closeMenu() relies on to find the menu again. The
// item is made without a parent because setDefaultWidget() hands its ownership to the action.
void _AnnouncementMenuActionsLayout::setupMenu(QMenu *menu)
{
    for (const auto &[id, text] : std::as_const(_entries)) {
        auto *action = new _AnnouncementMenuAction(menu);
        auto *item = new _AnnouncementMenuActionItem;
        item->setWhatsThis(id);
        // The five spaces push the name clear of the edit button, which lies over the left end of
        // the item. They are added for display alone; itemText() returns the name without them.
        item->setText(QStringLiteral("     ") + text);
        action->setDefaultWidget(item);
        QObject::connect(item, &QPushButton::clicked, action, &_AnnouncementMenuAction::slot_onClicked);
        QObject::connect(item, &_AnnouncementMenuActionItem::sig_edit, action, &_AnnouncementMenuAction::slot_onEdit);
        action->setWhatsThis(id);
        action->editCallback = _editCallback;
        action->setIconVisibleInMenu(false);
        menu->addAction(action);
    }
}

void _AnnouncementMenuActionsLayout::addEntry(const QString &id, const QString &text)
{
    _entries.append({id, text});
}

void _AnnouncementMenuActionsLayout::clearEntries()
{
    _entries.clear();
}

QString _AnnouncementMenuActionsLayout::itemText(int index) const
{
    return index >= 0 && index < _entries.size() ? _entries.at(index).second : QString();
}

QString _AnnouncementMenuActionsLayout::itemId(int index) const
{
    return index >= 0 && index < _entries.size() ? _entries.at(index).first : QString();
}

// Measures the ids, which addItem() makes equal to the texts. A widest id of 100 pixels gives 100
// + 26 = 126; the height stays -1, which is no valid size.
QSize _AnnouncementMenuActionsLayout::sizeHint() const
{
    int width = -1;
    const QFontMetrics metrics(_button->font());
    for (const auto &entry : _entries)
        width = qMax(width, metrics.horizontalAdvance(entry.first));
    return {width + kEntryPadding, -1};
}

_AnnouncementMenuActionItem::_AnnouncementMenuActionItem(QWidget *parent)
    : QPushButton(parent)
    , _editButton(new QPushButton(this))
{
    setFlat(true);
    setStyleSheet(QLatin1String(kItemStyle));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _editButton->setIcon(QIcon(QStringLiteral(":icons/icons/edit_black.png")));
    _editButton->setIconSize(QSize(18, 18));
    _editButton->setFixedSize(22, 22);
    _editButton->setFlat(true);
    _editButton->setCursor(Qt::PointingHandCursor);
    _editButton->setObjectName(QStringLiteral("btnEdit"));
    grid->addWidget(_editButton, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(22);
    // The edit button is a child lying on top of the item, so it takes its own click and the
    // item's clicked() does not fire: editing an entry does not also choose it.
    connect(_editButton, &QPushButton::clicked, this, &_AnnouncementMenuActionItem::slot_onClicked);
}

void _AnnouncementMenuActionItem::slot_onClicked(bool)
{
    Q_EMIT sig_edit();
}

_AnnouncementMenuAction::_AnnouncementMenuAction(QObject *parent)
    : QWidgetAction(parent)
{
}

void _AnnouncementMenuAction::slot_onClicked()
{
    // A button embedded in a menu does not close it when clicked, so the menu is closed by hand
    // after the action has fired.
    trigger();
    _closeMenu();
}

void _AnnouncementMenuAction::slot_onEdit()
{
    // Both are copied to locals so that the call below no longer reads the action once its menu is
    // closed.
    const EditCallback callback = editCallback;
    const QString id = whatsThis();
    // The callback may rebuild the page; the menu is closed first so nothing waits on it.
    _closeMenu();
    if (callback.function)
        callback.function(callback.context, id);
}

void _AnnouncementMenuAction::_closeMenu()
{
    if (auto *menu = qobject_cast<QMenu *>(parent()))
        ListMenuButton::sendEscape(menu);
}

} // namespace __ZpAlertUI

using namespace __ZpAlertUI;

AnnouncementMenuButton::AnnouncementMenuButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onItemSelected, this, &AnnouncementMenuButton::slot_onItemSelected);
    menuStyle = new _CustomMenuStyle;
    setStyleSheet(QStringLiteral("text-align:left;padding-right: 20px;"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *arrow = new QLabel(this);
    arrow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this the label covering the button would take the clicks meant to open the menu.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setPixmap(QPixmap(QStringLiteral(":/icons/icons/arrow_down3.png")).scaledToWidth(14, Qt::SmoothTransformation));
    grid->addWidget(arrow, 0, 0);
    // This is the menu content held by ListMenuButton, not the QGridLayout above. _layout() casts
    // it without a check, so it must stay an _AnnouncementMenuActionsLayout from here on.
    delete layout;
    layout = new _AnnouncementMenuActionsLayout(this, {&AnnouncementMenuButton::_editEntry, this});
}

_AnnouncementMenuActionsLayout *AnnouncementMenuButton::_layout() const
{
    return static_cast<_AnnouncementMenuActionsLayout *>(layout);
}

void AnnouncementMenuButton::_editEntry(void *context, const QString &id)
{
    static_cast<AnnouncementMenuButton *>(context)->editItem(id);
}

void AnnouncementMenuButton::addItem(const QString &name, const QVariant &value)
{
    _layout()->addEntry(name, name);
    _values.append(value);
    // The first entry after construction or clearItems() becomes the current one. Its value is
    // already stored, so a receiver of currentIndexChanged(0) can read value(0).
    if (_currentIndex < 0)
        setCurrentIndex(0);
    setFixedWidth(menuSize().width());
}

void AnnouncementMenuButton::clearItems()
{
    _layout()->clearEntries();
    _values.clear();
    if (_currentIndex >= 0) {
        // Reset before the signal, so receivers see no selection, and the next addItem() selects
        // entry 0 again.
        _currentIndex = -1;
        Q_EMIT currentIndexChanged(-1);
    }
}

// Selecting the current index again emits nothing. With entries present, -1 empties the button's
// text and reports -1.
void AnnouncementMenuButton::setCurrentIndex(int index)
{
    if (!layout || layout->itemCount() == 0 || index == _currentIndex)
        return;
    _currentIndex = index;
    setText(layout->itemText(index));
    Q_EMIT currentIndexChanged(index);
}

void AnnouncementMenuButton::editItem(const QString &name)
{
    int index = -1;
    for (int i = 0; i < _layout()->itemCount(); ++i) {
        if (_layout()->itemId(i) == name) {
            index = i;
            break;
        }
    }
    Q_EMIT itemEditClicked(index);
}

// The menu reports a name, not a position, so the current entry is skipped in the search. With A,
// B, A and entry 0 current, choosing A moves to 2, and choosing A again moves back to 0. Choosing
// the current entry when its name is unique emits nothing.
void AnnouncementMenuButton::slot_onItemSelected(const QString &id)
{
    setText(id);
    for (int i = 0; i < layout->itemCount(); ++i) {
        if (i != _currentIndex && layout->itemText(i) == id) {
            _currentIndex = i;
            Q_EMIT currentIndexChanged(i);
            return;
        }
    }
}
