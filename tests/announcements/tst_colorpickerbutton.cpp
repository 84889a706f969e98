#include <QSignalSpy>
#include <QTest>

#include "announcements/colorpickerbutton.h"

namespace {

struct Answer
{
    static QColor choose(void *context, const QColor &initial, QWidget *)
    {
        auto *self = static_cast<Answer *>(context);
        self->offered = initial;
        return self->color;
    }
    QColor color;
    QColor offered;
};

} // namespace

// The colour button: only a different colour from the dialog is news, and the swatch shows the
// colour, or the transparency picture for a fully transparent one.
class tst_ColorPickerButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyANewColourIsReported_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<int>("emitted");
        QTest::newRow("same colour") << QColor(10, 20, 30, 40) << 0;
        QTest::newRow("cancelled") << QColor() << 0;
        QTest::newRow("other alpha") << QColor(10, 20, 30, 41) << 1;
        QTest::newRow("other colour") << QColor(Qt::red) << 1;
    }

    void onlyANewColourIsReported()
    {
        QFETCH(QColor, answer);
        QFETCH(int, emitted);
        ColorPickerButton button(QColor(10, 20, 30, 40));
        Answer chooser{answer, {}};
        button.chooser = {&Answer::choose, &chooser};
        QSignalSpy changed(&button, &ColorPickerButton::currentColorChanged);
        button.click();
        QCOMPARE(chooser.offered, QColor(10, 20, 30, 40));
        QCOMPARE(changed.size(), emitted);
        QCOMPARE(button.color(), emitted ? answer : QColor(10, 20, 30, 40));
        if (emitted)
            QCOMPARE(changed.first().first().value<QColor>(), answer);

        QSignalSpy quiet(&button, &ColorPickerButton::currentColorChanged);
        button.setColor(Qt::blue);
        QCOMPARE(button.color(), QColor(Qt::blue));
        QVERIFY(quiet.isEmpty());
    }

    void swatchShowsTheColour()
    {
        ColorPickerButton button;
        QCOMPARE(button.color(), QColor(0, 0, 0, 255));
        button.setIconSize(QSize(22, 16));
        button.setColor(QColor(0, 200, 0));
        QImage swatch = button.swatch().toImage();
        QCOMPARE(swatch.pixelColor(10, 8), QColor(0, 200, 0));

        button.setColor(QColor(0, 0, 0, 0));
        swatch = button.swatch().toImage();
        // The transparency picture is opaque where the colour itself would show nothing.
        QCOMPARE(swatch.pixelColor(10, 8).alpha(), 255);

        // The icon follows on the next paint.
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTRY_VERIFY_WITH_TIMEOUT(!button.icon().isNull(), 2000);
    }
};

QTEST_MAIN(tst_ColorPickerButton)
#include "tst_colorpickerbutton.moc"
