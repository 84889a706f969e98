/*
 * Keeps four buttons in a fixed order and tells them when to move; each works out its own place.
 * An event filter on the viewport passes on mouse positions, while header resizes and clicks lead
 * to placeButtons. Attaching hands the buttons to the view as children and detaching takes them
 * back, so the guarded pointers can turn null when a table is destroyed.
 */
#include "widgets/insertremovepanel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

InsertRemovePanel::InsertRemovePanel(PolicyFlags horizontalPolicy, PolicyFlags verticalPolicy, QObject *parent)
    : QObject(parent)
    , horizontalPolicy(horizontalPolicy)
    , verticalPolicy(verticalPolicy)
{
    makeButtons();
}

InsertRemovePanel::~InsertRemovePanel()
{
    // Buttons still on a table are its children and are deleted by it; only those without a parent
    // are freed here.
    for (const QPointer<IrButton> &button : buttons) {
        if (button && !button->parent())
            delete button.data();
    }
}

void InsertRemovePanel::makeButtons()
{
    // The order is relied on by button and setPolicy, which compute positions from it: horizontal
    // at 0 and 1, vertical at 2 and 3.
    const std::array<std::pair<Qt::Orientation, IrButtonType>, 4> kinds{{
        {Qt::Horizontal, IrInsert},
        {Qt::Horizontal, IrRemove},
        {Qt::Vertical, IrInsert},
        {Qt::Vertical, IrRemove},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Surviving buttons are kept, so only those lost with a table are made again, with the
        // policy now stored.
        if (buttons[i])
            continue;
        const auto [orientation, type] = kinds[i];
        auto *button = new IrButton(orientation, type, policyOf(orientation));
        // The button's own click handler was connected first, so the model has changed by the
        // time the buttons are placed again.
        connect(button, &QPushButton::clicked, this, &InsertRemovePanel::placeButtons);
        connect(button, &IrButton::operations, this, &InsertRemovePanel::operations);
        buttons[i] = button;
    }
}

PolicyFlags &InsertRemovePanel::policyOf(Qt::Orientation orientation)
{
    // Returned by reference so that setPolicy can write through it.
    return orientation == Qt::Horizontal ? horizontalPolicy : verticalPolicy;
}

void InsertRemovePanel::attachTable(QTableView *view)
{
    if (!view)
        return;
    if (table && table != view)
        detachTable(table);
    // Must come before the loop below, which uses every button without a null check.
    makeButtons();
    table = view;
    for (const QPointer<IrButton> &button : buttons)
        button->setParent(view);
    view->setMouseTracking(true);
    // Moves reach the viewport, not the view, so it is the viewport that must report them.
    view->viewport()->setMouseTracking(true);
    // Attaching the same view again is harmless: Qt keeps one entry for a filter, and the unique
    // connections refuse duplicates.
    view->viewport()->installEventFilter(this);
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &InsertRemovePanel::placeButtons,
            Qt::UniqueConnection);
    connect(view->verticalHeader(), &QHeaderView::sectionResized, this, &InsertRemovePanel::placeButtons,
            Qt::UniqueConnection);
    // Changing the parent hides a widget, so the buttons need placing to show again.
    placeButtons();
}

void InsertRemovePanel::detachTable(QTableView *view)
{
    if (!view || view != table)
        return;
    view->viewport()->removeEventFilter(this);
    disconnect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &InsertRemovePanel::placeButtons);
    disconnect(view->verticalHeader(), &QHeaderView::sectionResized, this, &InsertRemovePanel::placeButtons);
    table = nullptr;
    for (const QPointer<IrButton> &button : buttons) {
        if (button)
            button->setParent(nullptr);
    }
    // Without a parent view each button hides itself when placed.
    placeButtons();
}

void InsertRemovePanel::setPolicy(Qt::Orientation orientation, PolicyFlags policy)
{
    policyOf(orientation) = policy;
    const std::size_t first = orientation == Qt::Horizontal ? 0 : 2;
    for (std::size_t i = first; i < first + 2; ++i) {
        if (buttons[i])
            buttons[i]->setPolicy(policy);
    }
}

IrButton *InsertRemovePanel::button(IrButtonType type, Qt::Orientation orientation) const
{
    // Vertical remove is 2 + 1 = 3. The result is null after the table took the buttons with it
    // and until the next attach.
    return buttons[(orientation == Qt::Horizontal ? 0 : 2) + (type == IrInsert ? 0 : 1)];
}

void InsertRemovePanel::refresh()
{
    placeButtons();
}

void InsertRemovePanel::placeButtons()
{
    for (const QPointer<IrButton> &button : buttons) {
        if (button)
            button->placeButton();
    }
}

bool InsertRemovePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && table && watched == table->viewport()) {
        const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
        for (const QPointer<IrButton> &button : buttons) {
            if (button)
                button->setPoint(position);
        }
    }
    // The event is only observed, so the view still gets it for selection and hovering.
    return false;
}
