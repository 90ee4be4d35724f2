// Reading the largest statement the viewer holds, next to the bare decoding of
// its bytes that any reading has to do, and writing it out as marrowick-dump
// does. Each runs on statements of 1000, 4000, 16000 and 32767 calls and as
// many connections, so that the time per row shows whether it stays linear.

#include "analysis/Analysis.h"
#include "bench/StatementGenerator.h"
#include "dump/StatementJson.h"
#include "locale/CodePage.h"
#include "statement/StatementReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ostream>
#include <streambuf>
#include <vector>

namespace {

// Other work on the machine only ever adds time, so with repetitions the
// fastest run is the figure to compare.
double Fastest(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

const std::string& StatementAtLimit()
{
    static const std::string bytes = bench::GenerateStatementAtLimit();
    return bytes;
}

// The statement with rows calls and rows connections.
const std::string& StatementOf(std::int64_t rows)
{
    if (rows == statement::TelDetails::kMaxRows)
        return StatementAtLimit();
    static std::map<std::int64_t, std::string> statements;
    auto found = statements.find(rows);
    if (found == statements.end())
        found
            = statements.emplace(rows, bench::GenerateStatement(static_cast<int>(rows), static_cast<int>(rows))).first;
    return found->second;
}

void RowSizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("rows")->Arg(1000)->Arg(4000)->Arg(16000)->Arg(statement::TelDetails::kMaxRows);
}

void BM_LoadStatement(benchmark::State& state)
{
    const std::string& bytes = StatementOf(state.range(0));
    statement::Statement loaded;
    for (auto _ : state) {
        const statement::LoadResult failure = statement::LoadStatementFromBytes(bytes, u"bench.csv", loaded);
        if (failure) {
            state.SkipWithError(locale::utf8::Encode(failure->message).c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
    if (loaded.telDetails.Count() != state.range(0) || loaded.dupDetails.Count() != state.range(0))
        state.SkipWithError("the generated statement did not fill both tables");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_LoadStatement)->Apply(RowSizes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The totals check and every breakdown of the statement at the limit; its
// figure is held against BM_LoadStatement's.
void BM_AnalyseStatement(benchmark::State& state)
{
    statement::Statement loaded;
    if (statement::LoadStatementFromBytes(StatementAtLimit(), u"bench.csv", loaded)) {
        state.SkipWithError("the generated statement did not load");
        return;
    }
    for (auto _ : state) {
        analysis::StatementAnalysis result = analysis::AnalyseStatement(loaded, std::nullopt);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_AnalyseStatement)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// A load and an analysis in turn, so that both meet the same load on the
// machine; analysis_per_load is the time of the one over the other, which is
// to stay at most 1.5.
void BM_AnalysisAgainstLoad(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& bytes = StatementAtLimit();
    statement::Statement loaded;
    Clock::duration loading{};
    Clock::duration analysing{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const statement::LoadResult failure = statement::LoadStatementFromBytes(bytes, u"bench.csv", loaded);
        const Clock::time_point loadedAt = Clock::now();
        analysis::StatementAnalysis result = analysis::AnalyseStatement(loaded, failure);
        benchmark::DoNotOptimize(result);
        loading += loadedAt - start;
        analysing += Clock::now() - loadedAt;
    }
    state.counters["analysis_per_load"]
        = std::chrono::duration<double>(analysing).count() / std::chrono::duration<double>(loading).count();
}
BENCHMARK(BM_AnalysisAgainstLoad)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_DecodeCp932(benchmark::State& state)
{
    const std::string& bytes = StatementOf(state.range(0));
    for (auto _ : state) {
        std::u16string text = locale::cp932::Decode(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_DecodeCp932)->Apply(RowSizes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The figure to keep: a load of the statement against the bare decoding of
// its bytes, measured in turns within one run so that other load on the
// machine falls on both alike; the fastest of each is compared.
void BM_LoadOverDecode(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& bytes = StatementAtLimit();
    statement::Statement loaded;
    Clock::duration fastestLoad = Clock::duration::max();
    Clock::duration fastestDecode = Clock::duration::max();
    for (auto _ : state) {
        const auto start = Clock::now();
        std::u16string text = locale::cp932::Decode(bytes);
        benchmark::DoNotOptimize(text);
        const auto decoded = Clock::now();
        text = std::u16string(); // as the decode benchmark frees its text
        const auto loadStart = Clock::now();
        const statement::LoadResult failure = statement::LoadStatementFromBytes(bytes, u"bench.csv", loaded);
        benchmark::DoNotOptimize(loaded);
        const auto end = Clock::now();
        if (failure) {
            state.SkipWithError("the generated statement did not load");
            break;
        }
        fastestDecode = std::min(fastestDecode, decoded - start);
        fastestLoad = std::min(fastestLoad, end - loadStart);
    }
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    state.counters["load_ms"] = ms(fastestLoad);
    state.counters["decode_ms"] = ms(fastestDecode);
    state.counters["load_per_decode"] = ms(fastestLoad) / ms(fastestDecode);
}
BENCHMARK(BM_LoadOverDecode)->Unit(benchmark::kMillisecond)->MinTime(2);

// A stream that only counts what is written to it, as standard output to a
// pipe or file costs the writer little more than that; a string stream would
// add the growing and copying of 8 MB.
class CountingBuffer : public std::streambuf {
public:
    std::int64_t Count() const { return count_; }

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        benchmark::DoNotOptimize(text);
        count_ += size;
        return size;
    }
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++count_;
        return traits_type::not_eof(c);
    }

private:
    std::int64_t count_ = 0;
};

// What marrowick-dump adds to a load: the statement written out as JSON.
void BM_WriteStatementJson(benchmark::State& state)
{
    statement::Statement loaded;
    if (statement::LoadStatementFromBytes(StatementOf(state.range(0)), u"bench.csv", loaded)) {
        state.SkipWithError("the generated statement did not load");
        return;
    }
    CountingBuffer counter;
    std::ostream out(&counter);
    for (auto _ : state)
        dump::WriteStatementJson(out, loaded, std::nullopt);
    state.SetBytesProcessed(counter.Count());
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_WriteStatementJson)->Apply(RowSizes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

} // namespace
