#include "pages/devicemanager/exportmenubutton.h"

#include <QAction>
#include <QMenu>

ExportMenuButton::ExportMenuButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ExportMenuButton::popupmenu);
}

ExportMenuButton::~ExportMenuButton() = default;

void ExportMenuButton::popupmenu()
{
    const QPoint position = mapToGlobal(QPoint(0, height()));
    // Parented to the button so that it goes with it should the button go while the menu runs.
    auto *menu = new QMenu(this);
    const struct
    {
        const char *text;
        const char *id;
    } items[] = {
        {QT_TR_NOOP("To HTML"), "toHTML"},
        {QT_TR_NOOP("To CSV"), "toCSV"},
    };
    for (const auto &item : items) {
        QAction *action = menu->addAction(tr(item.text));
        action->setWhatsThis(QString::fromLatin1(item.id));
        action->setIconVisibleInMenu(false);
        connect(action, &QAction::triggered, this, &ExportMenuButton::actionTriggered);
    }
    menu->exec(position);
    // Deleted later: the chosen action's handler may still be on the stack.
    menu->deleteLater();
}

void ExportMenuButton::actionTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT selectedItem(action->whatsThis());
}
