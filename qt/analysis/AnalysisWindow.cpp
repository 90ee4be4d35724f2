#include "qt/analysis/AnalysisWindow.h"

#include "analysis/Analysis.h"
#include "analysis/AnalysisTexts.h"
#include "analysis/DailyCharges.h"
#include "forms/Forms.h"
#include "qt/analysis/AnalysisList.h"
#include "qt/analysis/ChargeChart.h"
#include "qt/find/ListFinder.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"
#include "statement/StatementReader.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace qt::analysis {
namespace {

const forms::Form& kForm = forms::frmAnalysis;

const forms::Control& formControl(std::string_view name)
{
    return *forms::FindControl(kForm, name);
}

std::vector<std::vector<std::u16string>> breakdownRows(const ::analysis::Breakdown& breakdown)
{
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(breakdown.size());
    for (const ::analysis::BreakdownEntry& entry : breakdown)
        rows.push_back(::analysis::BreakdownCells(entry));
    return rows;
}

} // namespace

AnalysisWindow::AnalysisWindow(const statement::Statement& statement, const std::optional<statement::LoadFailure>& load)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(qt::winapi::ToQString(kForm.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qt::winapi::ToQString(kForm.caption));
    setWindowIcon(resources::formIcon(kForm.icon));
    setFont(qt::winapi::WindowFont());

    const ::analysis::StatementAnalysis result = ::analysis::AnalyseStatement(statement, load);

    qt::winapi::CreateControls(kForm, this);
    lblCompleteness = qt::winapi::FindControl<QLabel>(this, "lblCompleteness");
    lblCompleteness->setText(QString::fromStdU16String(::analysis::CheckSentence(result)));
    lblCompleteness->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lvwCheck = makeCheckList(this, formControl("lvwCheck"), result.check);

    const forms::Control& tabs = formControl("tabBreakdowns");
    tabBreakdowns = new QTabWidget(this);
    tabBreakdowns->setObjectName(qt::winapi::ToQString(tabs.name));
    tabBreakdowns->setAccessibleName(qt::winapi::ToQString(tabs.accessibleName));
    const std::pair<std::string_view, const ::analysis::Breakdown*> breakdowns[] = {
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
            widget
                = makeChargeChart(tabBreakdowns, qt::winapi::ToQString(page.name), ::analysis::ChargesPerDay(result));
            widget->setAccessibleName(qt::winapi::ToQString(page.accessibleName));
        } else {
            const auto breakdown = std::find_if(std::begin(breakdowns), std::end(breakdowns),
                [&](const auto& entry) { return entry.first == page.name; });
            if (breakdown == std::end(breakdowns))
                continue; // a list this window has no rows for
            widget = makeAnalysisList(tabBreakdowns, page, breakdownRows(*breakdown->second), true);
        }
        tabBreakdowns->addTab(widget, qt::winapi::ToQString(page.caption));
    }
    // Tab reaches the tab strip from the check, and the keys that switch tabs
    // work wherever the focus is in the window.
    tabBreakdowns->tabBar()->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(lvwCheck, tabBreakdowns);
    const std::pair<QKeySequence, int> tabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, step] : tabKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            const int count = tabBreakdowns->count();
            if (count > 0)
                tabBreakdowns->setCurrentIndex((tabBreakdowns->currentIndex() + step + count) % count);
        });
    }
    // Find goes through the list that last took the focus or was shown on
    // its page: the check's list while the chart is shown.
    lastList_ = lvwCheck;
    connect(tabBreakdowns, &QTabWidget::currentChanged, this, [this] {
        if (auto* page = qobject_cast<qt::winapi::ListView*>(tabBreakdowns->currentWidget()))
            lastList_ = page;
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (auto* list = qobject_cast<qt::winapi::ListView*>(now); list && isAncestorOf(list))
            lastList_ = list;
    });
    new qt::find::ListFinder(this, [this]() -> qt::winapi::ListView* {
        if (lastList_ && lastList_ != lvwCheck && lastList_ != tabBreakdowns->currentWidget())
            return lvwCheck; // its page is hidden
        return lastList_;
    });

    resize(qt::winapi::ToPixels(kForm.clientWidth), qt::winapi::ToPixels(kForm.clientHeight));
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
    const int wider = width() - qt::winapi::ToPixels(kForm.clientWidth);
    const int higher = height() - qt::winapi::ToPixels(kForm.clientHeight);
    const auto place = [&](std::string_view name) {
        QRect rect = qt::winapi::ToPixels(formControl(name).rect);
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

} // namespace qt::analysis
