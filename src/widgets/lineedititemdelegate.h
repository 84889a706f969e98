#pragma once

#include <QStyledItemDelegate>

class QValidator;

// A text column with length limits and an optional check by the owner. A refused text leaves
// the model as it was and is reported by valueError: code 0 too short (with the empty text),
// code 1 too long (with the text cut to maxLength), any other code the owner's check gave.
class LineEditItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineEditItemDelegate)

public:
    // Returns 0 to accept the text of a row, any other value as the error code.
    struct ValueCheck
    {
        void *context = nullptr;
        int (*function)(void *context, int row, const QString &text) = nullptr;
    };

    explicit LineEditItemDelegate(QObject *parent = nullptr);
    ~LineEditItemDelegate() override;

    int minLength = 0;
    int maxLength = 65536;
    ValueCheck valueCheck;
    // Set on every editor; owned by the delegate.
    QValidator *validator = nullptr;
    // Shows one mask character per character, in the cell and in its editor (passwords).
    bool masked = false;

    QString displayText(const QVariant &value, const QLocale &locale) const override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

Q_SIGNALS:
    void BeforeEdit(int row, QString value);
    void AfterEdit(int row, QString value);
    void valueError(int row, QString value, int code);
};

// An IPv4 address column edited through the mask "000.000.000.000". What is written back has
// the leading zeros of each number dropped and an empty number as three spaces; numbers above
// 255 are left to the owner to refuse.
class IP_LineEditItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IP_LineEditItemDelegate)

public:
    explicit IP_LineEditItemDelegate(QObject *parent = nullptr);

    // The address as it is stored: see the class comment.
    static QString normalized(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

Q_SIGNALS:
    void BeforeEdit(int row, QString value);
    void AfterEdit(int row, QString value);
};
