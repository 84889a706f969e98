#pragma once

#include <QPixmap>
#include <QSharedPointer>
#include <QString>

#include "widgets/clickableitemdelegate.h"

// A clickable column that shows one icon per cell, picked from the cell's display text by a
// style setting, centred in the cell at its own size. The text, background and selection are
// not drawn. Only the centred alignment is supported; with any other nothing is drawn.
class ClickableIconItemDelegate : public ClickableItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableIconItemDelegate)

public:
    struct ItemStyle
    {
        QString text;
        QPixmap icon;
    };

    // Maps a cell text to what the cell shows. Not owned by the delegate.
    class StyleSetting
    {
    public:
        virtual ~StyleSetting() = default;
        virtual QString name() const = 0;
        virtual ItemStyle style(const QString &text) const = 0;
    };

    explicit ClickableIconItemDelegate(QObject *parent = nullptr);
    ~ClickableIconItemDelegate() override;

    void setAlignment(Qt::Alignment alignment) { _alignment = alignment; }
    Qt::Alignment alignment() const { return _alignment; }
    void setStyleSetting(StyleSetting *setting) { _styleSetting = setting; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    Qt::Alignment _alignment = Qt::AlignCenter;
    StyleSetting *_styleSetting = nullptr;
};

// The status-LED column: "Gray", "Red", "Orange" and "Green" (exactly, case included) show that
// LED, any other text the gray one. The four LED pixmaps are loaded once and shared by every
// LED column of the process.
class ConnectStatus_ItemDelegate final : public ClickableIconItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConnectStatus_ItemDelegate)

public:
    class Impl;

    explicit ConnectStatus_ItemDelegate(QObject *parent = nullptr);
    ~ConnectStatus_ItemDelegate() override;

private:
    Impl *_impl = nullptr;
};
