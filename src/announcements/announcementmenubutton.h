#pragma once

#include <QList>
#include <QPair>
#include <QPushButton>
#include <QVariant>
#include <QWidgetAction>

#include "upgrade/packagemenubutton.h"
#include "widgets/listmenubutton.h"

class AnnouncementMenuButton;

namespace __ZpAlertUI {

// Asks the page to edit the entry of that id.
struct EditCallback
{
    void (*function)(void *context, const QString &id) = nullptr;
    void *context = nullptr;
};

// The menu content of the chooser: one entry widget per (id, text) pair, each with an edit button.
class _AnnouncementMenuActionsLayout final : public ListMenuButton::CustomLayout
{
public:
    _AnnouncementMenuActionsLayout(AnnouncementMenuButton *button, const EditCallback &editCallback);
    Q_DISABLE_COPY_MOVE(_AnnouncementMenuActionsLayout)

    void setupMenu(QMenu *menu) override;
    void addEntry(const QString &id, const QString &text) override;
    void clearEntries() override;
    int itemCount() const override { return int(_entries.size()); }
    QString itemText(int index) const override;
    // The widest id in the button's font plus room for the edit button.
    QSize sizeHint() const override;

    // The id of entry i; empty out of range.
    QString itemId(int index) const;

private:
    AnnouncementMenuButton *_button = nullptr;
    QList<QPair<QString, QString>> _entries;
    EditCallback _editCallback;
};

// The entry widget: a flat button whose text leaves room for the edit button over its start.
class _AnnouncementMenuActionItem final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_AnnouncementMenuActionItem)

public:
    explicit _AnnouncementMenuActionItem(QWidget *parent = nullptr);
    QPushButton *editButton() const { return _editButton; }

Q_SIGNALS:
    void sig_edit();

public Q_SLOTS:
    void slot_onClicked(bool checked = false);

private:
    QPushButton *_editButton = nullptr;
};

// One menu entry: a click chooses it, its edit button asks for the editor; both close the menu.
class _AnnouncementMenuAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_AnnouncementMenuAction)

public:
    explicit _AnnouncementMenuAction(QObject *parent);

    EditCallback editCallback;

public Q_SLOTS:
    void slot_onClicked();
    void slot_onEdit();

private:
    void _closeMenu();
};

// Menu items start where the icon column would be, since the entries carry no icons: the style
// of the package chooser, which has the same kind of entries.
using _CustomMenuStyle = __LocalUpgradeSelectDialog::_CustomMenuStyle;

} // namespace __ZpAlertUI

// The chooser of the announcements page: the chosen announcement's name, and a menu with one
// entry per saved announcement, each with an edit button. Next to each entry the button keeps a
// value (the page stores the whole announcement there). Choosing an entry by its name picks the
// first other entry of that name, so a list with duplicate names can still reach each of them.
// The button's width follows the longest name. GUI thread only.
class AnnouncementMenuButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementMenuButton)

public:
    explicit AnnouncementMenuButton(QWidget *parent = nullptr);

    void addItem(const QString &name, const QVariant &value);
    void clearItems();
    void setCurrentIndex(int index);
    int currentIndex() const { return _currentIndex; }
    int count() const { return int(_values.size()); }
    QVariant value(int index) const { return _values.value(index); }
    // Emits itemEditClicked with the index of the first entry of that id, -1 when none.
    void editItem(const QString &name);

Q_SIGNALS:
    void currentIndexChanged(int index);
    void itemEditClicked(int index);

public Q_SLOTS:
    void slot_onItemSelected(const QString &id);

private:
    __ZpAlertUI::_AnnouncementMenuActionsLayout *_layout() const;
    static void _editEntry(void *context, const QString &id);

    QList<QVariant> _values;
    int _currentIndex = -1;
};
