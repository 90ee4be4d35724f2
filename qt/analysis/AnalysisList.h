#pragma once

#include "forms/Form.h"

#include <string>
#include <vector>

class QWidget;

namespace platform {
class ListView;
} // namespace platform

namespace analysis {

/// A list of the totals window as its form describes it (name, accessible
/// name or caption, columns), with one row per vector of cell texts. When
/// sortable, a click on a column header sorts the rows as the detail lists
/// sort theirs (the click rule, the column's kind); Ctrl+C copies the selected
/// rows as tab-separated text.
platform::ListView* makeAnalysisList(QWidget* parent, const forms::Control& control,
    const std::vector<std::vector<std::u16string>>& rows, bool sortable);

} // namespace analysis
