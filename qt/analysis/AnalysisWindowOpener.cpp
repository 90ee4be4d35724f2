#include "qt/analysis/AnalysisWindowOpener.h"

#include "qt/analysis/AnalysisWindow.h"

namespace qt::analysis {

AnalysisWindowOpener::AnalysisWindowOpener(const statement::Statement& statement, QObject* parent)
    : QObject(parent)
    , statement_(statement)
{
}

AnalysisWindowOpener::~AnalysisWindowOpener()
{
    // The window was made from the statement, which may not outlive us.
    const QPointer<AnalysisWindow> window = window_;
    close();
    delete window.data();
}

void AnalysisWindowOpener::loadEnded(const statement::LoadResult& load)
{
    lastLoad_ = load;
}

void AnalysisWindowOpener::show()
{
    if (!window_) {
        window_ = new AnalysisWindow(statement_, lastLoad_);
        connect(window_, &AnalysisWindow::closed, this, [this] { window_ = nullptr; });
    }
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void AnalysisWindowOpener::close()
{
    if (AnalysisWindow* window = window_) {
        window->close();
        window_ = nullptr;
    }
}

AnalysisWindow* AnalysisWindowOpener::window() const
{
    return window_;
}

} // namespace qt::analysis
