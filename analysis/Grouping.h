#pragma once

#include "analysis/Breakdown.h"

#include <cstdint>
#include <cstring>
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

namespace details {

constexpr std::size_t kFirstSlots = 64;
constexpr std::uint64_t kKeyMultiplier = 0x9e3779b97f4a7c15u;
constexpr std::size_t kMaxUnitsInWord = 4;

// A key of two to four units as one word, which with the key's size tells it
// from every other such key: the first two units and the last two, which
// overlap in a shorter key.
inline std::uint64_t ShortKeyWord(std::u16string_view key)
{
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, key.data(), sizeof first);
    std::memcpy(&last, key.data() + key.size() - 2, sizeof last);
    return first | std::uint64_t{last} << 32;
}

inline std::size_t SlotOf(std::uint64_t word, std::size_t size, std::size_t mask)
{
    const std::uint64_t mixed = (word ^ size) * kKeyMultiplier;
    return (mixed ^ (mixed >> 32)) & mask;
}

} // namespace details

/// Rows grouped by a text, in an open-addressing table of views into the rows.
/// A key of up to four units is held in its slot whole, so that finding its
/// group is one comparison; a longer one is found by its hash and compared
/// with its group's text.
class TextGroups {
public:
    TextGroups();

    Tally& operator[](std::u16string_view key)
    {
        // A short key whose group is in its first slot, as nearly every row's
        // is, is found here without a call.
        if (key.size() - 2 <= details::kMaxUnitsInWord - 2) {
            const std::uint64_t word = details::ShortKeyWord(key);
            const Slot& slot = slots_[details::SlotOf(word, key.size(), slots_.size() - 1)];
            if (slot.group != 0 && slot.word == word && slot.size == key.size())
                return groups_[slot.group - 1].tally;
        }
        return Find(key);
    }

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

    Tally& Find(std::u16string_view key);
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
