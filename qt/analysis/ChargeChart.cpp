#include "qt/analysis/ChargeChart.h"

#include "analysis/AnalysisTexts.h"

#include <QCursor>
#include <QGraphicsSimpleTextItem>
#include <QToolTip>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>

namespace qt::analysis {
namespace {

QString Text(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

} // namespace

QWidget* makeChargeChart(QWidget* parent, const QString& objectName, const std::vector<::analysis::DayCharge>& days)
{
    auto* calls = new QBarSet(Text(::analysis::ChartCallsName()));
    auto* connections = new QBarSet(Text(::analysis::ChartConnectionsName()));
    QStringList labels;
    for (const ::analysis::DayCharge& day : days) {
        *calls << static_cast<qreal>(day.calls);
        *connections << static_cast<qreal>(day.connections);
        labels << Text(::analysis::ChartDayLabel(day));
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

    // A bar for every day, labelled with its day of the month; the axis names
    // the span.
    auto* dayAxis = new QBarCategoryAxis;
    dayAxis->append(labels);
    dayAxis->setTruncateLabels(false);
    // Small enough that a month's days each keep their label.
    QFont dayFont = dayAxis->labelsFont();
    dayFont.setPointSizeF(dayFont.pointSizeF() * 0.8);
    dayAxis->setLabelsFont(dayFont);
    dayAxis->setTitleText(Text(::analysis::ChartDayAxisTitle(days)));
    chart->addAxis(dayAxis, Qt::AlignBottom);
    series->attachAxis(dayAxis);

    // Digit-grouped yen at round steps; the unit stands above the axis, level.
    const std::vector<std::int64_t> ticks = ::analysis::YenTicks(days);
    auto* yenAxis = new QCategoryAxis;
    yenAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    yenAxis->setStartValue(static_cast<qreal>(ticks.front()));
    for (const std::int64_t tick : ticks)
        yenAxis->append(Text(::analysis::ChartYenLabel(tick)), static_cast<qreal>(tick));
    yenAxis->setRange(static_cast<qreal>(ticks.front()), static_cast<qreal>(ticks.back()));
    chart->addAxis(yenAxis, Qt::AlignLeft);
    series->attachAxis(yenAxis);
    auto* unit = new QGraphicsSimpleTextItem(Text(::analysis::ChartYenAxisTitle()), chart);
    unit->setData(0, QStringLiteral("yenUnit"));
    const auto placeUnit = [chart, unit](const QRectF& plotArea) {
        const QRectF size = unit->boundingRect();
        unit->setPos(std::max(0.0, plotArea.left() - size.width() / 2), plotArea.top() - size.height() - 4);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, placeUnit);

    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);

    // The tip of a bar gives the day's charge of both kinds.
    for (QBarSet* set : {calls, connections}) {
        QObject::connect(set, &QBarSet::hovered, view, [view, days](bool status, int index) {
            if (status && index >= 0 && static_cast<std::size_t>(index) < days.size())
                QToolTip::showText(
                    QCursor::pos(), Text(::analysis::ChartDayTip(days[static_cast<std::size_t>(index)])), view);
            else
                QToolTip::hideText();
        });
    }
    return view;
}

} // namespace qt::analysis
