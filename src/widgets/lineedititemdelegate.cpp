/*
 * Carries cell text from the model to a line edit and back, for two kinds of column. In both,
 * createEditor prepares the field, setEditorData fills it and emits BeforeEdit, and setModelData
 * reads it back, writes the model and then emits AfterEdit. The plain column can refuse a text at
 * that last step, which leaves the model alone and emits valueError; the address column refuses
 * nothing and rewrites the text through normalized().
 */
#include "widgets/lineedititemdelegate.h"

#include <QLineEdit>
#include <QStringList>
#include <QValidator>

#include "widgets/clickableitemdelegate.h"
#include "widgets/maskedinput.h"

namespace {

// Shows the cell's text in a line edit and returns it, for BeforeEdit.
QString showText(QWidget *editor, const QModelIndex &index)
{
    // The text returned is the model's, which can be longer than what the editor then holds, since
    // a QLineEdit cuts text to its maxLength.
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
    return text;
}

QString editorText(QWidget *editor)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    return line ? line->text() : QString();
}

} // namespace

LineEditItemDelegate::LineEditItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

LineEditItemDelegate::~LineEditItemDelegate()
{
    // Editors merely refer to the validator, as QLineEdit does not take ownership of it, so it is
    // freed here.
    delete validator;
}

void LineEditItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    paintWithoutFocus(this, painter, option, index);
}

QWidget *LineEditItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &) const
{
    auto *line = new QLineEdit(parent);
    if (validator)
        line->setValidator(validator);
    line->setMaxLength(maxLength);
    if (masked)
        line->setEchoMode(QLineEdit::Password);
    return line;
}

QString LineEditItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    const QString text = QStyledItemDelegate::displayText(value, locale);
    // Only the shown text is masked: "abc" becomes three U+25CF characters while the model keeps
    // the letters. The length stays visible.
    return masked ? QString(text.size(), QChar(0x25CF)) : text;
}

void LineEditItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = showText(editor, index);
    Q_EMIT const_cast<LineEditItemDelegate *>(this)->BeforeEdit(index.row(), text);
}

void LineEditItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    // Signals are non-const members while this override has to be const, hence the cast.
    auto *self = const_cast<LineEditItemDelegate *>(this);
    const int row = index.row();
    const QString text = editorText(editor);
    // An editor that opened on an empty cell and closes empty (the next row that Enter opened,
    // then left for another button) changed nothing: there is nothing to refuse.
    if (text.isEmpty() && index.data(Qt::EditRole).toString().isEmpty())
        return;
    // The limits come first, so the owner's check only sees texts between minLength and maxLength
    // long. With minLength 8, "abc" ends here as valueError(row, "", 0).
    if (text.size() < minLength) {
        Q_EMIT self->valueError(row, QString(), 0);
        return;
    }
    if (text.size() > maxLength) {
        Q_EMIT self->valueError(row, text.left(maxLength), 1);
        return;
    }
    // Both pointers have to be set: a function without a context is not called, and the text
    // counts as accepted.
    if (valueCheck.function && valueCheck.context) {
        const int code = valueCheck.function(valueCheck.context, row, text);
        if (code != 0) {
            Q_EMIT self->valueError(row, text, code);
            return;
        }
    }
    // Stored before the signal, so that a directly connected AfterEdit slot can read the new text
    // from the model.
    model->setData(index, text, Qt::EditRole);
    Q_EMIT self->AfterEdit(row, text);
}

void LineEditItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

IP_LineEditItemDelegate::IP_LineEditItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QString IP_LineEditItemDelegate::normalized(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (QString &part : parts) {
        if (part.isEmpty()) {
            part = QStringLiteral("   ");
            continue;
        }
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        // A part that does not parse as a decimal int stays as it was typed.
        if (ok)
            part = QString::number(number);
    }
    return parts.join(QLatin1Char('.'));
}

void IP_LineEditItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    paintWithoutFocus(this, painter, option, index);
}

QWidget *IP_LineEditItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                               const QModelIndex &) const
{
    auto *line = new QLineEdit(parent);
    line->setInputMask(QStringLiteral("000.000.000.000"));
    MaskedInput::typeFromStartWhileEmpty(line);
    line->setAlignment(Qt::AlignHCenter);
    return line;
}

void IP_LineEditItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = showText(editor, index);
    Q_EMIT const_cast<IP_LineEditItemDelegate *>(this)->BeforeEdit(index.row(), text);
}

void IP_LineEditItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    // There is no test for an unchanged or empty address: every commit writes the model and emits
    // AfterEdit. A blank field reads as "..." and is stored as four groups of three spaces.
    const QString value = normalized(editorText(editor));
    model->setData(index, value, Qt::EditRole);
    Q_EMIT const_cast<IP_LineEditItemDelegate *>(this)->AfterEdit(index.row(), value);
}

void IP_LineEditItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
