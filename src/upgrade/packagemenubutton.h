#pragma once

#include "widgets/listmenubutton.h"

#include <QList>
#include <QPair>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QWidgetAction>

namespace __LocalUpgradeSelectDialog {

// The open menu's delete request, passed down from the button to the menu's lines.
struct DeleteCallback
{
    void (*function)(void *context, const QString &key) = nullptr;
    void *context = nullptr;
    void operator()(const QString &key) const
    {
        if (function)
            function(context, key);
    }
};

// The entries of the package menu (key: the package folder, text: the line shown).
class _PackageMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    explicit _PackageMenuLayout(DeleteCallback onDelete);

    void setupMenu(QMenu *menu) override;
    void addEntry(const QString &key, const QString &text) override;
    void clearEntries() override;
    int itemCount() const override;
    QString itemText(int index) const override;
    // The height of every line: what the tallest entry's text and padding need, at least 22.
    int lineHeight() const;
    // How many lines the list shows before it scrolls.
    int shownLines() const;

private:
    QList<QPair<QString, QString>> _entries;
    DeleteCallback _onDelete;
};

// The menu's only action: the scrolling list of lines.
class _PackageMenuAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_PackageMenuAction)

public:
    _PackageMenuAction(QObject *parent, DeleteCallback onDelete);

public slots:
    void slot_onClicked(const QString &key);
    void slot_onDelete(const QString &key);

private:
    DeleteCallback _onDelete;
};

class _PackageMenuWidget final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_PackageMenuWidget)

public:
    explicit _PackageMenuWidget(QWidget *parent = nullptr);

signals:
    void sig_onClicked(const QString &key);
    void sig_onDelete(const QString &key);

public slots:
    void slot_onClicked(bool checked);
};

// One line of the menu, with its delete button.
class _PackageMenuItem final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_PackageMenuItem)

public:
    _PackageMenuItem(const QString &key, const QString &text, QWidget *parent = nullptr);
    QPushButton *deleteButton() const { return _delete; }

signals:
    void sig_onDelete(const QString &key);

public slots:
    void slot_onClicked(bool checked);

private:
    QPushButton *_delete;
};

// Draws the menu's line without the room Qt keeps for an icon.
class _CustomMenuStyle final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace __LocalUpgradeSelectDialog

// The drop-down of the packages in the store: shows the chosen package's name and offers a
// delete button on every entry.
class PackageMenuButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackageMenuButton)

public:
    explicit PackageMenuButton(QWidget *parent = nullptr);

    int currentIndex() const { return _currentIndex; }
    void clear();
    void addItem(const QString &key, const QString &text);
    void setCurrentIndex(int index);
    QSize menuSize() const override;

signals:
    void currentIndexChanged(int index);
    void itemDelete(const QString &key);

public slots:
    void slot_onItemSelected(const QString &key);

private:
    int _currentIndex = -1;
};
