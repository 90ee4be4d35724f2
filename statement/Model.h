#pragma once

#include "statement/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace statement {

/// One telephone call.
struct TelDetail {
    std::u16string TelNum;
    DateTime StartTime;
    std::u16string DestTelNum;
    std::u16string DestArea;
    std::u16string Duration; // as written in the file
    std::int16_t Charge = 0;
    std::u16string CallKind;
};

/// One dial-up connection.
struct DupDetail {
    std::u16string DupId;
    DateTime StartTime;
    std::u16string Duration; // as written in the file
    std::int16_t Charge = 0;
};

/// An ordered table of detail rows, numbered from 1 in file order. A row
/// position is a 16-bit signed number, so a table holds at most 32767 rows.
template <typename Row> class DetailTable {
public:
    static constexpr int kMaxRows = 32767;

    void Clear() { rows_.clear(); }
    void Reserve(int rows) { rows_.reserve(static_cast<std::size_t>(std::min(rows, kMaxRows))); }

    /// Appends a row as row Count() + 1; false, and nothing appended, when the
    /// table is full.
    bool Append(Row row)
    {
        if (IsFull())
            return false;
        rows_.push_back(std::move(row));
        return true;
    }

    bool IsFull() const { return Count() >= kMaxRows; }
    int Count() const { return static_cast<int>(rows_.size()); }
    bool HasRows() const { return !rows_.empty(); }

    /// Row i, 1 <= i <= Count().
    const Row& At(int i) const { return rows_.at(static_cast<std::size_t>(i - 1)); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};

using TelDetails = DetailTable<TelDetail>;
using DupDetails = DetailTable<DupDetail>;

/// The ten summary values, named after the text boxes that show them. A load
/// only ever overwrites them; a value the file does not set keeps its text.
struct StatementSummary {
    std::u16string txtTelNum;
    std::u16string txtDateStart;
    std::u16string txtDateEnd;
    std::u16string txtTotal;
    std::u16string txtCountTel;
    std::u16string txtTimeTel;
    std::u16string txtSubtotalTel;
    std::u16string txtCountDup;
    std::u16string txtTimeDup;
    std::u16string txtSubtotalDup;
};

/// What the viewer holds of the statement it last read.
struct Statement {
    StatementSummary summary;
    TelDetails telDetails;
    DupDetails dupDetails;
};

} // namespace statement
