/*
 * Keeps a list of values parallel to the menu's entries, so that an index found by text or set by
 * code leads to its value. Both ways of choosing end in currentIndexChanged, which is sent only
 * when the index really changes.
 */
#include "upgrade/filtermenubutton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyleOptionMenuItem>

namespace __FirmwareUpdateUI {

void _CustomMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem shifted(*item);
            // Moves only the left edge, so the item grows to the left and its right edge stays.
            // With an icon size of 16 the left edge lands at -22.
            shifted.rect.setLeft(-(pixelMetric(PM_SmallIconSize) + 6));
            QProxyStyle::drawControl(element, &shifted, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace __FirmwareUpdateUI

FilterMenuButton::FilterMenuButton(QWidget *parent)
    : ListMenuButton(parent)
{
    connect(this, &ListMenuButton::onItemSelected, this, &FilterMenuButton::slot_onItemSelected);
    // The button owns its menu style and deletes it.
    menuStyle = new __FirmwareUpdateUI::_CustomMenuStyle;
    setStyleSheet(QStringLiteral("text-align:left;padding-right: 20px;"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *arrow = new QLabel(this);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPixmap picture(QStringLiteral(":/icons/icons/arrow_down3.png"));
    if (!picture.isNull())
        arrow->setPixmap(picture.scaledToWidth(14, Qt::SmoothTransformation));
    grid->addWidget(arrow, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
}

FilterMenuButton::~FilterMenuButton() = default;

void FilterMenuButton::addItem(const QString &text, const QVariant &value)
{
    ListMenuButton::addItem(text, text);
    // Appended before setCurrentIndex, which refuses an index outside _values.
    _values.append(value);
    if (_currentIndex < 0)
        setCurrentIndex(0);
    const int width = menuSize().width();
    if (width > 0)
        setFixedWidth(width);
}

void FilterMenuButton::clear()
{
    clearItems();
    _values.clear();
    if (_currentIndex != -1) {
        _currentIndex = -1;
        Q_EMIT currentIndexChanged(-1);
    }
}

void FilterMenuButton::setCurrentIndex(int index)
{
    // Choosing the current entry again returns here too, so listeners get no repeated signal.
    if (_values.isEmpty() || index == _currentIndex || index < 0 || index >= _values.size())
        return;
    _currentIndex = index;
    setText(itemText(index));
    Q_EMIT currentIndexChanged(index);
}

QString FilterMenuButton::itemText(int index) const
{
    // Without a menu layout every index gives an empty text.
    return layout ? layout->itemText(index) : QString();
}

void FilterMenuButton::slot_onItemSelected(const QString &text)
{
    setText(text);
    for (int index = 0; index < _values.size(); ++index) {
        // The menu reports only a text, so the index is searched for. The current entry is passed
        // over, and picking it again emits nothing.
        if (index != _currentIndex && itemText(index) == text) {
            _currentIndex = index;
            Q_EMIT currentIndexChanged(index);
            return;
        }
    }
}
