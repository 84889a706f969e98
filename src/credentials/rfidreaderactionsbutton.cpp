/*
 * Builds the drop-down of RFID readers and routes its clicks back to the page. The entries live in
 * the layout object as (id, text) pairs, and setupMenu builds a fresh action, panel and set of
 * rows from them, so a menu already open does not follow later changes. Clicks are told apart by
 * the button's whatsThis string: row or New to panel, panel to action, and only "Submit" goes on
 * to trigger the menu. A delete click takes its own signal to the action, then the
 * DeleteNotification pair to itemDelete. Nothing here removes the deleted entry; the button must
 * be filled again.
 */
#include "credentials/rfidreaderactionsbutton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "credentials/credentiallists.h"

namespace __ModeratorCredentialsUI {

namespace {

const QString RowStyle = QStringLiteral(
    "QPushButton{padding-left: 4px; padding-right: 2px; padding-top: 4px; padding-bottom: 4px; border: none; "
    "border-radius: 0px; color: rgb(50,50,50); background-color: transparent; text-align: left;}"
    "QPushButton:pressed{color: rgb(240,240,240); background-color: rgb(87,125,159);}"
    "QPushButton:hover:!pressed{color: rgb(240,240,240); background-color: rgb(87,125,159);}");
// Derived by text replacement, so RowStyle must keep the exact words "border: none;". If they
// change, the replacement silently finds nothing and the divider line is gone.
const QString DividedRowStyle = QString(RowStyle).replace(QStringLiteral("border: none;"),
                                                          QStringLiteral("border: none; border-top: 1px solid rgb(150, 150, 150);"));

} // namespace

void _RfidReaderActionsLayout::addEntry(const QString &id, const QString &text)
{
    entries.append({id, text});
}

QString _RfidReaderActionsLayout::itemText(int index) const
{
    return index >= 0 && index < entries.size() ? entries.at(index).second : QString();
}

// The menu must already have its final size, because the panel is fixed to it less 4 pixels each
// way. The action is a child of the menu and goes away with it.
void _RfidReaderActionsLayout::setupMenu(QMenu *menu)
{
    auto *action = new _RfidReaderActionsAction(menu);
    _RfidReaderActionsWidget *panel = action->panel();
    panel->setFixedSize(menu->width() - 4, menu->height() - 4);
    action->setIconVisibleInMenu(false);
    // addRow inserts at the top, so entries A, B, C appear as C, B, A, with New below them.
    for (const auto &[id, text] : std::as_const(entries))
        panel->addRow(new _RfidReaderActionsItem(id, text));
    action->deleteNotification = deleteNotification;
    menu->addAction(action);
}

// The id travels in whatsThis, where both this row's delete slot and the panel's click slot read
// it back.
_RfidReaderActionsItem::_RfidReaderActionsItem(const QString &id, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setWhatsThis(id);
    setFlat(true);
    setStyleSheet(RowStyle);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    _delete = new QPushButton(this);
    _delete->setIcon(QIcon(QStringLiteral(":icons/icons/remove.png")));
    _delete->setIconSize(QSize(18, 18));
    _delete->setFixedSize(22, 22);
    _delete->setFlat(true);
    _delete->setCursor(Qt::PointingHandCursor);
    _delete->hide();
    grid->addWidget(_delete, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(RfidReaderActionsButton::RowHeight);
    // The row filters its own events to see Enter and Leave. The filter returns false for
    // everything, so the button still gets them for its hover style.
    installEventFilter(this);
    connect(_delete, &QPushButton::clicked, this, &_RfidReaderActionsItem::slot_onClicked);
}

void _RfidReaderActionsItem::slot_onClicked(bool)
{
    Q_EMIT sig_onDelete(whatsThis());
}

// Qt sends a parent no Leave when the pointer moves onto its child, so the delete control stays
// visible while it is being clicked.
bool _RfidReaderActionsItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Enter)
            _delete->show();
        else if (event->type() == QEvent::Leave)
            _delete->hide();
    }
    return false;
}

_RfidReaderActionsWidget::_RfidReaderActionsWidget()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Created without a parent because setWidget takes ownership. The layout has to be in place
    // before that call, or the scroll area would not show the contents.
    auto *inner = new QWidget;
    _rows = new QVBoxLayout(inner);
    _rows->setSpacing(0);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _rows->setSizeConstraint(QLayout::SetMaximumSize);
    setWidget(inner);
    _new = new QPushButton(QCoreApplication::translate("__ModeratorCredentialsUI::_RfidReaderActionsWidget", "New RFID Reader"),
                           this);
    _new->setStyleSheet(RowStyle);
    _new->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _new->setFixedHeight(RfidReaderActionsButton::RowHeight);
    _new->setFlat(true);
    _new->setCursor(Qt::PointingHandCursor);
    // The action and RfidReaderActionsButton compare with this literal, so all three places must
    // change together.
    _new->setWhatsThis(QStringLiteral("Submit"));
    connect(_new, &QPushButton::clicked, this, &_RfidReaderActionsWidget::slot_onClicked);
    _rows->insertWidget(0, _new);
}

void _RfidReaderActionsWidget::addRow(_RfidReaderActionsItem *row)
{
    // A count of 1 means only New is in the layout, so this is the first reader and New gets its
    // divider. The test has to come before the row is inserted.
    if (_rows->count() == 1)
        _new->setStyleSheet(DividedRowStyle);
    connect(row, &QPushButton::clicked, this, &_RfidReaderActionsWidget::slot_onClicked);
    connect(row, &_RfidReaderActionsItem::sig_onDelete, this, &_RfidReaderActionsWidget::sig_onDelete);
    _rows->insertWidget(0, row);
}

// Serves the reader rows and New alike. sender() is set only during a signal, so a direct call
// emits nothing.
void _RfidReaderActionsWidget::slot_onClicked(bool)
{
    if (auto *button = qobject_cast<QPushButton *>(sender()))
        Q_EMIT sig_onClicked(button->whatsThis());
}

_RfidReaderActionsAction::_RfidReaderActionsAction(QObject *parent)
    : QWidgetAction(parent)
    , _panel(new _RfidReaderActionsWidget)
{
    // The action takes ownership of the panel here.
    setDefaultWidget(_panel);
    connect(_panel, &_RfidReaderActionsWidget::sig_onClicked, this, &_RfidReaderActionsAction::slot_onClicked);
    connect(_panel, &_RfidReaderActionsWidget::sig_onDelete, this, &_RfidReaderActionsAction::slot_onDelete);
}

void _RfidReaderActionsAction::slot_onClicked(const QString &id)
{
    // A triggered widget action closes its menu; a click on a reader row is meant to do nothing,
    // so only New goes on as the menu's choice.
    if (id != QLatin1String("Submit"))
        return;
    // The id goes onto the action before trigger, so that whoever handles the triggered action can
    // read the choice from it.
    setWhatsThis(id);
    trigger();
}

// The page is told first and the menu closed afterwards, so this action must survive the call:
// parent() is read once it returns.
void _RfidReaderActionsAction::slot_onDelete(const QString &id)
{
    if (deleteNotification.function)
        deleteNotification.function(deleteNotification.context, id);
    if (auto *menu = qobject_cast<QMenu *>(parent()))
        ListMenuButton::sendEscape(menu);
}

} // namespace __ModeratorCredentialsUI

using namespace __ModeratorCredentialsUI;

// Swaps the base's layout for the reader layout; the member already points at the new one when the
// old one is deleted. The unchecked cast in readers() relies on this. No caption is set until the
// first addItem or clearItems.
RfidReaderActionsButton::RfidReaderActionsButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onItemSelected, this, &RfidReaderActionsButton::slot_onItemSelected);
    auto *readers = new _RfidReaderActionsLayout;
    readers->deleteNotification = {&RfidReaderActionsButton::deleteEntry, this};
    delete std::exchange(layout, readers);
}

_RfidReaderActionsLayout *RfidReaderActionsButton::readers() const
{
    return static_cast<_RfidReaderActionsLayout *>(layout);
}

void RfidReaderActionsButton::deleteEntry(void *context, const QString &id)
{
    Q_EMIT static_cast<RfidReaderActionsButton *>(context)->itemDelete(id);
}

void RfidReaderActionsButton::addItem(const QString &id, const QString &text)
{
    readers()->addEntry(id, text);
    updateCaption();
}

void RfidReaderActionsButton::clearItems()
{
    readers()->clearEntries();
    updateCaption();
}

int RfidReaderActionsButton::itemCount() const
{
    return readers()->itemCount();
}

void RfidReaderActionsButton::updateCaption()
{
    setText(tr("RFID Readers ") + QStringLiteral("(%1)").arg(readers()->itemCount()));
}

// The width is the widest of the button, each text plus 22 for the delete control, and New; then
// 12 is added and the result capped. A button of 100 with a longest text of 180 gives 202, then
// 214. Three readers give a height of 22 * 3 + 28 = 94, which leaves the panel 90 for its four
// rows of 22. Above five readers the height is fixed and the panel scrolls.
QSize RfidReaderActionsButton::menuSize() const
{
    const QFontMetrics metrics(font());
    int w = width();
    for (const auto &entry : std::as_const(readers()->entries))
        w = qMax(w, metrics.horizontalAdvance(entry.second) + 22);
    w = qMax(w, metrics.horizontalAdvance(tr("New RFID Reader")));
    const int n = readers()->itemCount();
    return {qMin(w + 12, MaxMenuWidth), n <= 5 ? RowHeight * n + 28 : 116};
}

// Lines up the right edges of menu and button: a button 100 wide with a menu of 214 gives x =
// -114, so the menu grows to the left.
QPoint RfidReaderActionsButton::menuPosition() const
{
    return {width() - menuSize().width(), height()};
}

void RfidReaderActionsButton::slot_onItemSelected(const QString &id)
{
    if (id != QLatin1String("Submit"))
        return;
    Q_EMIT submitNew();
    // The sendEscape call inside this log statement is what sends the menu its Escape, so the line
    // does more than logging.
    if (menu)
        qDebug() << "RfidReaderActionsButton::slot_onItemSelected" << sendEscape(menu);
}

// The entry text is also the id, so itemDelete reports that text, and its receiver has to match
// readers by readerEntryText.
void fillRfidReaderButton(const QList<QStringList> &readers, RfidReaderActionsButton *button)
{
    button->clearItems();
    for (const QStringList &reader : readers) {
        const QString text = readerEntryText(reader);
        button->addItem(text, text);
    }
}
