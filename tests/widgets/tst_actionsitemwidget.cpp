/*
 * Checks that clicks on the two buttons of a cell widget reach its action delegate as 0 for
 * settings and 1 for delete, that the same numbers enable and show the buttons, and that the
 * widget deletes the delegate with itself.
 */
#include "widgets/actionsitemwidget.h"

#include <QPushButton>
#include <QTest>

namespace {

struct RecordingDelegate final : ActionsItemwidget::ActionDelegate
{
    // Both pointers refer to locals of the test, which must outlive the widget because the
    // destructor still writes through deleted.
    QList<int> *actions;
    bool *deleted;
    RecordingDelegate(QList<int> *a, bool *d) : actions(a), deleted(d) {}
    ~RecordingDelegate() override { *deleted = true; }
    void actionTriggered(int action) override { actions->append(action); }
};

} // namespace

class tst_ActionsItemwidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsReachDelegate()
    {
        QList<int> actions;
        bool deleted = false;
        {
            ActionsItemwidget widget;
            QCOMPARE(widget.objectName(), QStringLiteral("ActionsItemwidget"));
            widget.setActionDelegate(new RecordingDelegate(&actions, &deleted));
            auto *setting = widget.findChild<QPushButton *>(QStringLiteral("btnSetting"));
            auto *remove = widget.findChild<QPushButton *>(QStringLiteral("btnDelete"));
            QVERIFY(setting && remove);
            setting->click();
            remove->click();
            QCOMPARE(actions, (QList<int>{0, 1}));

            widget.setActionEnable(1, false);
            widget.setActionVisible(0, false);
            // No button has number 5; the call has to be harmless.
            widget.setActionEnable(5, false);
            QVERIFY(!remove->isEnabled());
            // The widget is never shown, so isVisible() would be false in any case; isHidden()
            // tells an explicit hide.
            QVERIFY(setting->isHidden());
            QVERIFY(!deleted);
        }
        QVERIFY(deleted);
    }
};

QTEST_MAIN(tst_ActionsItemwidget)
#include "tst_actionsitemwidget.moc"
