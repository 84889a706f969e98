#pragma once

#include <QList>
#include <QProxyStyle>
#include <QVariant>

#include "widgets/listmenubutton.h"

namespace __FirmwareUpdateUI {

// Draws the filter menu's items without the empty icon column, so their texts line up with the
// button's own text.
class _CustomMenuStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_CustomMenuStyle)

public:
    _CustomMenuStyle() = default;
    ~_CustomMenuStyle() override = default;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace __FirmwareUpdateUI

// A drop-down button that behaves like a combo box: a list of entries with one value each and a
// current entry, which the user picks from the menu. Entries are found by their text, so two
// entries never share a text. GUI thread only.
class FilterMenuButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilterMenuButton)

public:
    explicit FilterMenuButton(QWidget *parent = nullptr);
    ~FilterMenuButton() override;

    // Appends an entry; the first entry becomes current. The button is as wide as its menu.
    void addItem(const QString &text, const QVariant &value);
    // Removes every entry; a current entry going emits currentIndexChanged(-1).
    void clear();
    void setCurrentIndex(int index);
    int currentIndex() const { return _currentIndex; }
    int count() const { return int(_values.size()); }
    QVariant itemValue(int index) const { return _values.value(index); }
    QString itemText(int index) const;

Q_SIGNALS:
    void currentIndexChanged(int index);

public Q_SLOTS:
    void slot_onItemSelected(const QString &text);

private:
    QList<QVariant> _values;
    int _currentIndex = -1;
};
