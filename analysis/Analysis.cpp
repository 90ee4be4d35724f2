#include "analysis/Analysis.h"

#include "analysis/Beside.h"

#include <future>

namespace analysis {
namespace {

// Far longer than any number, time or date: a summary value this long is no
// value to check, and its copy is cut short, so that a file of one long field
// is not held twice.
constexpr std::size_t kLongestShownValue = 256;

statement::StatementSummary WrittenSummary(const statement::Statement& statement)
{
    statement::StatementSummary written;
    for (const statement::SummaryValues::Value value : statement.summaryWritten) {
        const std::u16string& text = statement.summary.*value;
        if (text.size() <= kLongestShownValue) {
            written.*value = text;
            continue;
        }
        std::size_t shown = kLongestShownValue;
        if (text[shown] >= 0xDC00 && text[shown] <= 0xDFFF)
            --shown; // not half a surrogate pair
        written.*value = text.substr(0, shown) + u'…';
    }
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
    // Read from the statement's own texts, which the summary above may cut.
    analysis.check = CheckStatement(statement, analysis.calls.all, analysis.connections.all);
    return analysis;
}

} // namespace analysis
