#include "analysis/Analysis.h"

namespace analysis {

StatementAnalysis AnalyseStatement(const statement::Statement& statement, const statement::LoadResult& load)
{
    StatementAnalysis analysis;
    analysis.complete = !load.has_value();
    if (load)
        analysis.error = load->message;
    for (const statement::SummaryValues::Value value : statement.summaryWritten)
        analysis.summary.*value = ShownText(statement.summary.*value);
    analysis.calls = BreakDownCalls(statement.telDetails);
    analysis.connections = BreakDownConnections(statement.dupDetails);
    analysis.check = CheckStatement(statement, analysis.complete, analysis.calls.all, analysis.connections.all);
    return analysis;
}

} // namespace analysis
