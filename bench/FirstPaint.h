#pragma once

#include "bench/OpenWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

// The time from start() to the end of the first paint of a widget of the
// window of that object name.
class FirstPaintTimer : public QObject {
public:
    explicit FirstPaintTimer(const char* windowName)
        : windowName_(windowName)
    {
    }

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
            && widget->window()->objectName() == QLatin1String(windowName_)) {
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
    const char* windowName_;
    QElapsedTimer clock_;
};

// Opens the window of that object name with open() again and again, closing
// it each time, and prints the time from open() to the end of its first paint
// after what; 0, or 1 when the window was not painted.
inline int ReportFirstPaints(const char* windowName, const std::function<void()>& open, const char* what)
{
    FirstPaintTimer timer(windowName);
    qApp->installEventFilter(&timer);
    std::vector<double> times;
    constexpr int kOpenings = 15;
    for (int i = 0; i < kOpenings; ++i) {
        timer.start();
        open();
        QElapsedTimer wait;
        wait.start();
        while (!timer.painted && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!timer.painted) {
            std::cerr << windowName << " was not painted\n";
            return 1;
        }
        times.push_back(timer.milliseconds);
        if (QWidget* window = OpenWindow(windowName))
            window->close();
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&timer);

    std::cout << what;
    for (const double time : times)
        std::cout << ' ' << time;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::cout << "\nfastest " << sorted.front() << " ms, median " << sorted[sorted.size() / 2] << " ms over "
              << sorted.size() << " openings\n";
    return 0;
}
