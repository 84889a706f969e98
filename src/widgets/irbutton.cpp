/*
 * Places a button from the mouse position, the visible section sizes and the scroll offset, and
 * changes the model on a click. New points and policies lead to placeButton, which asks
 * insertPlacement or removePlacement for a spot and turns it into a logical section. That section
 * is stored in index, which is what on_clicked acts on. Working with "along" and "across" instead
 * of x and y lets one calculation serve rows and columns.
 */
#include "widgets/irbutton.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

QString styleFor(IrButtonType type)
{
    const QString name = type == IrInsert ? QStringLiteral("plus") : QStringLiteral("minus");
    return QStringLiteral("*         {image: url(':/icons/icons/InsertRemovePanel/%1-icon.png'); border: 0;}"
                          "*:hover   {image: url(':/icons/icons/InsertRemovePanel/%1-icon-hover.png');}"
                          "*:pressed {image: url(':/icons/icons/InsertRemovePanel/%1-icon-pressed.png');} ")
        .arg(name);
}

} // namespace

IrButton::IrButton(Qt::Orientation orientation, IrButtonType type, PolicyFlags policy, QWidget *parent)
    : QPushButton(parent)
    , type(type)
    , orientation(orientation)
    , policy(policy)
{
    setStyleSheet(styleFor(type));
    setFixedSize(20, 20);
    // Without a table view as parent this just hides the button. Called from a constructor, it
    // uses this class's placement functions and not a subclass's overrides.
    placeButton();
    connect(this, &QPushButton::clicked, this, &IrButton::on_clicked);
}

IrButton::AxisMetrics IrButton::axisMetrics(const QTableView *view, const QAbstractItemModel *model) const
{
    const int columns = model->columnCount();
    const int rows = model->rowCount();
    const int horizontalOffset = view->horizontalHeader()->offset();
    const int verticalOffset = view->verticalHeader()->offset();
    if (orientation == Qt::Horizontal)
        return {columns, rows, width(), height(), point.x(), point.y(), horizontalOffset, verticalOffset};
    // The same values with the axes swapped, so the row count comes first and y is the mouse along
    // the axis.
    return {rows, columns, height(), width(), point.y(), point.x(), verticalOffset, horizontalOffset};
}

IrButton::Placement IrButton::insertPlacement(PolicyFlags policy, int c, const QList<int> &extents) const
{
    const int n = int(extents.size());
    int total = 0;
    for (const int extent : extents)
        total += extent;

    if (policy.testFlag(InsertAtNearest)) {
        // Past the last section the plus goes to the end. This also guarantees that the loop below
        // stops at a valid section, since the sizes then add up to at least c.
        if (c > total)
            return {n, total};
        if (n == 0)
            return {0, 0};
        int end = 0;
        int i = 0;
        for (; i < n; ++i) {
            end += extents[i];
            if (end >= c)
                break;
        }
        // A mouse exactly in the middle of a section chooses its start.
        const int start = end - extents[i];
        // With sizes 100 and 50, c = 70 is nearer to the end of the first section and gives {1,
        // 100}; c = 50 is the middle and gives {0, 0}.
        if (c - start > end - c)
            return {i + 1, end};
        return {i, start};
    }
    // With a total of 150, c = 80 is 70 from the end and chooses it; an exact tie goes to the
    // start.
    if (policy.testFlag(InsertAtEnd) && policy.testFlag(InsertAtStart))
        return c > total - c ? Placement{n, total} : Placement{0, 0};
    if (policy.testFlag(InsertAtEnd))
        return {n, total};
    if (policy.testFlag(InsertAtStart))
        return {0, 0};
    return {-1, 0};
}

IrButton::Placement IrButton::removePlacement(PolicyFlags, int c, const QList<int> &extents) const
{
    const int n = int(extents.size());
    if (n == 0)
        return {-1, 0};
    int end = 0;
    int i = 0;
    for (; i < n; ++i) {
        // A boundary belongs to the section after it: with sizes 100 and 50, c = 100 picks the
        // second one, centred at 150 - 25 = 125.
        end += extents[i];
        if (end > c)
            break;
    }
    // Beyond the content the last section stays chosen.
    if (i == n)
        i = n - 1;
    return {i, end - extents[i] / 2};
}

void IrButton::placeButton()
{
    auto *view = qobject_cast<QTableView *>(parentWidget());
    if (!view) {
        hide();
        return;
    }
    const QWidget *viewport = view->viewport();
    // Until a mouse position is known the far corner of the viewport stands in for it. A point of
    // exactly (0, 0) counts as unknown too.
    if (point.isNull())
        point = QPoint(viewport->width(), viewport->height());
    const QAbstractItemModel *model = view->model();
    if (!model) {
        // Nothing a click could act on.
        index = -1;
        hide();
        return;
    }

    const AxisMetrics metrics = axisMetrics(view, model);
    const QHeaderView *along = orientation == Qt::Horizontal ? view->horizontalHeader() : view->verticalHeader();
    const QHeaderView *across = orientation == Qt::Horizontal ? view->verticalHeader() : view->horizontalHeader();

    // The visible sections in the order the user sees them, with their logical numbers.
    QList<int> extents;
    QList<int> logical;
    // Sections the user has moved are visited where they appear, so the two lists match the screen
    // and logical leads back to the model's numbers.
    for (int visual = 0; visual < along->count(); ++visual) {
        const int section = along->logicalIndex(visual);
        if (section < 0 || along->isSectionHidden(section))
            continue;
        extents.append(along->sectionSize(section));
        logical.append(section);
    }
    int acrossExtent = 0;
    // Hidden sections have size 0 in a header and add nothing here.
    for (int section = 0; section < across->count(); ++section)
        acrossExtent += across->sectionSize(section);

    // The viewport position plus the scroll offset gives content pixels, the unit of the section
    // sizes.
    const int c = metrics.mouseAlong + metrics.scrollAlong;
    const Placement placed = type == IrInsert ? insertPlacement(policy, c, extents)
                                              : removePlacement(policy, c, extents);

    // A plus after the last visible section has no logical number and appends at the model's
    // count. A minus without a section gets -1.
    if (placed.visibleIndex >= 0 && placed.visibleIndex < metrics.count && placed.visibleIndex < logical.size())
        index = logical[placed.visibleIndex];
    else if (placed.visibleIndex >= 0 && type == IrInsert)
        index = metrics.count;
    else
        index = -1;

    // From the centre in content pixels to the button's leading edge in the viewport: centre 100,
    // size 20 and scroll 30 give 60.
    const int positionAlong = placed.position - metrics.extentAlong / 2 - metrics.scrollAlong;
    int positionAcross = acrossExtent - metrics.scrollAcross;

    // Keep the button inside the view when the content is larger than the viewport.
    const QPoint origin = viewport->pos();
    if (orientation == Qt::Horizontal) {
        const QScrollBar *bar = view->horizontalScrollBar();
        const int available = view->height() - (bar->isVisibleTo(view) ? bar->height() : 0);
        // The position is relative to the viewport but the available space to the view, so the
        // viewport's origin is added before comparing.
        if (available < positionAcross + metrics.extentAcross + origin.y())
            positionAcross = available - metrics.extentAcross - origin.y();
    } else {
        const QScrollBar *bar = view->verticalScrollBar();
        const int available = view->width() - (bar->isVisibleTo(view) ? bar->width() : 0);
        if (available < positionAcross + metrics.extentAcross + origin.x())
            positionAcross = available - metrics.extentAcross - origin.x();
    }

    const QPoint inViewport = orientation == Qt::Horizontal ? QPoint(positionAlong, positionAcross)
                                                            : QPoint(positionAcross, positionAlong);
    // The button is a child of the view and not of the viewport, so the position has to be mapped.
    setGeometry(QRect(viewport->mapTo(view, inViewport), size()));

    // ShowRemove matters to the minus only; a plus is hidden through index when its policy names
    // no place.
    setVisible(index >= 0 && (type == IrInsert || policy.testFlag(ShowRemove)));
}

void IrButton::setPoint(const QPoint &value)
{
    if (value == point)
        return;
    point = value;
    placeButton();
}

void IrButton::setPolicy(PolicyFlags value)
{
    if (value == policy)
        return;
    policy = value;
    placeButton();
}

void IrButton::on_clicked()
{
    auto *view = qobject_cast<QTableView *>(parentWidget());
    QAbstractItemModel *model = view ? view->model() : nullptr;
    // Without a model or a section there is nothing to change, even if the slot is called
    // directly.
    if (!model || index < 0)
        return;
    bool done = false;
    if (type == IrInsert)
        done = orientation == Qt::Vertical ? model->insertRows(index, 1) : model->insertColumns(index, 1);
    else
        done = orientation == Qt::Vertical ? model->removeRows(index, 1) : model->removeColumns(index, 1);
    // A model that refused changed nothing, and a handler told otherwise would act on a row or
    // column that is not there.
    if (done)
        Q_EMIT operations(type, orientation, index);
}
