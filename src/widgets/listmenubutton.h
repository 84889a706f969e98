#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QString>

class QAction;
class QObject;
class QMenu;
class QStyle;

// A push button that opens a drop-down menu under itself when clicked. The menu exists only while
// it is shown: it is built afresh on every opening from the installed layout and deleted when the
// modal popup returns. The chosen entry is reported by its id (the action's whatsThis text), never
// by its visible text, so translations do not reach the callers. GUI thread only.
class ListMenuButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListMenuButton)

public:
    // Content provider of the menu, owned by the button. Layouts that put arbitrary widgets into
    // the menu implement only setupMenu; those holding a list of text pairs override the rest.
    class CustomLayout
    {
    public:
        virtual void setupMenu(QMenu *menu) = 0;
        virtual ~CustomLayout() = default;
        virtual void addEntry(const QString &first, const QString &second);
        virtual void clearEntries() {}
        virtual int itemCount() const { return 0; }
        virtual QString itemText(int index) const;
        // A negative dimension leaves that dimension of the menu free.
        virtual QSize sizeHint() const { return {-1, -1}; }
    };

    explicit ListMenuButton(QWidget *parent = nullptr);
    ~ListMenuButton() override;

    // Appends an entry to the default list layout, creating it on first use. A button whose
    // subclass installed a layout of its own ignores the call.
    void addItem(const QString &id, const QString &text, const QIcon &icon = QIcon());
    // Empties the default list and, when a menu is open, empties and closes it.
    void clearItems();

    // Sends target the Escape a user would press, which closes a menu; whether it was accepted.
    static bool sendEscape(QObject *target);

    // The size fixed on the menu: the layout's hint grown by 8 in each positive dimension.
    virtual QSize menuSize() const;
    // Where the menu's top-left corner goes, in button coordinates: its bottom-left corner.
    virtual QPoint menuPosition() const;

    // Subclasses and holders read and write these directly; the button owns all three.
    QMenu *menu = nullptr;           // the open menu, null while idle
    CustomLayout *layout = nullptr;  // null until installed or until addItem makes a list
    QStyle *menuStyle = nullptr;     // applied to every menu the button opens

Q_SIGNALS:
    void onItemSelected(const QString &id);
    // The popup has ended and its menu is gone; subclasses refresh themselves here.
    void onMenuDestroyed();

public Q_SLOTS:
    void triggerMenu();
    // Closes an open menu the way the user would, with Escape.
    void closeMenu();
    // Runs the menu modally and returns once it has closed.
    void popupmenu();
    void actionTriggered(QAction *action);
};

// The default layout: a list of entries (id, text, icon) shown as plain menu actions, sized to
// the widest text in the owner button's font.
class SimpleLayout final : public ListMenuButton::CustomLayout
{
public:
    struct Item
    {
        QString id;
        QString text;
        QIcon icon;
    };

    explicit SimpleLayout(const ListMenuButton *owner)
        : owner(owner)
    {
    }

    void setupMenu(QMenu *menu) override;
    int itemCount() const override { return int(items.size()); }
    QString itemText(int index) const override;
    QSize sizeHint() const override;

    const ListMenuButton *owner = nullptr;
    QList<Item> items;
};
