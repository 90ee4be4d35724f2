#include "qt/analysis/ChargeChart.h"

#include "analysis/Breakdown.h"
#include "statement/DateTime.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace qt::analysis {

QWidget* makeChargeChart(QWidget* parent, const QString& objectName, const std::vector<::analysis::DayCharge>& days)
{
    auto* calls = new QBarSet(QStringLiteral("電話"));
    auto* connections = new QBarSet(QStringLiteral("ダイヤルアップ接続"));
    QStringList labels;
    std::int64_t highest = 0;
    std::int64_t lowest = 0; // a refund goes below the axis
    for (const ::analysis::DayCharge& day : days) {
        *calls << static_cast<qreal>(day.calls);
        *connections << static_cast<qreal>(day.connections);
        highest = std::max({highest, day.calls, day.connections, day.calls + day.connections});
        lowest = std::min({lowest, day.calls, day.connections, day.calls + day.connections});
        const statement::DateTime::Civil date = statement::DateTime{day.dayNumber * 86'400}.Date();
        labels << QString::number(date.day);
    }

    auto* series = new QStackedBarSeries;
    series->append(calls);
    series->append(connections);
    series->setBarWidth(0.8);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("日別の料金"));
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));

    auto* dayAxis = new QBarCategoryAxis;
    dayAxis->append(labels);
    dayAxis->setTruncateLabels(false);
    // The bars are labelled with the day of the month; the axis names the span.
    if (!days.empty()) {
        dayAxis->setTitleText(QString::fromStdU16String(::analysis::DayKey(days.front().dayNumber)) + u'～'
            + QString::fromStdU16String(::analysis::DayKey(days.back().dayNumber)));
    }
    chart->addAxis(dayAxis, Qt::AlignBottom);
    series->attachAxis(dayAxis);

    auto* yenAxis = new QValueAxis;
    yenAxis->setTitleText(QStringLiteral("円"));
    yenAxis->setLabelFormat(QStringLiteral("%d"));
    yenAxis->setRange(static_cast<qreal>(lowest) * 1.1, highest > 0 ? static_cast<qreal>(highest) * 1.1 : 100);
    yenAxis->applyNiceNumbers();
    chart->addAxis(yenAxis, Qt::AlignLeft);
    series->attachAxis(yenAxis);

    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace qt::analysis
