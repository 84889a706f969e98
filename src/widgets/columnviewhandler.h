#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QTimer>

#include "widgets/mytablewidget.h"

namespace __MyTableWidget {

// The column memory of one MyTableWidget, its QObject parent: the header's context menu and the
// corner button hide and show columns, and the hidden columns and the widths of all columns that
// are not fixed are kept by their keys in DeviceListSettings (or RemoteDeviceListSettings). The
// stored keys are the vocabulary of the settings file and never change. Nothing happens before
// init.
class _ColumnViewHandler final : public QObject, public MyTableWidget::ColumnViewHandler
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ColumnViewHandler)

public:
    static constexpr int kCommitDelayMs = 200;
    static constexpr int kHideStepDelayMs = 50;
    static constexpr int kContextDelayMs = 100;
    // What a stored width of 0 comes back as.
    static constexpr int kZeroWidthReplacement = 32;

    explicit _ColumnViewHandler(MyTableWidget *table);
    ~_ColumnViewHandler() override;

    void setColumnKey(int column, const QString &key) override;
    void init(bool remote, bool groupKind, const QList<int> &fixedColumns) override;
    void setCornerButtonEnabled(bool enabled) override;
    void setMinimumColumnWidth(int column, int width) override;
    int minimumColumnWidth(int column) const override;
    void showFittedWidth(int column, int width) override;

Q_SIGNALS:
    void sig_columnDisplayContextChanged();

public Q_SLOTS:
    void slot_onHeaderContextMenuRequested(const QPoint &position);
    void slot_onHeaderResized(int column, int oldSize, int newSize);
    void slot_defferHideColumnCallback();
    void slot_defferCommitColumnWidth();
    void slot_rowCountChanged();
    void slot_verticalHeaderGeometryChanged();
    void slot_topLeftCornerClicked(bool checked);

private:
    struct PendingColumn
    {
        QString key;
        bool hidden = false;
    };

    MyTableWidget *table() const;
    QString columnKey(int column) const;
    bool isFixed(int column) const { return _fixedColumns.contains(column); }
    int hideField() const;
    int widthField() const;
    // The width the stored list holds for key: 32 for a stored 0, -1 when the key is not there.
    int storedWidth(const QString &key) const;

    QPointer<QPushButton> _cornerButton;
    QTimer _commitTimer;
    QList<PendingColumn> _pendingColumns;
    QList<int> _fixedColumns;
    QMap<int, int> _minimumWidths;
    // Columns showing a fitted width since the user last resized them: their stored width stays.
    QSet<int> _fittedColumns;
    // Set while a fitted width is applied: the resizes it causes are no user's.
    bool _fitting = false;
    bool _remote = false;
    bool _groupKind = false;
    bool _initialised = false;
};

} // namespace __MyTableWidget
