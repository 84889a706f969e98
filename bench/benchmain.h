#pragma once

#include <benchmark/benchmark.h>

// What every benchmark program's main ends with, once its own set-up is done: run the
// benchmarks the command line names and report them.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

// The main of a benchmark that writes into ZeloDesk's shared data folder: that folder goes into
// a temporary folder of the benchmark's own, never the user's, and debug lines stay quiet.
inline int runBenchmarksInOwnPublicFolder(int argc, char **argv)
{
    QTemporaryDir publicFolder;
    qputenv("PUBLIC", QFile::encodeName(publicFolder.path()));
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    return runBenchmarks(argc, argv);
}
