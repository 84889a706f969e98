#pragma once

#include <QList>
#include <QPoint>
#include <QPushButton>

class QAbstractItemModel;
class QTableView;

enum IrButtonType {
    IrInsert = 0,
    IrRemove = 1,
};

// Where a button of an insert/remove panel may sit. InsertAtNearest wins over the two ends;
// InsertAtEnd with InsertAtStart means whichever end is nearer to the mouse; with none of the
// three the plus button is hidden.
enum PolicyFlag {
    ShowRemove = 1,
    InsertAtEnd = 2,
    InsertAtStart = 4,
    InsertAtNearest = 8,
};
Q_DECLARE_FLAGS(PolicyFlags, PolicyFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(PolicyFlags)

// A small round plus or minus button laid over a table view (its parent) that follows the mouse
// along one header: a plus button on the boundary where a row (vertical) or column (horizontal)
// would be inserted, a minus button on the middle of the one under the mouse. A click inserts or
// removes that section in the view's model and reports it with operations, in logical sections
// (hidden ones skipped); a change the model refuses is not reported.
class IrButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IrButton)

public:
    // What placement needs along the button's axis and across it; for columns "along" is the
    // horizontal one.
    struct AxisMetrics
    {
        int count = 0;
        int otherCount = 0;
        int extentAlong = 0;
        int extentAcross = 0;
        int mouseAlong = 0;
        int mouseAcross = 0;
        int scrollAlong = 0;
        int scrollAcross = 0;
    };

    // A position among the visible sections (-1: hidden) and the button's centre along the axis
    // in content pixels.
    struct Placement
    {
        int visibleIndex = -1;
        int position = 0;
        bool operator==(const Placement &other) const = default;
    };

    IrButton(Qt::Orientation orientation, IrButtonType type, PolicyFlags policy, QWidget *parent = nullptr);

    // The logical section the next click acts on; -1 when there is none.
    int sectionIndex() const { return index; }

    virtual AxisMetrics axisMetrics(const QTableView *view, const QAbstractItemModel *model) const;
    // c is the mouse along the axis in content pixels; extents are the visible sections' sizes
    // in their visual order.
    virtual Placement insertPlacement(PolicyFlags policy, int c, const QList<int> &extents) const;
    virtual Placement removePlacement(PolicyFlags policy, int c, const QList<int> &extents) const;

Q_SIGNALS:
    void operations(IrButtonType type, Qt::Orientation orientation, int index);

public Q_SLOTS:
    void placeButton();
    void setPoint(const QPoint &point);
    void setPolicy(PolicyFlags policy);
    void on_clicked();

private:
    IrButtonType type;
    Qt::Orientation orientation;
    int index = -1;
    QPoint point;
    PolicyFlags policy;
};

Q_DECLARE_METATYPE(IrButtonType)
