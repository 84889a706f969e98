#pragma once

#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <memory>

class QMimeData;

namespace Ui {
class GroupItemUI;
}

// One entry of the device manager's group list: "All Devices", "Unassigned Devices", a group or a
// hub, painted by hand with its name, its online/total counts, a grip and its hover, checked,
// drag-over and hidden looks. A checked editable entry shows its edit and delete buttons; in the
// list's edit mode it shows the hide-mark button instead and cannot be checked. The buttons are
// built when the entry is first painted wanting one (or its accessor is called). A movable entry
// with an index starts a drag of itself; device rows and other entries may be dropped on it.
// The page creates entries without parent and deletes them. GUI thread only.
class GroupItemUI final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupItemUI)

public:
    // The MIME type a dragged entry carries beside its index text, so a drop never takes an entry
    // for a table row (or the other way round) because of a name.
    static const QString MimeType;

    explicit GroupItemUI(QWidget *parent = nullptr);
    // The backend look (the selected colours of a backend session) given by the caller, which
    // reads the setting once for the whole list.
    GroupItemUI(bool backendLook, QWidget *parent);
    // Whether the settings ask for the backend look: the backend server is enabled.
    static bool backendLookSetting();
    ~GroupItemUI() override;

    void setIndex(int index) { _index = index; }
    int getIndex() const { return _index; }
    void setName(const QString &name);
    QString name() const { return _name; }
    void setCounts(int online, int total);
    int onlineCount() const { return _online; }
    int totalCount() const { return _total; }
    void setEditable(bool editable);
    bool isEditable() const { return _editable; }
    void setGripShown(bool shown);
    // 1 marks the entry hidden, 0 shown; other values change nothing.
    void setHideMarked(int marked);
    bool isHideMarked() const;
    void setEditMode(bool on, bool hideMarked);
    bool isEditMode() const { return _editMode; }
    // Whether the entry was checked when edit mode began.
    bool savedChecked() const { return _savedChecked; }
    bool isHovered() const { return _hover; }
    bool isDragOver() const { return _dragOver; }
    void placeButtons();
    // The form's buttons, for the page's tests of the entry (made when first asked for).
    QPushButton *deleteButton();
    QPushButton *editButton();
    QPushButton *viewButton();

    int dnId = -1;
    int sortKey = 0;
    bool movable = false;
    // The edit hint the entry's tool tip was made with (-1: none made yet), so an update that
    // changes nothing on the entry makes no new tool tip.
    int toolTipHint = -1;

    // Whether a drag may land on an entry: a device row of a table or another entry.
    static bool acceptsSource(const QMimeData *mime);

Q_SIGNALS:
    void delete_clicked(QString name);
    void edit_Clicked(int index);
    void view_clicked(int index, bool hidden);
    void table_item_dropped(QString source, int index);
    void dragStart(QPoint position);
    void dragEnd();
    void dragEnter();
    void dragMove(QPoint position);
    void dragLeave();

public Q_SLOTS:
    void myToggle(bool checked);
    void on_btn_delete_clicked();
    void on_btn_edit_clicked();
    void on_btn_view_clicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Starts the drag of this entry and waits for it to end; the drag itself is its own.
    void _startDrag(const QPoint &position);

    // The form with its buttons, made when the entry first shows one of them.
    Ui::GroupItemUI *_buttons();
    // Shows the buttons the entry's state asks for, where they belong.
    void _showButtons();
    // Whether the entry's state shows a button: checked and editable, or in edit mode.
    bool _wantsButtons() const;
    // The buttons of an entry painted while it wants them, once the paint is over.
    void _buildShownButtons();

    std::unique_ptr<Ui::GroupItemUI> _form;
    bool _hideMarked = false;
    bool _editable = false;
    bool _gripShown = false;
    bool _hover = false;
    bool _dragOver = false;
    int _index = -1;
    QString _name;
    int _online = 0;
    int _total = 0;
    bool _backendLook = false;
    bool _editMode = false;
    bool _savedChecked = false;
    // A build of the buttons waits for the next pass of the event loop.
    bool _buttonsQueued = false;
    QPoint _pressPosition;
    // The drag this entry runs now, if any.
    QPointer<QDrag> _drag;
};

// The thin drop target between two group entries, where manual reordering puts an entry. It
// takes entries only, and only while it accepts drops.
class GroupItemUIGap final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupItemUIGap)

public:
    // The gap after the last entry.
    static constexpr int ClosingIndex = 0xFFFF;

    explicit GroupItemUIGap(QWidget *parent = nullptr);
    ~GroupItemUIGap() override;

    int gapIndex = -1;

Q_SIGNALS:
    void itemDropped(QString source, int index);
    void dragEnter();
    void dragMove(QPoint position);
    void dragLeave();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// The painted background of the group list's column.
class GroupAreaPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupAreaPanel)

public:
    explicit GroupAreaPanel(QWidget *parent = nullptr);
    ~GroupAreaPanel() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
