#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QCloseEvent;
class QLabel;
class QResizeEvent;
class QTabWidget;

// moc reads this header, and the statement's headers hold what it cannot read.
namespace statement {
struct Statement;
struct LoadFailure;
} // namespace statement

namespace qt::winapi {
class ListView;
} // namespace qt::winapi

namespace qt::analysis {

/// frmAnalysis: whether the statement adds up (its subtotals and total against
/// the sums of its rows) and where the money went (calls per day, area, kind
/// and number called, connections per day, and a chart of the charge per
/// day). A sizable window without owner, like the detail lists; it shows the
/// statement as it was when the window opened.
class AnalysisWindow : public QWidget {
    Q_OBJECT

public:
    /// load is the result of the load that filled statement.
    AnalysisWindow(const statement::Statement& statement, const std::optional<statement::LoadFailure>& load);

signals:
    /// The window has closed; it is deleted soon after.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();

    QLabel* lblCompleteness;
    qt::winapi::ListView* lvwCheck;
    QTabWidget* tabBreakdowns;
    QPointer<qt::winapi::ListView> lastList_;
};

} // namespace qt::analysis
