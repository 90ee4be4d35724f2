#pragma once

#include "analysis/Breakdown.h"
#include "statement/Model.h"

namespace analysis {

/// The calls per number called, by charge, highest first; equal charges by
/// number in ordinal order.
///
/// Nearly every number is called once, so rather than being looked up, the
/// rows are sorted by their number packed into an integer (PackNumber). A
/// table with a number that does not pack, or with a time other than
/// "minutes:seconds" in up to three digits of minutes, is grouped by text
/// instead.
Breakdown BreakDownByNumber(const statement::TelDetails& calls);

} // namespace analysis
