/*
 * Checks that CmdValidator owns the delegate installed in it: replacing, clearing or destroying
 * the validator deletes the delegate once, while installing the same pointer again must not. The
 * delegates here report their own deletion through a counter that belongs to the test method, so
 * the counts can be read after the delegate itself is gone.
 */
#include "devopt/cmdvalidator.h"

#include <QTest>

namespace {

// Counts its own deletions so that the test sees every delete the validator does.
class CountingDelegate final : public CmdValidator::ValidatorDelegate
{
public:
    explicit CountingDelegate(int *deleted) : _deleted(deleted) {}
    ~CountingDelegate() override { ++*_deleted; }

    CmdValidator::Verdict validate(bool query, bool restful, int, int) override
    {
        // The accepted flag is computed from the arguments, so the call with (true, false, 58, 0)
        // shows that they reach the installed delegate in order.
        return {QStringLiteral("counted"), query && !restful};
    }

private:
    int *_deleted = nullptr;
};

} // namespace

class tst_CmdValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installAndRemove()
    {
        int deleted = 0;
        CmdValidator validator;
        QVERIFY(validator.hasNoDelegate());
        QCOMPARE(validator.delegate(), nullptr);

        auto *delegate = new CountingDelegate(&deleted);
        validator.setDelegate(delegate);
        QVERIFY(!validator.hasNoDelegate());
        QCOMPARE(validator.delegate(), delegate);
        const CmdValidator::Verdict verdict = validator.delegate()->validate(true, false, 58, 0);
        QVERIFY(verdict.accepted);
        QCOMPARE(verdict.message, QStringLiteral("counted"));

        // Installing the same delegate again keeps it alive.
        validator.setDelegate(delegate);
        QCOMPARE(deleted, 0);
        QCOMPARE(validator.delegate(), delegate);

        validator.setDelegate(nullptr);
        QCOMPARE(deleted, 1);
        QVERIFY(validator.hasNoDelegate());
        // Clearing an already empty validator must leave the count at 1.
        validator.setDelegate(nullptr);
        QCOMPARE(deleted, 1);
    }

    void replaceAndDestroy()
    {
        // Both counters live outside the inner block because the validator's destructor still
        // writes to the second one when that block ends.
        int firstDeleted = 0;
        int secondDeleted = 0;
        {
            CmdValidator validator;
            validator.setDelegate(new CountingDelegate(&firstDeleted));
            validator.setDelegate(new CountingDelegate(&secondDeleted));
            QCOMPARE(firstDeleted, 1);
            QCOMPARE(secondDeleted, 0);
        }
        QCOMPARE(firstDeleted, 1);
        QCOMPARE(secondDeleted, 1);
    }
};

QTEST_GUILESS_MAIN(tst_CmdValidator)
#include "tst_cmdvalidator.moc"
