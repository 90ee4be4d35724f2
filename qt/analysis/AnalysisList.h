#pragma once

#include "analysis/AnalysisTexts.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace platform {
class ListView;
} // namespace platform

namespace analysis {

/// A list of the totals window: one row per vector of cell texts. When
/// sortable, a click on a column header sorts the rows as the detail lists
/// sort theirs (the click rule, the column's kind); Ctrl+C copies the selected
/// rows as tab-separated text.
platform::ListView* makeAnalysisList(QWidget* parent, const QString& objectName, const QString& accessibleName,
    const std::vector<AnalysisColumn>& columns, const std::vector<std::vector<std::u16string>>& rows, bool sortable);

} // namespace analysis
