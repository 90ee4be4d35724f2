#pragma once

#include "analysis/Breakdown.h"
#include "statement/Model.h"

#include <cstdint>
#include <vector>

namespace analysis {

/// Calls grouped by the number called, as their table is read row by row.
///
/// Nearly every number is called once, so rather than being looked up, the
/// rows are sorted by their number packed into an integer (PackNumber) at
/// the end. A table with a number that does not pack is grouped by text
/// instead.
class NumberGroups {
public:
    /// Groups the rows of calls, which must outlive it.
    explicit NumberGroups(const statement::TelDetails& calls);

    /// Adds a call of the table, whose time is seconds (NaN when it does not
    /// read).
    void Add(const statement::TelDetail& call, double seconds);

    /// By charge, highest first; equal charges by number in ordinal order.
    /// Once every row has been added, and only once.
    Breakdown ByCharge();

private:
    struct PackedRow {
        std::uint64_t number = 0;
        // The number's text where the table keeps it; its length is in number.
        const char16_t* text = nullptr;
        double seconds = 0;
        std::int16_t charge = 0;
    };

    Breakdown PackedByCharge();
    Breakdown TextByCharge() const;

    const statement::TelDetails& calls_;
    std::vector<PackedRow> rows_;
    bool allPacked_ = true;
};

} // namespace analysis
