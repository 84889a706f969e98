#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// Runs the test program itself again as a child ("--child" and args), for behaviour that is global
// to a process (message handlers, start-up). The child gets HOME and PUBLIC of its own.
struct ChildRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QProcessEnvironment childEnvironment(const QString &home, const QString &publicFolder);
void startChild(QProcess &process, const QStringList &args, const QProcessEnvironment &env);
ChildRun runChild(const QStringList &args, const QProcessEnvironment &env, int timeoutMs = 30000);
bool isChildInvocation(int argc, char **argv);

// A HOME and PUBLIC folder for the current test function and data row, inside dir.
bool makeChildFolders(const QTemporaryDir &dir, QString &home, QString &publicFolder);
