/*
 * Paints a settings and a delete button into each cell of a table column and turns mouse events on
 * them into clicked signals. The cell's display text is a number: 1 enables the settings look, 2
 * the delete look, 3 both. A mouse move records the hot button and repaints the cell at once, and
 * paint uses that record up. A press sets a flag for its button, and a release on a button emits
 * only if that flag is set. These records belong to the delegate, not to a cell.
 */
#include "widgets/actionsitemdelegate.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSharedPointer>
#include <QTableWidget>

#include <algorithm>

namespace {

// Indexes both the looks table and the shared images, so the three orders must agree and
// ImageCount must stay last.
enum ImagePosition {
    SettingDisabled,
    SettingNormal,
    SettingHot,
    DeleteDisabled,
    DeleteNormal,
    DeleteHot,
    ImageCount
};

struct ButtonLook
{
    const char *icon;
    // Gradient colours at the top and the bottom of the button.
    const char *stop0;
    const char *stop1;
    bool greyScaled;
};

// In ImagePosition order.
constexpr ButtonLook looks[ImageCount] = {
    {":/icons/icons/settings_2.png", "#A0A0A0", "#888888", true},
    {":/icons/icons/settings_2.png", "#505050", "#282828", false},
    {":/icons/icons/settings_2.png", "#808080", "#686868", false},
    {":/icons/icons/icon_trash_grey.png", "#A0A0A0", "#888888", true},
    {":/icons/icons/icon_trash_grey.png", "#505050", "#282828", false},
    {":/icons/icons/icon_trash_grey.png", "#808080", "#686868", false},
};

void greyScale(QImage &image)
{
    // The loop reads each pixel as a 32-bit QRgb, so an image with fewer than four bytes per pixel
    // is left alone.
    if (image.isNull() || image.sizeInBytes() < qsizetype(image.width()) * image.height() * 4)
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 32 and the shift divides by 32, so white stays 255. Pure red
            // gives 2805 >> 5 = 87.
            const int gray = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
            line[x] = qRgba(gray, gray, gray, qAlpha(p));
        }
    }
}

QPixmap buildImage(const ButtonLook &look)
{
    const QPixmap icon(QString::fromLatin1(look.icon));
    // The image grows with an icon larger than the button, and a smaller icon is centred: 16 wide
    // in an image of 24 starts at 4. An icon that fails to load has width 0 and leaves the bare
    // gradient.
    const int width = std::max(ActionsItemDelegate::ButtonSize, icon.width());
    const int height = std::max(ActionsItemDelegate::ButtonSize, icon.height());
    QImage image(width, height, QImage::Format_ARGB32);
    {
        // The painter lives in its own block so that it has finished before the image is greyed
        // and converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A new QImage holds undefined pixels; the white stays visible outside the rounded
        // corners.
        painter.fillRect(image.rect(), QColor(255, 255, 255, 255));
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(QRectF(image.rect()), 40, 40, Qt::RelativeSize);
        QLinearGradient gradient(0, 0, 0, height);
        gradient.setColorAt(0, QColor(QString::fromLatin1(look.stop0)));
        gradient.setColorAt(1, QColor(QString::fromLatin1(look.stop1)));
        painter.fillPath(path, gradient);
        painter.drawPixmap((width - icon.width()) / 2, (height - icon.height()) / 2, icon);
    }
    if (look.greyScaled)
        greyScale(image);
    return QPixmap::fromImage(image);
}

// Built by the first delegate and kept until the process ends: every actions column paints from
// the same six images.
struct ButtonImages
{
    QPixmap images[ImageCount];

    static const ButtonImages &shared()
    {
        // Filled on the first call and not at program start, because a QPixmap needs a running GUI
        // application.
        static QSharedPointer<ButtonImages> instance;
        if (!instance) {
            instance = QSharedPointer<ButtonImages>::create();
            for (int i = 0; i < ImageCount; ++i)
                instance->images[i] = buildImage(looks[i]);
        }
        return *instance;
    }
};

// Where the pair of buttons starts in a cell, relative to its top-left corner.
QPoint buttonOffset(const QRect &cell)
{
    // right() - left() is the width less one, hence the matching pair - 1. A cell 100 wide with a
    // pair of 52 gives (99 - 51) / 2 = 24. Only the horizontal offset is kept from going negative.
    const int pair = 2 * ActionsItemDelegate::ButtonSize + ActionsItemDelegate::ButtonGap;
    return {std::max(0, (cell.right() - cell.left() - (pair - 1)) / 2),
            (cell.bottom() - cell.top() - (ActionsItemDelegate::ButtonSize - 1)) / 2};
}

} // namespace

ActionsItemDelegate::ActionsItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    ButtonImages::shared();
    qDebug() << "ActionsItemDelegate" << parent;
    table = qobject_cast<QTableWidget *>(parent);
    // Without tracking, move events arrive only while a mouse button is held, and hovering would
    // not show.
    if (table)
        table->viewport()->setAttribute(Qt::WA_MouseTracking);
}

// Takes a position relative to the cell's corner. The gap between the buttons and the area around
// them give 0, so neither button's constant may be 0.
int ActionsItemDelegate::buttonAt(const QRect &cell, QPoint pos)
{
    const QPoint origin = buttonOffset(cell);
    const QRect setting(origin, QSize(ButtonSize, ButtonSize));
    const QRect remove(origin + QPoint(ButtonSize + ButtonGap, 0), QSize(ButtonSize, ButtonSize));
    if (setting.contains(pos))
        return SettingButton;
    if (remove.contains(pos))
        return DeleteButton;
    return 0;
}

QWidget *ActionsItemDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    // No editor, so the number behind the buttons cannot be edited as text.
    return nullptr;
}

void ActionsItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const ButtonImages &images = ButtonImages::shared();
    // Empty or non-numeric text converts to 0, which draws both buttons disabled.
    const int flags = index.data(Qt::DisplayRole).toString().toInt(nullptr, 10);
    const int row = index.row();

    int setting = SettingNormal;
    if (!(flags & 1))
        setting = SettingDisabled;
    else if (hotRow == row && hotButton == SettingButton)
        setting = SettingHot;
    int remove = DeleteNormal;
    if (!(flags & 2))
        remove = DeleteDisabled;
    else if (hotRow == row && hotButton == DeleteButton)
        remove = DeleteHot;

    // Painting clamps the absolute x at 0, where hit-testing clamps the offset: in a cell narrower
    // than the pair the images start further left than the hit areas.
    const QRect &cell = option.rect;
    const int pair = 2 * ButtonSize + ButtonGap;
    const int x = std::max(0, cell.left() + (cell.right() - cell.left() - (pair - 1)) / 2);
    const int y = cell.top() + (cell.bottom() - cell.top() - (ButtonSize - 1)) / 2;
    painter->drawPixmap(x, y, images.images[setting]);
    painter->drawPixmap(x + ButtonSize + ButtonGap, y, images.images[remove]);

    // The hot mark lasts for one painted cell: the next paint draws normal buttons unless a mouse
    // move has set it again.
    hotRow = -1;
    hotButton = -1;
}

bool ActionsItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint() - option.rect.topLeft();
        const int button = buttonAt(option.rect, pos);
        const int row = index.row();
        bool repaint = false;
        if (button != 0) {
            if (type == QEvent::MouseButtonPress) {
                (button == SettingButton ? settingPressed : deletePressed) = true;
            } else if (type == QEvent::MouseButtonRelease) {
                // A release counts only if the same button was pressed before; a press on settings
                // released on delete emits nothing, and both flags are cleared.
                if (button == SettingButton ? settingPressed : deletePressed)
                    Q_EMIT clicked(row, button);
                settingPressed = false;
                deletePressed = false;
            } else {
                hotRow = row;
                hotButton = button;
                repaint = true;
            }
        } else if (type == QEvent::MouseMove) {
            hotRow = -1;
            hotButton = -1;
            repaint = true;
        }
        // repaint() paints before it returns, so this cell uses up the mark just set. A deferred
        // update() could be merged with other cells, and the first one painted would take it.
        if (repaint && table)
            table->viewport()->repaint(option.rect);
    }
    // The base class still sees every event, and its answer is returned even after a click was
    // emitted.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
