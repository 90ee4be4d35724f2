#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

namespace guitest {

/// Calls act with the modal window once one is shown (as a dialog's exec()
/// shows it), or with nullptr when none is shown within five seconds. act must
/// close the window, so that exec() returns; check what it saw afterwards.
inline void WhenModalShown(std::function<void(QWidget* modal)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    const QDeadlineTimer deadline(5000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

} // namespace guitest
