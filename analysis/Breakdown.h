#pragma once

#include "statement/Model.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

/// The rows that share a key: how many, their time and their charge.
struct BreakdownEntry {
    /// A per-day entry's date ("yyyy/mm/dd"), or the rows' shared text, viewed
    /// where the statement holds it: valid until the statement's next load.
    std::u16string_view key;
    int count = 0;
    /// nullopt when a row's time does not read.
    std::optional<std::int64_t> seconds;
    std::int64_t charge = 0;
    /// For a per-day entry: the day, counted from the platform's day zero.
    std::int64_t dayNumber = 0;
};

/// The calls to one number, as the breakdown per number keeps them: less than
/// a third of an entry's size, for up to 32767 numbers. The sums fit: each
/// row has at most 59999 seconds and 32768 yen either way.
struct NumberGroup {
    /// The row, counted from 0, whose number is the group's key.
    std::uint32_t firstRow = 0;
    std::uint32_t count = 0;
    std::uint32_t seconds = 0;
    std::int32_t charge = 0;
};

/// The entries of one breakdown in their order. It holds the text of the
/// per-day keys itself; the others are the statement's. The breakdown per
/// number keeps its groups of rows and makes each entry as it is asked for,
/// reading the key from the group's first row: it too is valid until the
/// statement's next load.
class Breakdown {
public:
    Breakdown() = default;
    Breakdown(std::vector<BreakdownEntry> entries, std::shared_ptr<const std::u16string> keyTexts);
    /// Entries for groups of calls, each keyed by the number its first row called.
    Breakdown(std::vector<NumberGroup> groups, const statement::TelDetails& calls);

    bool empty() const { return size() == 0; }
    std::size_t size() const { return groups_.empty() ? entries_.size() : groups_.size(); }
    BreakdownEntry operator[](std::size_t i) const;

    /// Goes through the entries, each made as it is reached.
    class Iterator {
    public:
        using value_type = BreakdownEntry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Breakdown& breakdown, std::size_t i)
            : breakdown_(&breakdown)
            , i_(i)
        {
        }
        BreakdownEntry operator*() const { return (*breakdown_)[i_]; }
        Iterator& operator++()
        {
            ++i_;
            return *this;
        }
        void operator++(int) { ++i_; }
        bool operator==(const Iterator&) const = default;

    private:
        const Breakdown* breakdown_ = nullptr;
        std::size_t i_ = 0;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    std::vector<BreakdownEntry> entries_;
    std::shared_ptr<const std::u16string> keyTexts_;
    std::vector<NumberGroup> groups_;
    const statement::TelDetail* calls_ = nullptr;
};

struct CallBreakdowns {
    /// Every call, under an empty key.
    BreakdownEntry all;
    Breakdown byDay;
    Breakdown byArea;
    Breakdown byKind;
    Breakdown byNumber;
};

struct ConnectionBreakdowns {
    /// Every connection, under an empty key.
    BreakdownEntry all;
    Breakdown byDay;
};

/// A per-day entry's key: the day's date as "yyyy/mm/dd".
std::u16string DayKey(std::int64_t dayNumber);

/// The calls per day of their start (by date), per destination area, per call
/// kind and per number called (each by charge, highest first, equal charges
/// by key in ordinal order). A row's time is read as the duration columns
/// sort it (ReadRowSeconds).
CallBreakdowns BreakDownCalls(const statement::TelDetails& calls);

/// The connections per day of their start, by date.
ConnectionBreakdowns BreakDownConnections(const statement::DupDetails& connections);

} // namespace analysis
