/*
 * Paints a cell as one centred pixmap: the display text goes to the style setting, which answers
 * with the icon, and a null icon leaves the cell unpainted. The LED column installs a setting that
 * maps four fixed words to pixmaps. That setting is one shared object, so destroying a delegate
 * leaves it in place for the others.
 */
#include "widgets/clickableiconitemdelegate.h"

#include <QPainter>

ClickableIconItemDelegate::ClickableIconItemDelegate(QObject *parent)
    : ClickableItemDelegate(parent)
{
}

ClickableIconItemDelegate::~ClickableIconItemDelegate() = default;

void ClickableIconItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (!_styleSetting || _alignment != Qt::AlignCenter)
        return;
    const QPixmap icon = _styleSetting->style(index.data(Qt::DisplayRole).toString()).icon;
    if (icon.isNull())
        return;
    const QRect &cell = option.rect;
    // QRect::right() is left + width - 1, so the + 1 restores the full width: a cell from 10 to 49
    // is 40 wide, and a 16-pixel icon starts at 10 + 20 - 8 = 22.
    const int x = cell.left() + (cell.right() - cell.left() + 1) / 2 - icon.width() / 2;
    const int y = cell.top() + (cell.bottom() - cell.top() + 1) / 2 - icon.height() / 2;
    painter->drawPixmap(x, y, icon);
}

class ConnectStatus_ItemDelegate::Impl
{
public:
    class _StyleSetting final : public ClickableIconItemDelegate::StyleSetting
    {
    public:
        QString name() const override { return QStringLiteral("ConnectStatus_ItemDelegate _StyleSetting"); }

        ItemStyle style(const QString &text) const override
        {
            static const QString words[] = {QStringLiteral("Gray"), QStringLiteral("Red"),
                                            QStringLiteral("Orange"), QStringLiteral("Green")};
            // The two arrays run in parallel and must keep the same order: "Orange" matches at i =
            // 2 and yields leds[2].
            for (int i = 0; i < 4; ++i) {
                if (text == words[i])
                    return {QString(), leds[i]};
            }
            return {QString(), leds[0]};
        }

    private:
        const QPixmap leds[4] = {QPixmap(QStringLiteral(":/icons/icons/led_gray.png")),
                                 QPixmap(QStringLiteral(":/icons/icons/led_red.png")),
                                 QPixmap(QStringLiteral(":/icons/icons/led_orange.png")),
                                 QPixmap(QStringLiteral(":/icons/icons/led_green.png"))};
    };

    // Built by the first LED column and kept until the process ends.
    static _StyleSetting *shared()
    {
        // QPixmap needs the application object, so the setting is created on first use and not
        // during static initialisation.
        static QSharedPointer<_StyleSetting> setting;
        if (!setting)
            setting = QSharedPointer<_StyleSetting>::create();
        return setting.data();
    }
};

ConnectStatus_ItemDelegate::ConnectStatus_ItemDelegate(QObject *parent)
    : ClickableIconItemDelegate(parent)
    , _impl(new Impl)
{
    setStyleSetting(Impl::shared());
}

ConnectStatus_ItemDelegate::~ConnectStatus_ItemDelegate()
{
    delete _impl;
}
