#include "analysis/NumberGroups.h"

#include "analysis/Grouping.h"
#include "analysis/PackedNumber.h"
#include "analysis/RadixSort.h"
#include "analysis/ReadBack.h"

#include <algorithm>
#include <limits>

namespace analysis {

NumberGroups::NumberGroups(const statement::TelDetails& calls)
    : calls_(calls)
{
    rows_.reserve(static_cast<std::size_t>(calls.Count()));
}

void NumberGroups::Add(const statement::TelDetail& call, double seconds)
{
    if (!allPacked_)
        return;
    const std::uint64_t number = PackNumber(call.DestTelNum);
    if (number == kNotPacked) {
        allPacked_ = false;
        return;
    }
    // Made where it is kept, for the reason Tally::AppendEntry gives.
    PackedRow& packed = rows_.emplace_back();
    packed.number = number;
    packed.seconds = seconds;
    packed.charge = call.Charge;
    packed.text = call.DestTelNum.data();
}

Breakdown NumberGroups::ByCharge()
{
    return allPacked_ ? PackedByCharge() : TextByCharge();
}

Breakdown NumberGroups::PackedByCharge()
{
    StableRadixSort(rows_, [](const PackedRow& row) { return row.number; });

    // Rows of one number now lie together, the numbers in order.
    struct Group {
        std::uint64_t number = 0;
        const char16_t* text = nullptr;
        Tally tally;
    };
    std::vector<Group> groups;
    groups.reserve(rows_.size());
    std::int64_t highestCharge = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < rows_.size();) {
        Group& group = groups.emplace_back();
        group.number = rows_[i].number;
        group.text = rows_[i].text;
        for (; i < rows_.size() && rows_[i].number == group.number; ++i)
            group.tally.Add(rows_[i].seconds, rows_[i].charge);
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

Breakdown NumberGroups::TextByCharge() const
{
    TextGroups groups;
    for (const statement::TelDetail& call : calls_)
        groups[call.DestTelNum].Add(ReadRowSeconds(call.Duration), call.Charge);
    return groups.ByCharge();
}

} // namespace analysis
