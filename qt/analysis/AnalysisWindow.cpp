#include "qt/analysis/AnalysisWindow.h"

#include "analysis/Analysis.h"
#include "analysis/AnalysisTexts.h"
#include "analysis/DailyCharges.h"
#include "qt/analysis/AnalysisList.h"
#include "qt/analysis/ChargeChart.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"
#include "statement/StatementReader.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace analysis {
namespace {

std::vector<std::vector<std::u16string>> breakdownRows(const Breakdown& breakdown)
{
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(breakdown.size());
    for (const BreakdownEntry& entry : breakdown)
        rows.push_back(BreakdownCells(entry));
    return rows;
}

// The list is as high as its header and rows, so the whole check shows.
void fitRows(platform::ListView* list, int rows)
{
    const int rowHeight = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height() + 4;
    list->setFixedHeight(list->header()->sizeHint().height() + rows * rowHeight + 2 * list->frameWidth());
}

struct BreakdownTab {
    const char* objectName;
    const char16_t* caption; // of the tab, and the list's accessible name
    const char16_t* keyHeader;
    const Breakdown* breakdown;
};

} // namespace

AnalysisWindow::AnalysisWindow(const statement::Statement& statement, const std::optional<statement::LoadFailure>& load)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmAnalysis"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("集計"));
    setWindowIcon(resources::detailIcon());
    setFont(platform::WindowFont());

    const StatementAnalysis result = AnalyseStatement(statement, load);

    auto* lblCompleteness
        = new QLabel(QString::fromStdU16String(CompletenessText(result.complete, result.error)), this);
    lblCompleteness->setObjectName(QStringLiteral("lblCompleteness"));
    lblCompleteness->setAccessibleName(QStringLiteral("読み込みの状態"));
    lblCompleteness->setWordWrap(true);
    lblCompleteness->setTextInteractionFlags(Qt::TextSelectableByMouse);

    std::vector<std::vector<std::u16string>> checkRows;
    for (const CheckItem& item : result.check)
        checkRows.push_back(CheckCells(item, statement.summary));
    platform::ListView* lvwCheck = makeAnalysisList(
        this, QStringLiteral("lvwCheck"), QStringLiteral("明細書との照合"), CheckColumns(), checkRows, false);
    fitRows(lvwCheck, static_cast<int>(checkRows.size()));

    auto* tabBreakdowns = new QTabWidget(this);
    tabBreakdowns->setObjectName(QStringLiteral("tabBreakdowns"));
    tabBreakdowns->setAccessibleName(QStringLiteral("内訳"));
    QWidget* chtChargeByDay
        = makeChargeChart(tabBreakdowns, QStringLiteral("chtChargeByDay"), ChargesPerDay(result, statement.summary));
    tabBreakdowns->addTab(chtChargeByDay, QStringLiteral("日別の料金"));
    const BreakdownTab tabs[] = {
        {"lvwTelByDay", u"電話 日別", u"日付", &result.calls.byDay},
        {"lvwTelByArea", u"電話 地域別", u"通話先地域名", &result.calls.byArea},
        {"lvwTelByKind", u"電話 区分別", u"通話区分", &result.calls.byKind},
        {"lvwTelByNumber", u"電話 通話先別", u"通話先電話番号", &result.calls.byNumber},
        {"lvwDupByDay", u"ダイヤルアップ 日別", u"日付", &result.connections.byDay},
    };
    for (const BreakdownTab& tab : tabs) {
        const QString caption = QString::fromUtf16(tab.caption);
        tabBreakdowns->addTab(makeAnalysisList(tabBreakdowns, QString::fromLatin1(tab.objectName), caption,
                                  BreakdownColumns(tab.keyHeader), breakdownRows(*tab.breakdown), true),
            caption);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCompleteness);
    layout->addWidget(lvwCheck);
    layout->addWidget(tabBreakdowns, 1);

    resize(platform::ToPixels(9000), platform::ToPixels(7200));
}

void AnalysisWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace analysis
