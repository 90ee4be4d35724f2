// Opens a statement at the tables' limit in the viewer's main window and
// opens the totals window with View, Totals, again and again (each opening
// analyses the statement afresh). For each it reports the time from the menu
// command to the end of the window's first paint. Runs on any display,
// offscreen too: QT_QPA_PLATFORM=offscreen build/bench/analysis_window_latency
#include "bench/FirstPaint.h"
#include "qt/mainwin/MainWindow.h"
#include "statement/StatementReader.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("limit.csv"));
    if (QProcess::execute(QStringLiteral(MARROWICK_WRITE_BENCH_STATEMENT), {file}) != 0)
        return 1;

    statement::Statement statement;
    qt::mainwin::MainWindow window(statement);
    window.show();
    window.openStatement(file);
    auto* mnuAnalysis = window.findChild<QAction*>(QStringLiteral("mnuAnalysis"));
    if (!mnuAnalysis || !mnuAnalysis->isEnabled())
        return 1;
    return ReportFirstPaints(
        "frmAnalysis", [mnuAnalysis] { mnuAnalysis->trigger(); },
        "View, Totals to the totals window's first paint (ms):");
}
