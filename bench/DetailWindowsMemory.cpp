// Opens a statement at the tables' limit (32767 calls and 32767 connections)
// in the viewer's main window, opens both detail windows with its buttons, and
// reports the process's peak memory, for /usr/bin/time -v or on its own. The
// statement file is written by write_bench_statement in a process of its own,
// so that the peak is the viewer's alone.
#include "bench/OpenWindow.h"
#include "qt/mainwin/MainWindow.h"
#include "qt/winapi/ListViewControl.h"
#include "statement/StatementReader.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("limit.csv"));
    if (QProcess::execute(QStringLiteral(MARROWICK_WRITE_BENCH_STATEMENT), {file}) != 0) {
        std::cerr << "write_bench_statement failed\n";
        return 1;
    }

    statement::Statement statement;
    qt::mainwin::MainWindow window(statement);
    window.show();
    window.openStatement(file);
    window.findChild<QPushButton*>(QStringLiteral("cmdDetailsTel"))->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdDetailsDup"))->click();
    QWidget* tel = OpenWindow("frmTel");
    QWidget* dup = OpenWindow("frmDup");
    if (!tel || !dup || !QTest::qWaitForWindowExposed(tel) || !QTest::qWaitForWindowExposed(dup))
        return 1;
    QApplication::processEvents();
    const auto rows
        = [](QWidget* w) { return w->findChild<qt::winapi::ListView*>(QStringLiteral("ListView"))->ItemCount(); };
    std::cout << "rows listed: " << rows(tel) << " + " << rows(dup) << "\n";

    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM"))
                std::cout << line.toStdString() << "\n";
    return 0;
}
