/*
 * Feeds synthetic mouse and drag events to single group entries and to the gap between them, then
 * compares signals, button geometry, painted pixels and style sheets with expected values. Most
 * tests are table driven: a _data slot fills rows, and the slot of the same name runs once for
 * each. The entries mostly come from groupEntry, while drag payloads come from dragData and mouse
 * events from sendMouse. Events are delivered directly, so most checks follow at once; the test
 * that deletes an entry during its drag also waits for a timer.
 */
#include <QApplication>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "pages/devicemanager/groupitemui.h"
#include "widgets/mytablewidget.h"

namespace {

// Expected button positions derive from this width, for example 200 - 20 = 180. The points the
// tests press, drop on and sample also have to stay inside 200 x 28.
constexpr int Width = 200;
constexpr int Height = 28;

// The data rows cast these to int because the test column is declared as int, and Qt Test requires
// the streamed type to match the column's.
enum DragKind { TableRow, GroupEntry, UntypedText };

// What a drag of that kind carries; the untyped one only looks like a table row by its name.
QMimeData *dragData(int kind, const QString &source, int index)
{
    // The object has no parent, so the caller owns it. The tests hold it in a unique_ptr that
    // outlives the events, which only borrow the pointer.
    auto *mime = new QMimeData;
    mime->setText(QString::number(index));
    mime->setObjectName(source);
    // Text and object name are set for each kind, so the extra format is what tells them apart.
    // UntypedText matches neither branch and stays with the text alone.
    if (kind == TableRow)
        mime->setData(MyTableWidget::RowMimeType, QByteArray::number(index));
    else if (kind == GroupEntry)
        mime->setData(GroupItemUI::MimeType, QByteArray::number(index));
    return mime;
}

// Delivery is synchronous: the widget's handlers have run when this returns. The widget is not
// used after sendEvent, which matters when the entry is deleted while handling the move.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons held)
{
    // A move is not caused by a button, so Qt expects NoButton here; the button kept down during
    // the move travels separately in held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// grab() renders the widget into a pixmap, so this also works for a widget that was never shown.
QColor pixelAt(QWidget *widget, const QPoint &at)
{
    return widget->grab().toImage().pixelColor(at);
}

} // namespace

// One entry of the group list: its buttons by state, the drags it starts and the drops it takes,
// the gap between entries and the looks it paints.
class tst_GroupItemUI : public QObject
{
    Q_OBJECT

private:
    // A group entry as the page makes it, laid out at the list's width.
    static std::unique_ptr<GroupItemUI> groupEntry(int index = 2)
    {
        // Without a parent the unique_ptr is the sole owner, so a test can delete the entry at a
        // moment of its choosing by resetting it.
        auto item = std::make_unique<GroupItemUI>(false, nullptr);
        item->setIndex(index);
        item->setObjectName(QStringLiteral("Lab"));
        item->setName(QStringLiteral("Lab"));
        // A negative index stands for a fixed entry, which is not editable; 0 and above are
        // groups.
        item->setEditable(index >= 0);
        item->resize(Width, Height);
        // isVisible() of a child button is false while its window is hidden, so the visibility
        // checks need the entry shown.
        item->show();
        return item;
    }

private Q_SLOTS:
    void buttonsByState_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("editAndDelete");
        QTest::addColumn<bool>("hideMark");

        QTest::newRow("checked group") << 2 << true << false << true << false;
        QTest::newRow("unchecked group") << 2 << false << false << false << false;
        // Differs from the first row in its index alone: -1 makes the entry non-editable, so being
        // checked brings up no buttons.
        QTest::newRow("fixed entry, checked") << -1 << true << false << false << false;
        QTest::newRow("group in edit mode") << 2 << true << true << false << true;
    }
    void buttonsByState()
    {
        QFETCH(int, index);
        QFETCH(bool, checked);
        QFETCH(bool, editMode);
        QFETCH(bool, editAndDelete);
        QFETCH(bool, hideMark);
        const auto item = groupEntry(index);
        item->setChecked(checked);
        // Edit mode comes after the checked state, so the last row covers an entry whose edit and
        // delete buttons must give way to the view button.
        if (editMode)
            item->setEditMode(true, false);

        QCOMPARE(item->editButton()->isVisible(), editAndDelete);
        QCOMPARE(item->deleteButton()->isVisible(), editAndDelete);
        QCOMPARE(item->viewButton()->isVisible(), hideMark);
        if (editAndDelete) {
            // With a width of 200 the edit button sits at x = 161 and the delete button at x =
            // 180, both 5 pixels from the top.
            QCOMPARE(item->editButton()->pos(), QPoint(Width - 39, 5));
            QCOMPARE(item->deleteButton()->pos(), QPoint(Width - 20, 5));
        }
        if (hideMark)
            QCOMPARE(item->viewButton()->pos(), QPoint(Width - 20, 5));
        // A new width moves the buttons with the right edge.
        item->resize(Width + 30, Height);
        // The entry is now 230 wide, so the same 20 pixel offset gives x = 210, which is Width +
        // 10.
        if (editAndDelete)
            QCOMPARE(item->deleteButton()->pos(), QPoint(Width + 10, 5));
    }

    void editModeRestoresTheCheckedState_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked") << true;
        QTest::newRow("unchecked") << false;
    }
    void editModeRestoresTheCheckedState()
    {
        QFETCH(bool, checked);
        const auto item = groupEntry();
        item->setChecked(checked);
        // Created after setChecked, so the setup's own toggle is not counted. The zero at the end
        // covers entering edit mode, the click and leaving again.
        QSignalSpy toggles(item.get(), &QPushButton::toggled);

        item->setEditMode(true, true);
        // isChecked() reads false in edit mode even for the checked row, so the entry has to keep
        // the earlier state elsewhere to bring it back.
        QVERIFY(!item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(item->isHideMarked());
        // A click in edit mode checks nothing.
        item->click();
        QVERIFY(!item->isChecked());

        item->setEditMode(false, false);
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(item->editButton()->isVisible(), checked);
        QVERIFY(!item->viewButton()->isVisible());
        // Restoring the checked state must be silent, or listeners to toggled would take leaving
        // edit mode for a change of selection.
        QCOMPARE(toggles.count(), 0);
    }

    void noDragWithoutAMovableGroup_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("movable");
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<int>("distance");

        // The drag distance is a platform setting, so it is read rather than assumed. If it is 10,
        // far is 15 and the last row moves 9. Each row breaks one condition and keeps the others
        // met, so a failure points at its cause.
        const int far = QApplication::startDragDistance() + 5;
        QTest::newRow("fixed entry") << -1 << true << false << far;
        QTest::newRow("not movable") << 2 << false << false << far;
        QTest::newRow("edit mode") << 2 << true << true << far;
        QTest::newRow("shorter than the drag distance") << 2 << true << false << QApplication::startDragDistance() - 1;
    }
    void noDragWithoutAMovableGroup()
    {
        QFETCH(int, index);
        QFETCH(bool, movable);
        QFETCH(bool, editMode);
        QFETCH(int, distance);
        const auto item = groupEntry(index);
        item->movable = movable;
        if (editMode)
            item->setEditMode(true, false);
        QSignalSpy starts(item.get(), &GroupItemUI::dragStart);

        sendMouse(item.get(), QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
        // The move is purely horizontal, so the distance from the press point is exactly the row's
        // value.
        sendMouse(item.get(), QEvent::MouseMove, QPoint(20 + distance, 10), Qt::LeftButton);

        QCOMPARE(starts.count(), 0);
    }

    // A movable group starts a drag of itself and always says when it has ended.
    void movableGroupDrags()
    {
        const auto item = groupEntry(3);
        item->movable = true;
        QSignalSpy starts(item.get(), &GroupItemUI::dragStart);
        QSignalSpy ends(item.get(), &GroupItemUI::dragEnd);
        // Should the drag run a loop of its own, Escape ends it.
        QTimer::singleShot(50, item.get(), [&] { QTest::keyClick(item.get(), Qt::Key_Escape); });

        // The timer has to be armed before these events: if the drag runs a nested event loop, the
        // move call returns only once the drag is over.
        sendMouse(item.get(), QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
        sendMouse(item.get(), QEvent::MouseMove, QPoint(20 + QApplication::startDragDistance() + 5, 10), Qt::LeftButton);

        QCOMPARE(starts.count(), 1);
        QCOMPARE(ends.count(), 1);
    }

    // The list deletes the entry while its drag runs (a save error, a removal, a load): the drag
    // ends, the end is told once, and nothing touches the entry afterwards.
    void entryDeletedDuringItsDrag()
    {
        auto item = groupEntry(3);
        item->movable = true;
        QSignalSpy ends(item.get(), &GroupItemUI::dragEnd);
        // The lambda captures the owning pointer by reference, so reset() deletes the entry and
        // leaves item null. The test object is the timer's context, which keeps the timer
        // independent of the entry it deletes.
        QTimer::singleShot(50, this, [&item] { item.reset(); });

        GroupItemUI *entry = item.get();
        sendMouse(entry, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
        sendMouse(entry, QEvent::MouseMove, QPoint(20 + QApplication::startDragDistance() + 5, 10), Qt::LeftButton);

        // With a nested loop the entry is already gone here; otherwise this wait runs the event
        // loop until the timer fires. The spy keeps its records after the sender is deleted, so
        // the count can still be read.
        QTRY_VERIFY_WITH_TIMEOUT(!item, 5000);
        QCOMPARE(ends.count(), 1);
    }

    void dropsOnAnEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("reported");

        QTest::newRow("a table row") << int(TableRow) << QStringLiteral("DeviceListUI") << true << true;
        QTest::newRow("another entry") << int(GroupEntry) << QStringLiteral("Hall") << true << false;
        // The source name resembles a table's but the payload has the entry format, so the drop is
        // accepted without being reported as a table row.
        QTest::newRow("an entry named like a table") << int(GroupEntry) << QStringLiteral("GroupedDeviceListUI") << true
                                                      << false;
        QTest::newRow("untyped text named like a table") << int(UntypedText) << QStringLiteral("DeviceListUI") << false
                                                          << false;
    }
    void dropsOnAnEntry()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(bool, taken);
        QFETCH(bool, reported);
        const auto item = groupEntry();
        QSignalSpy dropped(item.get(), &GroupItemUI::table_item_dropped);
        QSignalSpy entered(item.get(), &GroupItemUI::dragEnter);
        const std::unique_ptr<QMimeData> mime(dragData(kind, source, 4));

        QDragEnterEvent enter(QPoint(30, 10), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(item.get(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QCOMPARE(entered.count(), taken ? 1 : 0);
        // A refused drag never hears of this entry again, so it leaves no drag-over look.
        QCOMPARE(item->isDragOver(), taken);
        if (taken) {
            QDropEvent drop(QPointF(30, 10), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            // Cleared first so that the later isAccepted() check proves the entry's handler
            // accepted the drop.
            drop.setAccepted(false);
            QApplication::sendEvent(item.get(), &drop);
            QVERIFY(drop.isAccepted());
            // Only a device row is a table drop: an entry's name never passes for a table's.
            QCOMPARE(dropped.count(), reported ? 1 : 0);
            if (reported)
                QCOMPARE(dropped.constFirst(), QVariantList({source, 4}));
        } else {
            QCOMPARE(dropped.count(), 0);
        }
        // Holds on both paths: after a drop the drag-over look must be reset, and after a refusal
        // it must never have been set.
        QVERIFY(!item->isDragOver());
        QVERIFY(!item->isHovered());
    }

    void dropsOnAGap_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("an entry") << int(GroupEntry) << true;
        QTest::newRow("a table row") << int(TableRow) << false;
    }
    void dropsOnAGap()
    {
        QFETCH(int, kind);
        QFETCH(bool, taken);
        GroupItemUIGap gap;
        // QApplication hands a drag enter only to widgets that accept drops, and a plain QWidget
        // does not by default.
        gap.setAcceptDrops(true);
        // Taken before any drag as the baseline. The highlight is checked as a difference from it,
        // so the exact style text is not pinned.
        const QString plain = gap.styleSheet();
        QSignalSpy dropped(&gap, &GroupItemUIGap::itemDropped);
        const std::unique_ptr<QMimeData> mime(dragData(kind, QStringLiteral("Lab"), 2));

        QDragEnterEvent enter(QPoint(5, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&gap, &enter);
        QCOMPARE(gap.styleSheet() != plain, taken);
        QDragLeaveEvent leave;
        QApplication::sendEvent(&gap, &leave);
        QCOMPARE(gap.styleSheet(), plain);

        // The leave ended the first visit, so the drop needs a new enter. Here the drop is sent
        // even for the refused table row, which must report nothing.
        QApplication::sendEvent(&gap, &enter);
        QDropEvent drop(QPointF(5, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(&gap, &drop);
        QCOMPARE(dropped.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(dropped.constFirst(), QVariantList({QStringLiteral("Lab"), 2}));
        QCOMPARE(gap.styleSheet(), plain);
    }

    // The background near the top left corner, clear of text and grip.
    void looks_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("backend");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("plain") << false << false << false << QColor(QStringLiteral("#FFFFFF"));
        QTest::newRow("hidden") << false << false << true << QColor(QStringLiteral("#CCCCCC"));
        QTest::newRow("checked") << true << false << false << QColor(QStringLiteral("#6EAFC8"));
        QTest::newRow("checked, backend") << true << true << false << QColor(QStringLiteral("#439BDD"));
    }
    void looks()
    {
        QFETCH(bool, checked);
        QFETCH(bool, backend);
        QFETCH(bool, hidden);
        QFETCH(QColor, colour);
        GroupItemUI item(backend, nullptr);
        item.setName(QStringLiteral("<b>Lab</b>"));
        item.resize(Width, Height);
        item.setChecked(checked);
        item.setHideMarked(hidden ? 1 : 0);

        // The tolerance of 8 per channel still separates the looks: the two checked colours have
        // red values 110 and 67, and plain and hidden have 255 and 204.
        const QColor seen = pixelAt(&item, QPoint(8, 2));
        // The gradient starts at the top: a pixel two rows down is within a few steps of it.
        QVERIFY2(qAbs(seen.red() - colour.red()) <= 8 && qAbs(seen.green() - colour.green()) <= 8
                     && qAbs(seen.blue() - colour.blue()) <= 8,
                 qPrintable(seen.name() + QStringLiteral(" for ") + colour.name()));
    }

    // A name the entry shortens is whole in its tool tip, as text.
    void toolTipShowsTheWholeName()
    {
        GroupItemUI item(false, nullptr);
        const QString name = QStringLiteral("Nicht zugeordnete Geräte <b>&</b>");
        item.setName(name);
        item.resize(Width, Height);
        QTextDocument shown;
        // Parsing the tip as HTML and reading it back as plain text proves the escaping:
        // unescaped, the <b> tags would be taken as markup and vanish from the result.
        shown.setHtml(item.toolTip());
        QCOMPARE(shown.toPlainText(), name);
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_GroupItemUI)
#include "tst_groupitemui.moc"
