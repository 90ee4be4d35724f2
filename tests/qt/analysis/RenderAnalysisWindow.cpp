// Renders the totals window of a statement to a PNG file, for the picture in
// docs/: render_analysis_window STATEMENT.csv OUTPUT.png
#include "qt/analysis/AnalysisWindow.h"
#include "qt/analysis/AnalysisWindowOpener.h"
#include "statement/StatementReader.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: render_analysis_window STATEMENT.csv OUTPUT.png\n";
        return 2;
    }
    statement::Statement statement;
    const statement::LoadResult load = statement::LoadStatement(argv[1], statement);
    if (load) {
        std::cerr << "cannot read " << argv[1] << " (line " << load->line << ")\n";
        return 1;
    }
    qt::analysis::AnalysisWindowOpener opener(statement);
    opener.loadEnded(load);
    opener.show();
    QWidget* window = opener.window();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (!window->grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << "\n";
        return 1;
    }
    std::cout << path.toStdString() << "\n";
    return 0;
}
