#include "analysis/NumberGroups.h"

#include "analysis/Grouping.h"
#include "analysis/PackedNumber.h"
#include "analysis/RadixSort.h"
#include "analysis/ReadBack.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace analysis {
namespace {

struct PackedRow {
    std::uint64_t number = 0;
    // The number's text where the table keeps it; its length is in number.
    const char16_t* text = nullptr;
    double seconds = 0;
    std::int16_t charge = 0;
};

Breakdown ByCharge(std::vector<PackedRow>& rows)
{
    StableRadixSort(rows, [](const PackedRow& row) { return row.number; });

    // Rows of one number now lie together, the numbers in order.
    struct Group {
        std::uint64_t number = 0;
        const char16_t* text = nullptr;
        Tally tally;
    };
    std::vector<Group> groups;
    groups.reserve(rows.size());
    std::int64_t highestCharge = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < rows.size();) {
        Group& group = groups.emplace_back();
        group.number = rows[i].number;
        group.text = rows[i].text;
        for (; i < rows.size() && rows[i].number == group.number; ++i)
            group.tally.Add(rows[i].seconds, rows[i].charge);
        highestCharge = std::max(highestCharge, group.tally.charge);
    }
    // A stable sort by charge, highest first, keeps equal charges in number order.
    StableRadixSort(groups,
        [highestCharge](const Group& group) { return static_cast<std::uint64_t>(highestCharge - group.tally.charge); });

    std::vector<BreakdownEntry> entries;
    entries.reserve(groups.size());
    for (const Group& group : groups)
        group.tally.AppendEntry(entries, {group.text, PackedLength(group.number)});
    return {std::move(entries), nullptr};
}

Breakdown TextByCharge(const statement::TelDetails& calls)
{
    TextGroups groups;
    for (const statement::TelDetail& call : calls)
        groups[call.DestTelNum].Add(ReadRowSeconds(call.Duration), call.Charge);
    return groups.ByCharge();
}

} // namespace

Breakdown BreakDownByNumber(const statement::TelDetails& calls)
{
    std::vector<PackedRow> rows;
    rows.reserve(static_cast<std::size_t>(calls.Count()));
    for (const statement::TelDetail& call : calls) {
        const std::uint64_t number = PackNumber(call.DestTelNum);
        if (number == kNotPacked)
            return TextByCharge(calls);
        // Made where it is kept, for the reason Tally::AppendEntry gives.
        PackedRow& packed = rows.emplace_back();
        packed.number = number;
        packed.seconds = ReadRowSeconds(call.Duration);
        packed.charge = call.Charge;
        packed.text = call.DestTelNum.data();
    }
    return ByCharge(rows);
}

} // namespace analysis
