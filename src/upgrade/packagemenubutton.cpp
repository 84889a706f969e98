/*
 * Builds a button's drop-down from key and text pairs: the layout keeps the entries and, when a
 * menu is set up, turns them into one widget action holding a scroll area with a line per entry. A
 * click travels from the line through the scroll area to the action, which stores the key and
 * triggers. A delete takes the same way up but ends in a callback that makes the button emit
 * itemDelete. The button matches keys against the folders in the store to find the name it shows,
 * and signals an index only when it changes.
 */
#include "upgrade/packagemenubutton.h"

#include "upgrade/storedpackages.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMargins>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

namespace __LocalUpgradeSelectDialog {

namespace {

// Lines are at least this high, and taller where their text and padding need more with the
// fonts at hand; the list shows this many before it scrolls.
constexpr int LineHeight = 22;
constexpr int VisibleLines = 5;
// The drop-down's frame and margins around its list take at least this much height.
constexpr int MenuFrameHeight = 6;

// Closes a menu the way a user would.
bool sendEscape(QWidget *menu)
{
    // The event may live on the stack because sendEvent delivers it before returning; the result
    // tells whether the menu took it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString());
    return QApplication::sendEvent(menu, &escape);
}

// The height and width a drop-down's frame and margins take around its only widget, as the
// menu's style lays it out.
QSize menuFrame(const QMenu *menu)
{
    const QStyle *style = menu->style();
    const int panel = style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu);
    const int vertical = style->pixelMetric(QStyle::PM_MenuVMargin, nullptr, menu);
    const int horizontal = style->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu);
    const QMargins margins = menu->contentsMargins();
    // Panel and menu margins count on both sides. With a panel of 1 and all margins 0 the frame is
    // 2 wide, and its height is raised from 2 to 6.
    return {2 * (panel + horizontal) + margins.left() + margins.right(),
            qMax(MenuFrameHeight, 2 * (panel + vertical) + margins.top() + margins.bottom())};
}

} // namespace

_PackageMenuLayout::_PackageMenuLayout(DeleteCallback onDelete)
    : _onDelete(onDelete)
{
}

void _PackageMenuLayout::setupMenu(QMenu *menu)
{
    // The menu has to be the action's parent: slot_onDelete finds the menu to close through it.
    auto *action = new _PackageMenuAction(menu, _onDelete);
    auto *area = new _PackageMenuWidget;
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *lines = new QVBoxLayout(content);
    lines->setSpacing(0);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines->setSizeConstraint(QLayout::SetMaximumSize);
    area->setWidget(content);
    // The action takes ownership of the list, which was created without a parent.
    action->setDefaultWidget(area);
    QObject::connect(area, &_PackageMenuWidget::sig_onClicked, action, &_PackageMenuAction::slot_onClicked);
    QObject::connect(area, &_PackageMenuWidget::sig_onDelete, action, &_PackageMenuAction::slot_onDelete);
    // The list shows whole lines; the drop-down holds the list and its own frame, so that it
    // neither cuts the list nor scrolls it with arrows of its own.
    const int line = lineHeight();
    const QSize frame = menuFrame(menu);
    // An empty list keeps the sliver of the drop-down it always had.
    const int listHeight = shownLines() > 0 ? shownLines() * line : qMax(0, menu->height() - 4);
    // With seven entries, lines of 22 and a frame of 2 by 6, a menu 200 wide gets a list of 198 by
    // 110, and the drop-down becomes at least 116 high.
    area->setFixedSize(menu->width() - frame.width(), listHeight);
    menu->setFixedHeight(qMax(menu->height(), area->height() + frame.height()));
    action->setIconVisibleInMenu(false);
    for (const auto &[key, text] : std::as_const(_entries)) {
        // The line starts without a parent; adding it to the layout hands it to the content
        // widget, which then deletes it.
        auto *item = new _PackageMenuItem(key, text);
        item->setFixedHeight(line);
        QObject::connect(item, &QPushButton::clicked, area, &_PackageMenuWidget::slot_onClicked);
        QObject::connect(item, &_PackageMenuItem::sig_onDelete, area, &_PackageMenuWidget::sig_onDelete);
        lines->addWidget(item);
    }
    menu->addAction(action);
}

void _PackageMenuLayout::addEntry(const QString &key, const QString &text)
{
    _entries.append({key, text});
}

void _PackageMenuLayout::clearEntries()
{
    _entries.clear();
}

int _PackageMenuLayout::lineHeight() const
{
    int height = LineHeight;
    for (const auto &[key, text] : _entries) {
        _PackageMenuItem probe(key, text);
        probe.ensurePolished();
        height = qMax(height, probe.sizeHint().height());
    }
    return height;
}

// Three entries give 3, eight give 5, and none gives 0, which setupMenu treats as an empty list.
int _PackageMenuLayout::shownLines() const
{
    return qMin(itemCount(), VisibleLines);
}

int _PackageMenuLayout::itemCount() const
{
    return int(_entries.size());
}

// Returns the entry's key, not the text shown on its line. An index outside the list, such as -1,
// gives an empty string.
QString _PackageMenuLayout::itemText(int index) const
{
    return index < 0 || index >= itemCount() ? QString() : _entries.at(index).first;
}

_PackageMenuAction::_PackageMenuAction(QObject *parent, DeleteCallback onDelete)
    : QWidgetAction(parent)
    , _onDelete(onDelete)
{
}

void _PackageMenuAction::slot_onClicked(const QString &key)
{
    // The key must be set before trigger(): the triggered signal carries no key, so a receiver can
    // only read it from the action.
    setWhatsThis(key);
    trigger();
}

// Does not trigger the action, so a delete is not also a choice. The callback runs to its end
// before the menu is told to close.
void _PackageMenuAction::slot_onDelete(const QString &key)
{
    _onDelete(key);
    if (auto *menu = qobject_cast<QMenu *>(parent()))
        sendEscape(menu);
}

_PackageMenuWidget::_PackageMenuWidget(QWidget *parent)
    : QScrollArea(parent)
{
}

void _PackageMenuWidget::slot_onClicked(bool)
{
    // Works only when called through a signal, since sender() names the clicked line; a direct
    // call finds no line and emits nothing.
    if (auto *line = qobject_cast<QPushButton *>(sender()))
        emit sig_onClicked(line->whatsThis());
}

_PackageMenuItem::_PackageMenuItem(const QString &key, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , _delete(new QPushButton(this))
{
    setWhatsThis(key);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFlat(true);
    // The style sheet also reaches the delete button, a QPushButton child of this line.
    setStyleSheet(QStringLiteral(
        "QPushButton {padding-left: 4px;padding-right: 2px;padding-top: 4px;padding-bottom: 4px;border: "
        "0px;border-radius: 0px;color: #231F20;text-align:left;}QPushButton:pressed {background-color: rgb(143, "
        "197, 241);}QPushButton:hover:!pressed{background-color: rgb(143, 197, 241);}"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(LineHeight);
    _delete->setIcon(QIcon(QStringLiteral(":icons/icons/delete_16x16.png")));
    _delete->setIconSize(QSize(14, 14));
    _delete->setFixedSize(22, 22);
    _delete->setFlat(true);
    _delete->setCursor(Qt::PointingHandCursor);
    layout->addWidget(_delete);
    layout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The delete button accepts its own mouse presses, so pressing it does not click the line
    // underneath.
    connect(_delete, &QPushButton::clicked, this, &_PackageMenuItem::slot_onClicked);
}

void _PackageMenuItem::slot_onClicked(bool)
{
    emit sig_onDelete(whatsThis());
}

void _CustomMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuItem && item && item->version > 0) {
        QStyleOptionMenuItem shifted = *item;
        // Moves only the left edge and leaves the right one, so the item starts outside the widget
        // and its icon column is cut off. With a small icon size of 16 the left edge is -22. The
        // option is const, hence the copy.
        shifted.rect.setLeft(-(pixelMetric(PM_SmallIconSize, option, widget) + 6));
        QProxyStyle::drawControl(element, &shifted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace __LocalUpgradeSelectDialog

using namespace __LocalUpgradeSelectDialog;

PackageMenuButton::PackageMenuButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onItemSelected, this, &PackageMenuButton::slot_onItemSelected);
    // The style and, further down, the layout set up by the base class are freed before this
    // button's own take their place.
    delete menuStyle;
    menuStyle = new _CustomMenuStyle;
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *arrow = new QLabel(this);
    arrow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets clicks on the arrow through to the button beneath it.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setPixmap(QPixmap(QStringLiteral(":/icons/icons/arrow-down.png")).scaledToWidth(14, Qt::SmoothTransformation));
    grid->addWidget(arrow);
    delete layout;
    // The lambda captures nothing, so it converts to the plain function pointer of DeleteCallback;
    // the button travels as the context.
    layout = new _PackageMenuLayout(
        {[](void *context, const QString &key) { emit static_cast<PackageMenuButton *>(context)->itemDelete(key); },
         this});
}

// Text, entries and index are all reset before the signal, so a listener already sees an empty
// button. Clearing when nothing was chosen emits nothing.
void PackageMenuButton::clear()
{
    setText(QString());
    if (layout)
        layout->clearEntries();
    if (_currentIndex >= 0) {
        _currentIndex = -1;
        emit currentIndexChanged(-1);
    }
}

void PackageMenuButton::addItem(const QString &key, const QString &text)
{
    if (layout)
        layout->addEntry(key, text);
}

// Stores the index as given, even one outside the list; the key is then empty and the button's
// text is cleared. The name is looked up in the store on each call, so a folder that is gone also
// leaves the text empty. Going from 2 to -1 emits -1, and a second -1 emits nothing.
void PackageMenuButton::setCurrentIndex(int index)
{
    const int old = _currentIndex;
    _currentIndex = index;
    const QString key = layout ? layout->itemText(index) : QString();
    QString name;
    for (const StoredPackage &package : storedPackages()) {
        if (!key.isEmpty() && package.folder == key) {
            name = package.info.package_name;
            break;
        }
    }
    setText(name);
    if (index != old)
        emit currentIndexChanged(index);
}

// Measures the frame on a temporary menu with the same style, so the answer matches what setupMenu
// lays out. Three lines of 22 and a frame of 6 give a height of 72. setStyle does not take
// ownership, so the style outlives the probe.
QSize PackageMenuButton::menuSize() const
{
    const auto *lines = dynamic_cast<const _PackageMenuLayout *>(layout);
    QMenu probe;
    if (menuStyle)
        probe.setStyle(menuStyle);
    probe.ensurePolished();
    const int frame = menuFrame(&probe).height();
    return {width(), lines ? lines->shownLines() * lines->lineHeight() + frame : frame};
}

void PackageMenuButton::slot_onItemSelected(const QString &key)
{
    const QList<StoredPackage> packages = storedPackages();
    if (packages.isEmpty())
        return;
    const auto found = std::find_if(packages.cbegin(), packages.cend(),
                                    [&key](const StoredPackage &p) { return p.folder == key; });
    // A key whose package has left the store changes neither text nor index, and the menu is not
    // closed from here.
    if (found == packages.cend())
        return;
    setText(found->info.package_name);
    for (int i = 0; layout && i < layout->itemCount(); ++i) {
        // Choosing the current entry again refreshes the text but emits no index change.
        if (layout->itemText(i) == key && i != _currentIndex) {
            _currentIndex = i;
            emit currentIndexChanged(i);
            break;
        }
    }
    // The menu is closed here, as part of the log statement: sendEscape must be kept if the
    // logging is taken out.
    if (menu)
        qDebug() << "PackageMenuButton::slot_onItemSelected" << (sendEscape(menu) ? "true" : "false");
}
