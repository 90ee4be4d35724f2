// Opens a statement at the tables' limit in the viewer's main window, opens
// the list of calls with its button, and clicks column headers with the real
// X server's mouse (xdotool, so that each click comes through the X input
// queue as a user's does). For each click it reports the time from the
// button's release reaching the program to the list's repaint being handed to
// the X server. Run it on an X display: bench/header-click-latency.sh starts
// one with Xvfb.
#include "bench/LimitStatementWindow.h"
#include "bench/OpenWindow.h"
#include "qt/winapi/ListViewControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// Times from a button release to the end of the next repaint of the list.
class ClickTimer : public QObject {
public:
    explicit ClickTimer(QWidget* listViewport)
        : viewport_(listViewport)
    {
    }

    std::vector<double> times;
    bool waiting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !waiting) {
            clock_.start();
            waiting = true;
        } else if (waiting && watched == viewport_ && event->type() == QEvent::Paint) {
            // Runs once the paint and the flush to the window system are done.
            QTimer::singleShot(0, this, [this] {
                if (!waiting)
                    return;
                times.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
                waiting = false;
            });
        }
        return false;
    }

private:
    QWidget* viewport_;
    QElapsedTimer clock_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LimitStatementWindow limit;
    if (!limit.Open())
        return 1;
    qt::mainwin::MainWindow& window = limit.window();
    window.findChild<QPushButton*>(QStringLiteral("cmdDetailsTel"))->click();
    QWidget* tel = OpenWindow("frmTel");
    if (!tel || !QTest::qWaitForWindowExposed(tel))
        return 1;
    tel->move(0, 0);
    tel->raise();
    tel->activateWindow();
    auto* list = tel->findChild<qt::winapi::ListView*>(QStringLiteral("ListView"));
    QTest::qWait(300);

    ClickTimer timer(list->viewport());
    app.installEventFilter(&timer);
    QHeaderView* header = list->header();
    const int columns[] = {6, 2, 5, 4}; // number, date-time, duration, text: each clicked twice
    for (const int column : columns) {
        for (int click = 0; click < 2; ++click) {
            const QPoint centre(header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2,
                header->height() / 2);
            const QPoint onScreen = header->viewport()->mapToGlobal(centre);
            QProcess::execute(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
            QElapsedTimer wait;
            wait.start();
            while ((timer.waiting || timer.times.size() < static_cast<std::size_t>(&column - columns) * 2 + click + 1)
                && wait.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            QTest::qWait(100);
        }
    }
    app.removeEventFilter(&timer);

    if (timer.times.empty()) {
        std::cerr << "no click reached the list\n";
        return 1;
    }
    std::cout << "header click to list repainted (ms):";
    for (const double time : timer.times)
        std::cout << ' ' << time;
    std::vector<double> sorted = timer.times;
    std::sort(sorted.begin(), sorted.end());
    std::cout << "\nmedian " << sorted[sorted.size() / 2] << " ms over " << sorted.size() << " clicks\n";
    return 0;
}
