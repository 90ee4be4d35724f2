#pragma once

#include "analysis/Breakdown.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace analysis {

/// An entry while rows are added to it; the time is summed unrounded, and is
/// NaN once a row's time does not read (ReadRowSeconds).
struct Tally {
    int count = 0;
    double seconds = 0;
    std::int64_t charge = 0;

    void Add(double rowSeconds, std::int16_t rowCharge)
    {
        ++count;
        seconds += rowSeconds;
        charge += rowCharge;
    }

    BreakdownEntry Entry(std::u16string_view key) const;

    /// Appends the entry to entries, made where it is kept: a copy of one
    /// made apart would be a wide load of fields just stored one by one,
    /// which stalls.
    BreakdownEntry& AppendEntry(std::vector<BreakdownEntry>& entries, std::u16string_view key) const;

private:
    void Fill(BreakdownEntry& entry, std::u16string_view key) const;
};

/// Rows grouped by a text, in an open-addressing table of views into the rows.
/// A key of up to four units is held in its slot whole, so that finding its
/// group is one comparison; a longer one is found by its hash and compared
/// with its group's text.
class TextGroups {
public:
    TextGroups();

    Tally& operator[](std::u16string_view key);

    /// By charge, highest first; equal charges by key in ordinal order.
    Breakdown ByCharge() const;

private:
    struct Slot {
        std::uint64_t word = 0; // the key's units, or the hash of a longer key
        std::uint32_t size = 0;
        std::uint32_t group = 0; // index + 1; 0 for an empty slot
    };
    struct Group {
        std::u16string_view key;
        std::uint64_t word;
        Tally tally;
    };

    void Grow();

    std::vector<Slot> slots_;
    std::vector<Group> groups_;
};

/// Rows grouped by the day they started.
class DayGroups {
public:
    Tally& operator[](std::int64_t dayNumber)
    {
        // Rows mostly come in date order, so the day of the row before is tried first.
        if (last_ < groups_.size() && groups_[last_].first == dayNumber)
            return groups_[last_].second;
        return Find(dayNumber);
    }

    /// By date; the breakdown holds the keys' texts.
    Breakdown ByDate();

private:
    Tally& Find(std::int64_t dayNumber);

    std::vector<std::pair<std::int64_t, Tally>> groups_;
    std::unordered_map<std::int64_t, std::size_t> index_;
    std::size_t last_ = 0;
};

} // namespace analysis
