#pragma once

#include "analysis/Check.h"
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
/// rows as tab-separated text. The list shows when it has the focus.
qt::winapi::ListView* makeAnalysisList(QWidget* parent, const forms::Control& control,
    const std::vector<std::vector<std::u16string>>& rows, bool sortable);

/// The list of the check, one row per item, each marked with the colour and
/// the icon of its mark.
qt::winapi::ListView* makeCheckList(QWidget* parent, const forms::Control& control, const ::analysis::Check& check);

} // namespace qt::analysis
