#pragma once

#include "forms/Form.h"

#include <string>
#include <vector>

class QWidget;

namespace qt::winapi {
class ListView;
} // namespace qt::winapi

namespace qt::analysis {

/// A list of the totals window as its form describes it (name, accessible
/// name or caption, columns), with one row per vector of cell texts. When
/// sortable, a click on a column header sorts the rows as the detail lists
/// sort theirs (the click rule, the column's kind); Ctrl+C copies the selected
/// rows as tab-separated text.
qt::winapi::ListView* makeAnalysisList(QWidget* parent, const forms::Control& control,
    const std::vector<std::vector<std::u16string>>& rows, bool sortable);

} // namespace qt::analysis
