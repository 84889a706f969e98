#include "pages/devicemanager/groupitemui.h"

#include "ui_groupitemui.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMimeData>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "core/mysetting.h"
#include "widgets/mytablewidget.h"

namespace {

const char *const DragPixmap = ":/icons/icons/data.png";
const char *const TickImage = ":/icons/icons/checkable_checked.png";
// A gap looks as an empty label does (transparent, no border) without a sheet of its own: a
// sheet per gap, one gap per entry, costs more than the entry.
const QString GapStyle;
const QString GapDragStyle = QStringLiteral("QLabel{background-color: rgb(87,125,159);border: 1px; solid grey;}");
constexpr int ButtonSize = 18;

bool isEntryDrag(const QMimeData *mime)
{
    return mime && mime->hasFormat(GroupItemUI::MimeType);
}

// The integer the drag carries as its text; a drop names its source by the MIME object name.
int droppedIndex(const QMimeData *mime)
{
    return mime->text().toInt();
}

} // namespace

const QString GroupItemUI::MimeType = QStringLiteral("application/x-zelodesk-group-item");

bool GroupItemUI::backendLookSetting()
{
    return MySetting::getInstance()->get(QStringLiteral("EnableBackendServer"), QStringLiteral("False"))
        == QLatin1String("True");
}

GroupItemUI::GroupItemUI(QWidget *parent)
    : GroupItemUI(backendLookSetting(), parent)
{
}

GroupItemUI::GroupItemUI(bool backendLook, QWidget *parent)
    : QPushButton(parent)
    , _backendLook(backendLook)
{
    // The form's buttons wait until the entry first shows one (a list holds thousands of entries
    // and shows the buttons of a few): the entry takes the form's own settings now.
    resize(180, 26);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(0, 26);
    setMaximumSize(QWIDGETSIZE_MAX, 28);
    setCheckable(true);
    setMouseTracking(true);
    setAcceptDrops(true);
    connect(this, &QPushButton::toggled, this, &GroupItemUI::myToggle);
}

Ui::GroupItemUI *GroupItemUI::_buttons()
{
    if (_form)
        return _form.get();
    // The form sets the entry's size, policy and flags as well: what the entry is now stays.
    const QRect geometry = this->geometry();
    const QSizePolicy policy = sizePolicy();
    const QSize smallest = minimumSize();
    const QSize largest = maximumSize();
    const bool checkable = isCheckable();
    // Held here until it is whole: the form's resize already reaches resizeEvent.
    auto form = std::make_unique<Ui::GroupItemUI>();
    form->setupUi(this);
    _form = std::move(form);
    setSizePolicy(policy);
    setMinimumSize(smallest);
    setMaximumSize(largest);
    setGeometry(geometry);
    setCheckable(checkable);
    _form->btn_view->setChecked(_hideMarked);
    // The tick shows while the group is shown; a checked (hidden) button names an image that
    // is not there on purpose. Without the tick image the style names none, so painting never
    // looks for a missing file.
    if (QFile::exists(QLatin1String(TickImage)))
        _form->btn_view->setStyleSheet(_form->btn_view->styleSheet()
                                       + QStringLiteral("\nQPushButton{background-image: url(%1); background-repeat: no-repeat;}"
                                                        "\nQPushButton:checked{background-image: url(:/icons/icons/dummy.png);}")
                                             .arg(QLatin1String(TickImage)));
    _showButtons();
    return _form.get();
}

void GroupItemUI::_showButtons()
{
    // Edit and delete on a checked editable entry; the hide-mark button through edit mode, where
    // an entry is never checked.
    const bool editAndDelete = isChecked() && !_editMode && _editable;
    _form->btn_delete->setVisible(editAndDelete);
    _form->btn_edit->setVisible(editAndDelete);
    _form->btn_view->setVisible(_editMode);
    placeButtons();
}

bool GroupItemUI::_wantsButtons() const
{
    return _editMode || (isChecked() && _editable);
}

void GroupItemUI::_buildShownButtons()
{
    _buttonsQueued = false;
    if (_wantsButtons() && !_form && !visibleRegion().isEmpty())
        _buttons();
}

GroupItemUI::~GroupItemUI()
{
    // Deleted while its drag runs: the drag object outlives the entry (the drag manager frees it
    // once the drag has ended), the drag ends, and the list's auto-scroll hears of it.
    if (_drag) {
        _drag->setParent(nullptr);
        QDrag::cancel();
        Q_EMIT dragEnd();
    }
}

QPushButton *GroupItemUI::deleteButton()
{
    return _buttons()->btn_delete;
}

QPushButton *GroupItemUI::editButton()
{
    return _buttons()->btn_edit;
}

QPushButton *GroupItemUI::viewButton()
{
    return _buttons()->btn_view;
}

void GroupItemUI::setName(const QString &name)
{
    _name = name;
    // The entry shortens a long name (and a long translation of a fixed one) to its width; the tool
    // tip shows it whole. Names come from users and devices: escaped, never read as markup.
    setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(name.toHtmlEscaped()));
    update();
}

void GroupItemUI::setCounts(int online, int total)
{
    if (online == _online && total == _total)
        return;
    _online = online;
    _total = total;
    update();
}

void GroupItemUI::setEditable(bool editable)
{
    _editable = editable;
    update();
}

void GroupItemUI::setGripShown(bool shown)
{
    _gripShown = shown;
    update();
}

void GroupItemUI::setHideMarked(int marked)
{
    if (marked != 0 && marked != 1)
        return;
    _hideMarked = marked == 1;
    if (_form)
        _form->btn_view->setChecked(_hideMarked);
}

bool GroupItemUI::isHideMarked() const
{
    return _hideMarked;
}

void GroupItemUI::setEditMode(bool on, bool hideMarked)
{
    if (on) {
        _editMode = true;
        _savedChecked = isChecked();
        setHideMarked(hideMarked ? 1 : 0);
        // Not checkable unchecks without a toggle: the saved state comes back when edit mode ends.
        setCheckable(false);
        // The view lists every group: only the entries it paints build their hide-mark button
        // (paintEvent); the others would build thousands of buttons nobody sees.
        if (_form)
            _showButtons();
        update();
        return;
    }
    _editMode = false;
    setCheckable(true);
    const QSignalBlocker quiet(this);
    setChecked(_savedChecked);
    myToggle(isChecked());
}

void GroupItemUI::placeButtons()
{
    if (!_form)
        return;
    const int w = width();
    if (_editMode) {
        _form->btn_view->setFixedSize(ButtonSize, ButtonSize);
        _form->btn_view->move(w - 20, 5);
        return;
    }
    _form->btn_delete->setFixedSize(ButtonSize, ButtonSize);
    _form->btn_edit->setFixedSize(ButtonSize, ButtonSize);
    _form->btn_delete->move(w - 20, 5);
    _form->btn_edit->move(w - 39, 5);
}

void GroupItemUI::myToggle(bool)
{
    // An entry without buttons builds them once it is painted (paintEvent): a stored selection
    // may check thousands of entries, of which the list shows a few.
    if (_form)
        _showButtons();
    update();
}

void GroupItemUI::on_btn_delete_clicked()
{
    Q_EMIT delete_clicked(objectName());
}

void GroupItemUI::on_btn_edit_clicked()
{
    Q_EMIT edit_Clicked(_index);
}

void GroupItemUI::on_btn_view_clicked(bool checked)
{
    _hideMarked = checked;
    update();
    Q_EMIT view_clicked(_index, checked);
}

bool GroupItemUI::acceptsSource(const QMimeData *mime)
{
    return mime && (mime->hasFormat(MyTableWidget::RowMimeType) || mime->hasFormat(MimeType));
}

// Mouse.

void GroupItemUI::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        _pressPosition = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

void GroupItemUI::mouseDoubleClickEvent(QMouseEvent *)
{
    Q_EMIT edit_Clicked(_index);
}

void GroupItemUI::mouseMoveEvent(QMouseEvent *event)
{
    if (_editMode || !movable)
        return;
    const QPoint position = event->position().toPoint();
    if ((event->buttons() & Qt::LeftButton) && (position - _pressPosition).manhattanLength() >= QApplication::startDragDistance()
        && _index >= 0) {
        // The drag runs its own event loop, in which the list may delete this entry.
        const QPointer<GroupItemUI> self(this);
        _startDrag(position);
        if (!self)
            return;
    }
    QPushButton::mouseMoveEvent(event);
}

void GroupItemUI::_startDrag(const QPoint &position)
{
    Q_EMIT dragStart(mapToParent(position));
    auto *mime = new QMimeData;
    mime->setText(QString::number(_index));
    mime->setObjectName(objectName());
    mime->setData(MimeType, QByteArray::number(_index));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QLatin1String(DragPixmap)));
    const QPointer<GroupItemUI> self(this);
    _drag = drag;
    drag->exec(Qt::MoveAction);
    // A save error, a removal or a load during the drag may have taken the entry away; its
    // destructor told the end then.
    if (!self)
        return;
    _drag = nullptr;
    Q_EMIT dragEnd();
}

void GroupItemUI::enterEvent(QEnterEvent *)
{
    _hover = true;
    update();
}

void GroupItemUI::leaveEvent(QEvent *)
{
    _hover = false;
    update();
}

void GroupItemUI::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    placeButtons();
    update();
}

// Drops.

void GroupItemUI::dragEnterEvent(QDragEnterEvent *event)
{
    // A refused drag gets no leave or drop here afterwards: only an accepted one may change the
    // look, or the entry would stay painted as dragged over.
    if (!acceptsSource(event->mimeData()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    Q_EMIT dragEnter();
    _dragOver = true;
    _hover = true;
    update();
}

void GroupItemUI::dragMoveEvent(QDragMoveEvent *event)
{
    if (!acceptsSource(event->mimeData()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    Q_EMIT dragMove(mapToParent(event->position().toPoint()));
}

void GroupItemUI::dragLeaveEvent(QDragLeaveEvent *)
{
    Q_EMIT dragLeave();
    _dragOver = false;
    _hover = false;
    update();
}

void GroupItemUI::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (acceptsSource(mime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // Entries are taken for the drag's look and scrolling only; what moves them is a gap. A
        // device row is reported by its table's name, which an entry's name can never pass for.
        if (mime->hasFormat(MyTableWidget::RowMimeType))
            Q_EMIT table_item_dropped(mime->objectName(), droppedIndex(mime));
    }
    _dragOver = false;
    _hover = false;
    update();
}

// Painting.

void GroupItemUI::paintEvent(QPaintEvent *)
{
    if (!_form && !_buttonsQueued && _wantsButtons()) {
        // Painted means in view: the buttons come on the next pass of the event loop, as no
        // widget is made while its parent paints.
        _buttonsQueued = true;
        QMetaObject::invokeMethod(this, &GroupItemUI::_buildShownButtons, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const bool checked = isChecked();

    QRect text(QPoint(16, 3), QPoint(w - 7, h - 6));
    if (_editable && checked)
        text.setRight(w - 43);
    else if (_editable && _editMode)
        text.setRight(w - 25);

    painter.setPen(Qt::NoPen);
    QColor ink;
    if (checked) {
        painter.setBrush(QColor(QStringLiteral("#BBBBDF")));
        painter.drawRoundedRect(QRect(0, 0, w, h), 3, 3);
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, QColor(_backendLook ? QStringLiteral("#439BDD") : QStringLiteral("#6EAFC8")));
        gradient.setColorAt(1, QColor(_backendLook ? QStringLiteral("#2480C4") : QStringLiteral("#326989")));
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRect(0, 0, w, h - 2), 3, 3);
        ink = Qt::white;
    } else if (_hover) {
        painter.setBrush(QColor(QStringLiteral("#AAAACE")));
        painter.drawRoundedRect(QRect(0, 0, w, h), 3, 3);
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, QColor(QStringLiteral("#A6A6A6")));
        gradient.setColorAt(1, QColor(QStringLiteral("#7B7B7B")));
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRect(0, 0, w, h - 1), 3, 3);
        if (_dragOver) {
            painter.setPen(Qt::red);
            painter.setBrush(QColor(QStringLiteral("#E6E7E8")));
            painter.drawRoundedRect(QRect(0, 0, w, h), 2, 2);
        }
        ink = isHideMarked() ? QColor(QStringLiteral("#FFFFFF")) : QColor(QStringLiteral("#222"));
    } else {
        painter.setBrush(QColor(QStringLiteral("#808184")));
        painter.drawRoundedRect(QRect(0, 0, w, h), 3, 3);
        QLinearGradient gradient(0, 0, 0, h);
        const bool hidden = isHideMarked();
        gradient.setColorAt(0, QColor(hidden ? QStringLiteral("#CCCCCC") : QStringLiteral("#FFFFFF")));
        gradient.setColorAt(1, QColor(hidden ? QStringLiteral("#CCCCCC") : QStringLiteral("#E1E1E1")));
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRect(1, 1, w - 2, h - 2), 2, 2);
        ink = hidden ? QColor(QStringLiteral("#FFFFFF")) : QColor(QStringLiteral("#222"));
    }
    painter.setPen(ink);
    painter.setBrush(ink);

    if (!_editable || (!checked && !_editMode)) {
        const QString counts = QStringLiteral("(%1/%2)").arg(_online).arg(_total);
        const int countsWidth = painter.fontMetrics().horizontalAdvance(counts);
        const int right = text.right();
        text.setRight(right - countsWidth);
        painter.drawText(QRect(QPoint(text.right() + 1, text.top()), QPoint(right, text.bottom())),
                         Qt::AlignLeft | Qt::AlignVCenter, counts);
    }
    // Names come from users and devices: drawn as plain text, never as markup.
    const QString name = painter.fontMetrics().elidedText(_name, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);

    if (_gripShown) {
        for (const QPoint &dot : {QPoint(7, 9), QPoint(7, 15), QPoint(10, 12)})
            painter.drawEllipse(QRect(dot, QSize(2, 2)));
    }
}

// The gap.

GroupItemUIGap::GroupItemUIGap(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(5);
}

GroupItemUIGap::~GroupItemUIGap() = default;

void GroupItemUIGap::dragEnterEvent(QDragEnterEvent *event)
{
    if (isEntryDrag(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        setStyleSheet(GapDragStyle);
        Q_EMIT dragEnter();
    }
    update();
}

void GroupItemUIGap::dragMoveEvent(QDragMoveEvent *event)
{
    if (!isEntryDrag(event->mimeData()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    Q_EMIT dragMove(mapToParent(event->position().toPoint()));
}

void GroupItemUIGap::dragLeaveEvent(QDragLeaveEvent *)
{
    Q_EMIT dragLeave();
    setStyleSheet(GapStyle);
    update();
}

void GroupItemUIGap::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (isEntryDrag(mime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        setStyleSheet(GapStyle);
        Q_EMIT itemDropped(mime->objectName(), droppedIndex(mime));
    }
    update();
}

// The panel.

GroupAreaPanel::GroupAreaPanel(QWidget *parent)
    : QFrame(parent)
{
}

GroupAreaPanel::~GroupAreaPanel() = default;

void GroupAreaPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#DCE2E9")));
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}
