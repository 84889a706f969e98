// The RFID login list of the credentials page at 10,000 tags (offscreen, registers in a temporary
// home folder), each beside a plain baseline in the same iteration:
// - BM_MergeImport merges a list of 10,000 tags, half of them known, into a table of 10,000
//   (parseCredentialsText with merge); the baseline puts the same tags into a QSet<QString> of the
//   known ones and appends the new rows to a plain table.
// - BM_AcceptedEdit is one accepted cell edit on that table: the row states, colours and total
//   and the rewrite of both registers; the baseline reads the same 20,000 cells in one pass and
//   writes the same register bytes the same way (a whole-file replace).
// The time shown is ours; the counter "ratio" is our total over the baseline's. Goal: at most 3.

#include "benchmain.h"
#include "credentials/credentiallists.h"
#include "credentials/moderatorcredentialsui.h"
#include "ui_moderatorcredentialsui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int Tags = 10000;

QString tagList(int first, int count)
{
    QString text;
    for (int tag = first; tag < first + count; ++tag)
        text += QStringLiteral("C,%1,Room %2\n").arg(100000 + tag).arg(tag % 500);
    return text;
}

struct Fixture
{
    std::unique_ptr<ModeratorCredentialsUI> page;
    QString known = tagList(0, Tags);
    QString import = tagList(Tags / 2, Tags);

    QTableWidget *table() const { return page->form()->tableWidget; }

    void reset()
    {
        if (!page) {
            page = std::make_unique<ModeratorCredentialsUI>();
            page->openForDevices({}, 1);
        }
        page->parseCredentialsText(known, false);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_MergeImport(benchmark::State &state)
{
    Fixture &f = fixture();
    double ours = 0;
    double base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        QTableWidget plain(Tags, 2);
        for (int row = 0; row < Tags; ++row) {
            plain.setItem(row, 0, new QTableWidgetItem(f.table()->item(row, 0)->text()));
            plain.setItem(row, 1, new QTableWidgetItem(f.table()->item(row, 1)->text()));
        }
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        ImportCounts counts;
        f.page->parseCredentialsText(f.import, true, &counts);
        const qint64 oursNs = clock.nsecsElapsed();

        clock.restart();
        QSet<QString> seen;
        for (int row = 0; row < plain.rowCount(); ++row)
            seen.insert(plain.item(row, 0)->text().trimmed());
        QList<QStringList> added;
        for (const QString &line : credentialTextLines(f.import)) {
            const QStringList fields = line.mid(2).split(QLatin1Char(','));
            if (!seen.contains(fields.at(0))) {
                seen.insert(fields.at(0));
                added.append(fields);
            }
        }
        const int first = plain.rowCount();
        plain.setRowCount(first + int(added.size()));
        for (int at = 0; at < added.size(); ++at) {
            plain.setItem(first + at, 0, new QTableWidgetItem(added.at(at).at(0)));
            plain.setItem(first + at, 1, new QTableWidgetItem(added.at(at).at(1)));
        }
        const qint64 baseNs = clock.nsecsElapsed();
        ours += double(oursNs);
        base += double(baseNs);
        if (counts.tagsAdded != Tags / 2 || counts.tagsSkipped != Tags / 2 || added.size() != Tags / 2)
            state.SkipWithError("wrong merge counts");
    }
    state.counters["ratio"] = base > 0 ? ours / base : 0;
}
BENCHMARK(BM_MergeImport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AcceptedEdit(benchmark::State &state)
{
    Fixture &f = fixture();
    f.reset();
    const QString readerPath = registerFilePath(TableTypeReader);
    const QString serialPath = registerFilePath(TableTypeRfidSerial);
    const QString baselinePath = serialPath + QStringLiteral(".baseline");
    double ours = 0;
    double base = 0;
    int edit = 0;
    for (auto _ : state) {
        const int row = (edit * 7919) % Tags;
        const QString text = QString::number(900000 + edit++);
        f.table()->item(row, 0)->setText(text);

        QElapsedTimer clock;
        clock.start();
        f.page->slot_afterEdit(row, text);
        const qint64 oursNs = clock.nsecsElapsed();

        clock.restart();
        QString lines;
        int valid = 0;
        for (int r = 0; r < f.table()->rowCount(); ++r) {
            const QString tag = f.table()->item(r, 0)->text().trimmed();
            const QString description = f.table()->item(r, 1)->text().trimmed();
            valid += tag.isEmpty() ? 0 : 1;
            lines += tag + QLatin1Char(',') + description + QLatin1Char('\n');
        }
        const bool written = writeWholeFile(baselinePath, lines.toUtf8());
        const qint64 baseNs = clock.nsecsElapsed();
        ours += double(oursNs);
        base += double(baseNs);
        if (!written || valid != Tags || !QFile::exists(serialPath) || QFile::exists(readerPath))
            state.SkipWithError("registers not written as expected");
    }
    state.counters["ratio"] = base > 0 ? ours / base : 0;
}
BENCHMARK(BM_AcceptedEdit)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // The registers go to a home folder of the benchmark's own, never the user's.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int result = runBenchmarks(argc, argv);
    fixture().page.reset();
    return result;
}
