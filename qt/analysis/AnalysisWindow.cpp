#include "qt/analysis/AnalysisWindow.h"

#include "analysis/Analysis.h"
#include "analysis/AnalysisTexts.h"
#include "analysis/DailyCharges.h"
#include "forms/Forms.h"
#include "qt/analysis/AnalysisList.h"
#include "qt/analysis/ChargeChart.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"
#include "statement/StatementReader.h"

#include <QCloseEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace analysis {
namespace {

const forms::Form& kForm = forms::frmAnalysis;

const forms::Control& formControl(std::string_view name)
{
    return *forms::FindControl(kForm, name);
}

std::vector<std::vector<std::u16string>> breakdownRows(const Breakdown& breakdown)
{
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(breakdown.size());
    for (const BreakdownEntry& entry : breakdown)
        rows.push_back(BreakdownCells(entry));
    return rows;
}

} // namespace

AnalysisWindow::AnalysisWindow(const statement::Statement& statement, const std::optional<statement::LoadFailure>& load)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(platform::ToQString(kForm.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::ToQString(kForm.caption));
    setWindowIcon(resources::formIcon(kForm.icon));
    setFont(platform::WindowFont());

    const StatementAnalysis result = AnalyseStatement(statement, load);

    platform::CreateControls(kForm, this);
    lblCompleteness = platform::FindControl<QLabel>(this, "lblCompleteness");
    lblCompleteness->setText(QString::fromStdU16String(CompletenessText(result.complete, result.error)));
    lblCompleteness->setTextInteractionFlags(Qt::TextSelectableByMouse);

    std::vector<std::vector<std::u16string>> checkRows;
    for (const CheckItem& item : result.check)
        checkRows.push_back(CheckCells(item, result.summary));
    lvwCheck = makeAnalysisList(this, formControl("lvwCheck"), checkRows, false);

    const forms::Control& tabs = formControl("tabBreakdowns");
    tabBreakdowns = new QTabWidget(this);
    tabBreakdowns->setObjectName(platform::ToQString(tabs.name));
    tabBreakdowns->setAccessibleName(platform::ToQString(tabs.accessibleName));
    const std::pair<std::string_view, const Breakdown*> breakdowns[] = {
        {"lvwTelByDay", &result.calls.byDay},
        {"lvwTelByArea", &result.calls.byArea},
        {"lvwTelByKind", &result.calls.byKind},
        {"lvwTelByNumber", &result.calls.byNumber},
        {"lvwDupByDay", &result.connections.byDay},
    };
    for (const forms::Control& page : kForm.controls) {
        if (page.parent != tabs.name)
            continue;
        QWidget* widget = nullptr;
        if (page.kind == forms::ControlKind::Chart) {
            widget = makeChargeChart(tabBreakdowns, platform::ToQString(page.name), ChargesPerDay(result));
            widget->setAccessibleName(platform::ToQString(page.accessibleName));
        } else {
            const auto breakdown = std::find_if(std::begin(breakdowns), std::end(breakdowns),
                [&](const auto& entry) { return entry.first == page.name; });
            if (breakdown == std::end(breakdowns))
                continue; // a list this window has no rows for
            widget = makeAnalysisList(tabBreakdowns, page, breakdownRows(*breakdown->second), true);
        }
        tabBreakdowns->addTab(widget, platform::ToQString(page.caption));
    }
    setTabOrder(lvwCheck, tabBreakdowns);

    resize(platform::ToPixels(kForm.clientWidth), platform::ToPixels(kForm.clientHeight));
    layOut();
}

void AnalysisWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// The controls sit where the form places them in a window of the form's size.
// Each keeps its margins to the window's right edge as the window is resized,
// and the tab strip also its margin to the bottom edge. A completeness text
// that wraps to more lines than its label's place holds moves the check and
// the tab strip down, so that every line shows.
void AnalysisWindow::layOut()
{
    const int wider = width() - platform::ToPixels(kForm.clientWidth);
    const int higher = height() - platform::ToPixels(kForm.clientHeight);
    const auto place = [&](std::string_view name) {
        QRect rect = platform::ToPixels(formControl(name).rect);
        rect.setWidth(std::max(0, rect.width() + wider));
        return rect;
    };

    QRect label = place("lblCompleteness");
    const int formHeight = label.height();
    label.setHeight(std::max(formHeight, lblCompleteness->heightForWidth(label.width())));
    const int pushed = label.height() - formHeight;
    lblCompleteness->setGeometry(label);
    lvwCheck->setGeometry(place("lvwCheck").translated(0, pushed));
    QRect tabs = place("tabBreakdowns").translated(0, pushed);
    tabs.setHeight(std::max(0, tabs.height() + higher - pushed));
    tabBreakdowns->setGeometry(tabs);
}

void AnalysisWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace analysis
