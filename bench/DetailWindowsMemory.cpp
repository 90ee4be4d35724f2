// Opens both detail windows on a statement at the tables' limit (32767 calls
// and 32767 connections) and reports the process's peak memory, for
// /usr/bin/time -v or on its own.
#include "DetailWindows.h"
#include "DupWindow.h"
#include "ListViewControl.h"
#include "StatementGenerator.h"
#include "StatementReader.h"
#include "TelWindow.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <iostream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    statement::Statement statement;
    if (statement::LoadStatementFromBytes(bench::GenerateStatementAtLimit(), u"limit.csv", statement))
        return 1;
    details::DetailWindows windows(statement);
    windows.showTel();
    windows.showDup();
    if (!QTest::qWaitForWindowExposed(windows.telWindow()) || !QTest::qWaitForWindowExposed(windows.dupWindow()))
        return 1;
    QApplication::processEvents();
    std::cout << "rows listed: " << windows.telWindow()->listView()->ItemCount() << " + "
              << windows.dupWindow()->listView()->ItemCount() << "\n";

    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM"))
                std::cout << line.toStdString() << "\n";
    return 0;
}
