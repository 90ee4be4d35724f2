#pragma once

#include "analysis/Breakdown.h"
#include "analysis/Check.h"
#include "statement/StatementReader.h"

#include <optional>
#include <string>

namespace analysis {

/// Everything the totals window and the export show of a loaded statement.
struct StatementAnalysis {
    /// False when the load stopped: the check then covers what was read.
    bool complete = true;
    /// Why the load stopped, for the user.
    std::optional<std::u16string> error;
    /// The summary values this file gave; the others are empty, rather than
    /// an earlier file's, which the viewer's summary keeps. A value far longer
    /// than any number (a file of one long field) is cut short, ending in "…".
    statement::StatementSummary summary;
    Check check;
    CallBreakdowns calls;
    ConnectionBreakdowns connections;
};

/// The check and the breakdowns of statement, as the load that filled it
/// (with result load) left it.
StatementAnalysis AnalyseStatement(const statement::Statement& statement, const statement::LoadResult& load);

} // namespace analysis
