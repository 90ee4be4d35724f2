#pragma once

#include "statement/Model.h"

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

/// The entries of one breakdown in their order. It holds the text of the
/// per-day keys itself; the others are the statement's.
class Breakdown {
public:
    Breakdown() = default;
    Breakdown(std::vector<BreakdownEntry> entries, std::shared_ptr<const std::u16string> keyTexts);

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const BreakdownEntry& operator[](std::size_t i) const { return entries_[i]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<BreakdownEntry> entries_;
    std::shared_ptr<const std::u16string> keyTexts_;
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
