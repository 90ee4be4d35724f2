// Opens a statement at the tables' limit in the viewer's main window and
// opens the list of its 32767 calls with its button, again and again (each
// opening fills the list afresh). For each it reports the time from the click
// to the end of the window's first paint. Runs on any display, offscreen too:
// QT_QPA_PLATFORM=offscreen build/bench/detail_window_latency
#include "bench/FirstPaint.h"
#include "qt/mainwin/MainWindow.h"
#include "statement/StatementReader.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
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
    auto* cmdDetailsTel = window.findChild<QPushButton*>(QStringLiteral("cmdDetailsTel"));
    if (!cmdDetailsTel || !cmdDetailsTel->isEnabled())
        return 1;
    return ReportFirstPaints(
        "frmTel", [cmdDetailsTel] { cmdDetailsTel->click(); }, "The call list's button to its first paint (ms):");
}
