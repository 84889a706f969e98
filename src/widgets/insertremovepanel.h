#pragma once

#include "widgets/irbutton.h"

#include <QObject>
#include <QPointer>

#include <array>

class QTableView;

// Lays plus and minus buttons for rows and for columns over one table view at a time; they follow
// the mouse over the viewport, and a click inserts or removes one row or column in the view's
// model and is reported through operations. The buttons live on the attached table (and die
// with it); detached, they belong to the panel. A panel whose table was deleted makes new ones
// on its next attachTable.
class InsertRemovePanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InsertRemovePanel)

public:
    InsertRemovePanel(PolicyFlags horizontalPolicy, PolicyFlags verticalPolicy, QObject *parent = nullptr);
    ~InsertRemovePanel() override;

    void attachTable(QTableView *table);
    void detachTable(QTableView *table);
    void setPolicy(Qt::Orientation orientation, PolicyFlags policy);
    IrButton *button(IrButtonType type, Qt::Orientation orientation) const;

Q_SIGNALS:
    void operations(IrButtonType type, Qt::Orientation orientation, int index);

public Q_SLOTS:
    void refresh();
    void placeButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeButtons();
    PolicyFlags &policyOf(Qt::Orientation orientation);

    // Horizontal plus, horizontal minus, vertical plus, vertical minus.
    std::array<QPointer<IrButton>, 4> buttons;
    QPointer<QTableView> table;
    PolicyFlags horizontalPolicy;
    PolicyFlags verticalPolicy;
};
