/*
 * Runs the text, address and duration delegates through a whole edit without a view driving them.
 * EditedCell creates the editor, loads it from the model, lets the test change it and writes it
 * back; the tests then compare the stored value with the BeforeEdit, AfterEdit and valueError
 * signals. A refused text must leave the model as it was, while addresses and durations may be
 * stored in a corrected form.
 */
#include "widgets/durationspinboxdelegate.h"
#include "widgets/lineedititemdelegate.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// One cell holding text, edited through a delegate as the view would: editor, data in, data out.
struct EditedCell
{
    // The cell under test is in row 1 of two, so a signal that reported a default row 0 would be
    // noticed.
    QTableWidget table{2, 1};
    QModelIndex index;

    explicit EditedCell(const QVariant &value)
    {
        table.setItem(1, 0, new QTableWidgetItem);
        table.item(1, 0)->setData(Qt::EditRole, value);
        index = table.model()->index(1, 0);
    }

    // Opens an editor, lets edit change it, and writes it back.
    template<typename Editor, typename Edit>
    void edit(QStyledItemDelegate &delegate, Edit change)
    {
        QWidget *widget = delegate.createEditor(table.viewport(), QStyleOptionViewItem(), index);
        auto *editor = qobject_cast<Editor *>(widget);
        // On failure this returns from edit() alone; the calling test carries on with its own
        // checks.
        QVERIFY(editor);
        delegate.setEditorData(editor, index);
        change(editor);
        delegate.setModelData(editor, table.model(), index);
        // No view is there to close the editor, so it is deleted here once its data is written.
        delete widget;
    }

    QVariant value() const { return table.item(1, 0)->data(Qt::EditRole); }
};

// An owner's check in the form the delegate takes: a plain function with a context pointer. It
// notes the row in the context's int; 0 accepts the text and another value is the error code.
int refuseAdmin(void *context, int row, const QString &text)
{
    *static_cast<int *>(context) = row;
    return text == QLatin1String("admin") ? 7 : 0;
}

} // namespace

class tst_LineEditItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusalLeavesModel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<int>("code");
        // Three characters are below the minimum of 4. The code is 0 here, so a 0 in valueError
        // does not mean success.
        QTest::newRow("too short: the empty text, code 0") << "abc" << "" << 0;
        QTest::newRow("too long: the first 24, code 1") << QString(30, QLatin1Char('x'))
                                                        << QString(24, QLatin1Char('x')) << 1;
        // Five characters pass both length limits, so the refusal comes from refuseAdmin() and
        // carries its 7.
        QTest::newRow("the owner's check") << "admin" << "admin" << 7;
    }

    void refusalLeavesModel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reported);
        QFETCH(int, code);
        EditedCell cell(QStringLiteral("original"));
        LineEditItemDelegate delegate;
        delegate.minLength = 4;
        delegate.maxLength = 24;
        int checkedRow = -1;
        delegate.valueCheck = {&checkedRow, &refuseAdmin};
        QSignalSpy errors(&delegate, &LineEditItemDelegate::valueError);
        QSignalSpy after(&delegate, &LineEditItemDelegate::AfterEdit);
        // The editor's own limit would stop typing at 24; a pasted or programmatic text is not
        // bound by it once the limit is lifted, so the delegate must refuse it itself.
        cell.edit<QLineEdit>(delegate, [&](QLineEdit *e) {
            e->setMaxLength(65536);
            e->setText(typed);
        });
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0], (QVariantList{1, reported, code}));
        // A refused edit emits valueError in place of AfterEdit, and the cell keeps its old text.
        QCOMPARE(after.size(), 0);
        QCOMPARE(cell.value().toString(), QStringLiteral("original"));
    }

    void acceptedTextIsWritten()
    {
        EditedCell cell(QStringLiteral("original"));
        LineEditItemDelegate delegate;
        delegate.minLength = 4;
        delegate.maxLength = 24;
        // No row has this number, so finding 1 afterwards proves that the check ran for the edited
        // row.
        int checkedRow = -1;
        delegate.valueCheck = {&checkedRow, &refuseAdmin};
        delegate.validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-z]*")));
        QSignalSpy before(&delegate, &LineEditItemDelegate::BeforeEdit);
        QSignalSpy after(&delegate, &LineEditItemDelegate::AfterEdit);
        cell.edit<QLineEdit>(delegate, [&](QLineEdit *e) {
            QCOMPARE(e->text(), QStringLiteral("original"));
            QCOMPARE(e->maxLength(), 24);
            // The editor gets the very validator set on the delegate, not a copy.
            QCOMPARE(e->validator(), delegate.validator);
            e->setText(QStringLiteral("kiosk"));
        });
        // value(0) gives an empty list when no signal came, so the comparison fails instead of
        // reading out of range.
        QCOMPARE(before.value(0), (QVariantList{1, QStringLiteral("original")}));
        QCOMPARE(after.value(0), (QVariantList{1, QStringLiteral("kiosk")}));
        QCOMPARE(checkedRow, 1);
        QCOMPARE(cell.value().toString(), QStringLiteral("kiosk"));
    }

    void addressIsNormalized_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Each number loses its leading zeros: 001 becomes 1 and 010 becomes 10.
        QTest::newRow("leading zeros dropped") << "192.168.001.010" << "192.168.1.10";
        // The last two numbers were left empty; each is stored as three blanks, so the dots
        // remain.
        QTest::newRow("empty numbers as three spaces") << "10.0.." << "10.0.   .   ";
        // The mask limits a number to three digits but not to a range, and 999 is stored
        // unchanged.
        QTest::newRow("no range check") << "999.1.1.1" << "999.1.1.1";
    }

    void addressIsNormalized()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditedCell cell(QStringLiteral("1.2.3.4"));
        IP_LineEditItemDelegate delegate;
        QSignalSpy after(&delegate, &IP_LineEditItemDelegate::AfterEdit);
        cell.edit<QLineEdit>(delegate, [&](QLineEdit *e) {
            QCOMPARE(e->inputMask(), QStringLiteral("000.000.000.000"));
            e->setText(typed);
        });
        QCOMPARE(cell.value().toString(), stored);
        QCOMPARE(after.value(0), (QVariantList{1, stored}));
    }

    void durationShownAtBound_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        QTest::newRow("in range") << 60 << 60;
        // The spin box runs from 3 to 36000, so 0 is raised to 3 and 99999 is lowered to 36000.
        QTest::newRow("below") << 0 << 3;
        QTest::newRow("above") << 99999 << 36000;
    }

    void durationShownAtBound()
    {
        QFETCH(int, stored);
        QFETCH(int, written);
        EditedCell cell(stored);
        DurationSpinBoxDelegate delegate;
        QSignalSpy before(&delegate, &DurationSpinBoxDelegate::BeforeEdit);
        QSignalSpy after(&delegate, &DurationSpinBoxDelegate::AfterEdit);
        // Nothing is changed here: the editor already shows the bounded value, so merely opening
        // and closing it rewrites a stored value that was out of range.
        cell.edit<QSpinBox>(delegate, [&](QSpinBox *s) { QCOMPARE(s->value(), written); });
        // BeforeEdit carries the stored value before it is bounded, AfterEdit the one written,
        // both as text.
        QCOMPARE(before.value(0), (QVariantList{1, QString::number(stored)}));
        QCOMPARE(cell.value(), QVariant(written));
        QCOMPARE(after.value(0), (QVariantList{1, QString::number(written)}));
    }

    void typedDurationIsTaken()
    {
        EditedCell cell(10);
        DurationSpinBoxDelegate delegate;
        // Typed text not yet confirmed by Enter still counts when the edit ends.
        cell.edit<QSpinBox>(delegate, [](QSpinBox *s) {
            // The text goes in through the spin box's inner line edit and not setValue(), to
            // resemble typing.
            s->findChild<QLineEdit *>()->setText(QStringLiteral("45"));
        });
        QCOMPARE(cell.value(), QVariant(45));
    }
};

QTEST_MAIN(tst_LineEditItemDelegate)
#include "tst_lineedititemdelegate.moc"
