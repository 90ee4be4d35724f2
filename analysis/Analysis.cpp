#include "analysis/Analysis.h"

#include "analysis/Beside.h"

#include <future>

namespace analysis {
namespace {

statement::StatementSummary WrittenSummary(const statement::Statement& statement)
{
    statement::StatementSummary written;
    for (const statement::SummaryValues::Value value : statement.summaryWritten)
        written.*value = statement.summary.*value;
    return written;
}

} // namespace

StatementAnalysis AnalyseStatement(const statement::Statement& statement, const statement::LoadResult& load)
{
    StatementAnalysis analysis;
    analysis.complete = !load.has_value();
    if (load)
        analysis.error = load->message;
    std::future<ConnectionBreakdowns> connections
        = StartBeside([&statement] { return BreakDownConnections(statement.dupDetails); });
    analysis.calls = BreakDownCalls(statement.telDetails);
    analysis.connections = connections.get();
    analysis.summary = WrittenSummary(statement);
    analysis.check = CheckStatement(analysis.summary, analysis.calls.all, analysis.connections.all);
    return analysis;
}

} // namespace analysis
