// Filling frmTel's list from a table at its limit and sorting it by one header
// click per sort kind, against the least work any correct sort must do.
#include "bench/StatementGenerator.h"
#include "qt/details/ListSortDriver.h"
#include "qt/details/TelWindow.h"
#include "qt/winapi/ListViewControl.h"
#include "statement/Conversions.h"
#include "statement/StatementReader.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The statement is loaded on the first call and shared by every benchmark here. Each one first
// calls this outside its timed region, so generating and parsing the file never counts in a
// figure.
const statement::Statement& Calls()
{
    static const statement::Statement statement = [] {
        statement::Statement loaded;
        // A result that holds a value is a failure, so the branch is entered only when loading
        // went wrong.
        if (const auto failure
            = statement::LoadStatementFromBytes(bench::GenerateStatement(32767, 0), u"bench.csv", loaded)) {
            std::cerr << "the generated statement did not load (line " << failure->line << ")\n";
            std::exit(1);
        }
        return loaded;
    }();
    return statement;
}

// The column is passed both to the click and to the switch in BM_SortFloor. A new case needs a
// branch there too, or its floor times an empty loop.
struct SortCase {
    const char* name;
    int column; // 1-based, in frmTel
};

// One column of each kind: text, number, date-time, duration.
constexpr SortCase kSortCases[] = {{"Text", 4}, {"Number", 6}, {"DateTime", 2}, {"Duration", 5}};

// One window is refilled in each pass; building it stays outside the timing.
void BM_SynchroData(benchmark::State& state)
{
    qt::details::TelWindow window(Calls());
    for (auto _ : state)
        window.SynchroData();
    state.counters["rows"] = window.listView()->ItemCount();
}
BENCHMARK(BM_SynchroData)->Unit(benchmark::kMillisecond);

// The least work any fill must do: the same rows' cell texts, formatted into plain strings.
void BM_SynchroFloor(benchmark::State& state)
{
    const statement::TelDetails& table = Calls().telDetails;
    std::vector<std::u16string> cells;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so only the first pass allocates the array of
        // 32767 * 7 = 229369 strings; the strings themselves are freed and rebuilt in each pass.
        cells.clear();
        cells.reserve(static_cast<std::size_t>(table.Count()) * 7);
        for (const statement::TelDetail& call : table) {
            cells.emplace_back(call.TelNum);
            cells.push_back(statement::FormatDateTime(call.StartTime));
            cells.emplace_back(call.DestTelNum);
            cells.emplace_back(call.DestArea);
            cells.emplace_back(call.Duration);
            cells.push_back(statement::FormatGrouped(call.Charge));
            cells.emplace_back(call.CallKind);
        }
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["rows"] = static_cast<double>(cells.size() / 7);
}
BENCHMARK(BM_SynchroFloor)->Unit(benchmark::kMillisecond);

void BM_SortListView(benchmark::State& state, int column)
{
    // Declared outside the loop so that the last window is still there for the check below, and so
    // that each earlier one is destroyed while timing is paused.
    std::unique_ptr<qt::details::TelWindow> window;
    for (auto _ : state) {
        state.PauseTiming();
        window = std::make_unique<qt::details::TelWindow>(Calls()); // file order, fresh sort state
        state.ResumeTiming();
        emit window->listView()->ColumnClick(column);
    }
    if (window->sortState().SortKey != column)
        state.SkipWithError("the click did not sort");
}

// Each row's key read once from its comparison text (the cell's first 31
// bytes in code page 932), then a stable sort of the keys.
template <typename Key, typename Read> void SortKeys(const qt::winapi::ListView& list, int column, Read read)
{
    // The list comes in const from BM_SortFloor's const window, while GetSubItemText is handed a
    // non-const pointer.
    const auto window = const_cast<qt::winapi::ListView*>(&list);
    std::vector<std::pair<Key, int>> keys;
    keys.reserve(static_cast<std::size_t>(list.ItemCount()));
    // Columns are 1-based in SortCase and 0-based here: the charge, column 6, is read at index 5.
    for (int row = 0; row < list.ItemCount(); ++row)
        keys.emplace_back(read(qt::details::GetSubItemText(window, row, column - 1).text()), row);
    // Only the keys are compared, so rows with equal keys keep their list order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(keys.data());
}

// The window is never clicked, so each pass reads the rows in the same unsorted order and needs no
// pause to reset it.
void BM_SortFloor(benchmark::State& state, int column)
{
    const qt::details::TelWindow window(Calls());
    const qt::winapi::ListView& list = *window.listView();
    for (auto _ : state) {
        switch (column) {
        case 4:
            // The key is a copy that owns its characters, and is compared by UTF-16 unit.
            SortKeys<std::u16string>(list, column, [](std::u16string_view text) { return std::u16string(text); });
            break;
        case 6:
            // An unreadable cell (none here) is the smallest: nullopt orders first.
            SortKeys<std::optional<statement::Currency>>(list, column, statement::ParseCurrency);
            break;
        case 2:
            SortKeys<std::optional<statement::DateTime>>(list, column, statement::ParseDateTime);
            break;
        case 5:
            SortKeys<std::optional<double>>(list, column, [](std::u16string_view text) {
                const auto seconds = statement::ParseDuration(text);
                // NaN compares false with everything, which would break the strict weak ordering
                // stable_sort requires; as nullopt it sorts before every number.
                return seconds && !std::isnan(*seconds) ? seconds : std::nullopt;
            });
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when constructed; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Sort and floor are registered in pairs, such as BM_SortListView/Text and BM_SortFloor/Text,
    // so that their figures are listed next to each other.
    for (const SortCase& sort : kSortCases) {
        benchmark::RegisterBenchmark(
            (std::string("BM_SortListView/") + sort.name).c_str(), BM_SortListView, sort.column)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_SortFloor/") + sort.name).c_str(), BM_SortFloor, sort.column)
            ->Unit(benchmark::kMillisecond);
    }
    // Initialize takes the flags it knows out of argv, so whatever is left is a mistyped or
    // unknown one and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
