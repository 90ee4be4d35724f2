// Opens a statement at the tables' limit in the viewer's main window and
// opens the list of its 32767 calls with its button, again and again (each
// opening fills the list afresh). For each it reports the time from the click
// to the end of the window's first paint. Runs on any display, offscreen too:
// QT_QPA_PLATFORM=offscreen build/bench/detail_window_latency
#include "bench/FirstPaint.h"
#include "bench/LimitStatementWindow.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LimitStatementWindow limit;
    if (!limit.Open())
        return 1;
    qt::mainwin::MainWindow& window = limit.window();
    auto* cmdDetailsTel = window.findChild<QPushButton*>(QStringLiteral("cmdDetailsTel"));
    if (!cmdDetailsTel || !cmdDetailsTel->isEnabled())
        return 1;
    return ReportFirstPaints(
        "frmTel", [cmdDetailsTel] { cmdDetailsTel->click(); }, "The call list's button to its first paint (ms):");
}
