#pragma once

#include "statement/Model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace analysis {

/// The rows that share a key: how many, their time and their charge.
struct BreakdownEntry {
    /// A per-day entry's date ("yyyy/mm/dd"), or the rows' shared text.
    std::u16string key;
    int count = 0;
    /// nullopt when a row's time is not minutes and seconds.
    std::optional<std::int64_t> seconds;
    std::int64_t charge = 0;
    /// For a per-day entry: the day, counted from the platform's day zero.
    std::int64_t dayNumber = 0;
};

/// The entries of one breakdown in their order.
using Breakdown = std::vector<BreakdownEntry>;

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

/// A row's time in seconds when it is "minutes:ss", as statements write it.
std::optional<std::int64_t> RowSeconds(std::u16string_view duration);

/// True when a ranks before b among names of equal charge: by their code page
/// 932 bytes, the JIS order a Japanese reader expects, then by their UTF-16
/// units for names the code page cannot tell apart.
bool NameBefore(std::u16string_view a, std::u16string_view b);

/// The calls per day of their start (by date), per destination area, per call
/// kind and per number called (each by charge, highest first, equal charges
/// by NameBefore).
CallBreakdowns BreakDownCalls(const statement::TelDetails& calls);

/// The connections per day of their start, by date.
ConnectionBreakdowns BreakDownConnections(const statement::DupDetails& connections);

} // namespace analysis
