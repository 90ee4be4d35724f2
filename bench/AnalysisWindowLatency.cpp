// Opens a statement at the tables' limit in the viewer's main window and
// opens the totals window with View, Totals, again and again (each opening
// analyses the statement afresh). For each it reports the time from the menu
// command to the end of the window's first paint. Runs on any display,
// offscreen too: QT_QPA_PLATFORM=offscreen build/bench/analysis_window_latency
#include "bench/FirstPaint.h"
#include "bench/LimitStatementWindow.h"

#include <QAction>
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LimitStatementWindow limit;
    if (!limit.Open())
        return 1;
    qt::mainwin::MainWindow& window = limit.window();
    auto* mnuAnalysis = window.findChild<QAction*>(QStringLiteral("mnuAnalysis"));
    if (!mnuAnalysis || !mnuAnalysis->isEnabled())
        return 1;
    return ReportFirstPaints(
        "frmAnalysis", [mnuAnalysis] { mnuAnalysis->trigger(); },
        "View, Totals to the totals window's first paint (ms):");
}
