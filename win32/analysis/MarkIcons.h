#pragma once

#include "analysis/AnalysisTexts.h"

#include <windows.h>

#include <commctrl.h>

namespace win32::analysis {

/// The icons of the check's marks, size pixels square, drawn for that size
/// in the marks' colours: a tick, a cross on a circle and a question mark on
/// a circle. The caller destroys the list.
HIMAGELIST CreateMarkIcons(int size);

/// The index of a mark's icon in that list.
int MarkImage(::analysis::CheckMark mark);

} // namespace win32::analysis
