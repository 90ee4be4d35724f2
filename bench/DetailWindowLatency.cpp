// Opens a statement at the tables' limit in the viewer's main window and
// opens the list of its 32767 calls with its button, again and again (each
// opening fills the list afresh). For each it reports the time from the click
// to the end of the window's first paint. Runs on any display, offscreen too:
// QT_QPA_PLATFORM=offscreen build/bench/detail_window_latency
#include "bench/OpenWindow.h"
#include "qt/mainwin/MainWindow.h"
#include "statement/StatementReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// The time from start() to the end of the first paint of a widget of the
// call list.
class FirstPaintTimer : public QObject {
public:
    void start()
    {
        painted = false;
        clock_.start();
    }

    bool painted = true;
    double milliseconds = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!painted && event->type() == QEvent::Paint && widget
            && widget->window()->objectName() == QLatin1String("frmTel")) {
            // Runs once this paint and the flush to the window system are done.
            QTimer::singleShot(0, this, [this] {
                if (painted)
                    return;
                milliseconds = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
                painted = true;
            });
        }
        return false;
    }

private:
    QElapsedTimer clock_;
};

} // namespace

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

    FirstPaintTimer timer;
    app.installEventFilter(&timer);
    std::vector<double> times;
    constexpr int kOpenings = 15;
    for (int i = 0; i < kOpenings; ++i) {
        timer.start();
        cmdDetailsTel->click();
        QElapsedTimer wait;
        wait.start();
        while (!timer.painted && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!timer.painted) {
            std::cerr << "the call list was not painted\n";
            return 1;
        }
        times.push_back(timer.milliseconds);
        if (QWidget* frmTel = OpenWindow("frmTel"))
            frmTel->close();
        QApplication::processEvents();
    }
    app.removeEventFilter(&timer);

    std::cout << "The call list's button to its first paint (ms):";
    for (const double time : times)
        std::cout << ' ' << time;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::cout << "\nfastest " << sorted.front() << " ms, median " << sorted[sorted.size() / 2] << " ms over "
              << sorted.size() << " openings\n";
    return 0;
}
