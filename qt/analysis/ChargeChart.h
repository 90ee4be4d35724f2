#pragma once

#include "analysis/DailyCharges.h"

#include <QString>

#include <vector>

class QWidget;

namespace qt::analysis {

/// A bar chart of the charge per day, calls and connections stacked; a day
/// without usage is an empty bar.
QWidget* makeChargeChart(QWidget* parent, const QString& objectName, const std::vector<::analysis::DayCharge>& days);

} // namespace qt::analysis
