#include "analysis/Analysis.h"

namespace analysis {

StatementAnalysis AnalyseStatement(const statement::Statement& statement, const statement::LoadResult& load)
{
    StatementAnalysis analysis;
    analysis.complete = !load.has_value();
    if (load)
        analysis.error = load->message;
    analysis.calls = BreakDownCalls(statement.telDetails);
    analysis.connections = BreakDownConnections(statement.dupDetails);
    analysis.check = CheckStatement(statement.summary, analysis.calls.all, analysis.connections.all);
    return analysis;
}

} // namespace analysis
