#pragma once

#include "qt/mainwin/MainWindow.h"
#include "statement/StatementReader.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The viewer's main window, shown, with a statement at the tables' limit read
// (written afresh by write_bench_statement), where the figures of the windows
// start from. Made once the QApplication is.
class LimitStatementWindow {
public:
    // False when the statement could not be written.
    bool Open()
    {
        const QString file = folder_.filePath(QStringLiteral("limit.csv"));
        if (QProcess::execute(QStringLiteral(MARROWICK_WRITE_BENCH_STATEMENT), {file}) != 0)
            return false;
        window_.show();
        window_.openStatement(file);
        return true;
    }

    qt::mainwin::MainWindow& window() { return window_; }

private:
    QTemporaryDir folder_;
    statement::Statement statement_;
    qt::mainwin::MainWindow window_{statement_};
};
