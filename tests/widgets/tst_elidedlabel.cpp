#include "widgets/elidedlabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// The first and last row of the label's painting that holds text (dark pixels); (-1, -1) when
// nothing was drawn.
QPair<int, int> inkRows(ElidedLabel &label)
{
    const QImage image = label.grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("word"));
    return list.join(QLatin1Char(' '));
}

} // namespace

class tst_ElidedLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sizes are in the label's own font: a width of three words, heights in line spacings.
    void elision_data()
    {
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<qreal>("lines");
        QTest::addColumn<bool>("elided");

        QTest::newRow("long text, room for one line") << 12 << 1.9 << true;
        QTest::newRow("short text, room for one line") << 2 << 1.9 << false;
        QTest::newRow("long text, room for three lines") << 30 << 3.5 << true;
        QTest::newRow("text that wraps into four lines, room for six") << 12 << 6.0 << false;
    }

    void elision()
    {
        QFETCH(int, wordCount);
        QFETCH(qreal, lines);
        QFETCH(bool, elided);

        ElidedLabel label;
        const QFontMetrics metrics(label.font());
        const int height = int(lines * metrics.lineSpacing());
        label.resize(metrics.horizontalAdvance(words(3)) + 4, height);
        label.setText(words(wordCount));
        QCOMPARE(label.property("text").toString(), words(wordCount));

        const auto [first, last] = inkRows(label);
        QCOMPARE(label.isElided(), elided);
        QCOMPARE(label.property("isElided").toBool(), elided);
        QVERIFY(first >= 0);
        QVERIFY(last < height);
        if (lines < 2) {
            // One line, in the middle of the label rather than at its top.
            const int top = (height - metrics.height()) / 2;
            QVERIFY2(first >= top && last < top + metrics.height(),
                     qPrintable(QStringLiteral("ink %1..%2, line %3..%4").arg(first).arg(last).arg(top).arg(top + metrics.height())));
        } else if (wordCount > 3) {
            QVERIFY(last >= metrics.lineSpacing()); // more than the first line was drawn
        }
    }

    // The owner hears of a change of the result only, whatever the number of paints.
    // Beside a stretch, as a page's caption stands: the label takes its whole text while the
    // row has room, and cuts it only once the row's room is used.
    void roomBesideIsUsed_data()
    {
        QTest::addColumn<int>("extra"); // the row's width beyond the text, in pixels
        QTest::addColumn<bool>("elided");
        QTest::newRow("room to spare: whole") << 80 << false;
        QTest::newRow("just enough: whole") << 0 << false;
        QTest::newRow("too narrow: cut") << -40 << true;
    }
    void roomBesideIsUsed()
    {
        QFETCH(int, extra);
        QFETCH(bool, elided);
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *label = new ElidedLabel;
        const QString caption = QStringLiteral(" -  first floor, east wing");
        label->setText(caption);
        layout->addWidget(label);
        layout->addStretch();
        const QFontMetrics metrics(label->font());
        row.resize(metrics.horizontalAdvance(caption) + extra, metrics.lineSpacing());
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        label->grab();
        QCOMPARE(label->isElided(), elided);
    }

    void elisionChangedOnlyOnChange()
    {
        ElidedLabel label;
        const QFontMetrics metrics(label.font());
        label.resize(metrics.horizontalAdvance(words(3)) + 4, metrics.lineSpacing());
        QSignalSpy changed(&label, &ElidedLabel::elisionChanged);

        label.setText(words(1));
        label.grab();
        QCOMPARE(changed.count(), 0);

        label.setText(words(10));
        label.grab();
        label.grab();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);

        label.setText(words(2));
        label.grab();
        label.grab();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), false);

        // A wider label fits the long text too.
        label.setText(words(10));
        label.resize(metrics.horizontalAdvance(words(10)) + 8, metrics.lineSpacing());
        label.grab();
        QCOMPARE(changed.count(), 2);
        QVERIFY(!label.isElided());
    }
};

QTEST_MAIN(tst_ElidedLabel)
#include "tst_elidedlabel.moc"
