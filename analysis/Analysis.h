#pragma once

#include "analysis/Breakdown.h"
#include "analysis/Check.h"
#include "statement/StatementReader.h"

#include <optional>
#include <string>

namespace analysis {

/// Everything the totals window and the export show of a loaded statement.
struct StatementAnalysis {
    /// False when the load stopped part way: no item is then checked.
    bool complete = true;
    /// Why the load stopped, for the user.
    std::optional<std::u16string> error;
    /// The summary values this file gave, as the main window shows them; the
    /// others are empty, rather than an earlier file's, which the viewer's
    /// summary keeps. A value far longer than any number is cut short
    /// (ShownText).
    statement::StatementSummary summary;
    Check check;
    CallBreakdowns calls;
    ConnectionBreakdowns connections;
};

/// The check and the breakdowns of statement, as the load that filled it
/// (with result load) left it.
StatementAnalysis AnalyseStatement(const statement::Statement& statement, const statement::LoadResult& load);

} // namespace analysis
