#pragma once

#include "analysis/Analysis.h"

#include <iosfwd>

namespace dump {

/// Writes the totals check and the breakdowns of a statement to out as one
/// JSON object in UTF-8: {"complete", "error", "statementRecords", "replaced"
/// (LoadFacts.h), "checks", "calls": {"byDay", "byArea", "byKind",
/// "byNumber"}, "connections": {"byDay"}}. A value that cannot be read is
/// null; counts, seconds and charges (in yen) are integers. A check that
/// cannot be made has "matches": null and a "reason" ("incompleteLoad",
/// "notWritten", "notANumber", "fraction", "notATime", "rowTime",
/// "rowCharge"); a check that can has "reason": null.
void WriteAnalysisJson(
    std::ostream& out, const statement::Statement& statement, const analysis::StatementAnalysis& analysis);

} // namespace dump
