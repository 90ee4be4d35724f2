#pragma once

#include "statement/DateTime.h"
#include "statement/TextArena.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace statement {

// The texts of a row are views of the texts its table keeps: they stay valid
// until the table is emptied.

/// One telephone call.
struct TelDetail {
    std::u16string_view TelNum;
    DateTime StartTime;
    std::u16string_view DestTelNum;
    std::u16string_view DestArea;
    std::u16string_view Duration; // as written in the file
    std::int16_t Charge = 0;
    std::u16string_view CallKind;

    template <typename Visit> void ForEachText(Visit visit)
    {
        visit(TelNum);
        visit(DestTelNum);
        visit(DestArea);
        visit(Duration);
        visit(CallKind);
    }
};

/// One dial-up connection.
struct DupDetail {
    std::u16string_view DupId;
    DateTime StartTime;
    std::u16string_view Duration; // as written in the file
    std::int16_t Charge = 0;

    template <typename Visit> void ForEachText(Visit visit)
    {
        visit(DupId);
        visit(Duration);
    }
};

/// An ordered table of detail rows, numbered from 1 in file order. A row
/// position is a 16-bit signed number, so a table holds at most 32767 rows.
/// The table keeps its rows' texts; it moves but does not copy.
template <typename Row> class DetailTable {
public:
    static constexpr int kMaxRows = 32767;

    DetailTable() = default;
    DetailTable(DetailTable&&) noexcept = default;
    DetailTable& operator=(DetailTable&&) noexcept = default;
    DetailTable(const DetailTable&) = delete;
    DetailTable& operator=(const DetailTable&) = delete;

    /// Empties the table and frees its texts.
    void Clear()
    {
        rows_.clear();
        texts_.Clear();
    }

    /// Room for rows rows, and for texts adding up to textUnits units.
    void Reserve(int rows, std::size_t textUnits = 0)
    {
        rows_.reserve(static_cast<std::size_t>(std::clamp(rows, 0, kMaxRows)));
        texts_.Reserve(textUnits);
    }

    /// Where a writer keeps a row's texts before it appends the row.
    TextArena& Texts() { return texts_; }

    /// Appends a row as row Count() + 1, keeping a copy of each of its texts
    /// that the table does not hold yet; false, and nothing appended, when the
    /// table is full.
    bool Append(Row row)
    {
        if (IsFull())
            return false;
        row.ForEachText([this](std::u16string_view& text) {
            if (!texts_.Holds(text))
                text = texts_.Add(text);
        });
        rows_.push_back(row);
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
    TextArena texts_;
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

/// Some of the ten summary values, each named by its member of
/// StatementSummary.
class SummaryValues {
public:
    using Value = std::u16string StatementSummary::*;

    void Add(Value value)
    {
        if (!Contains(value))
            values_.push_back(value);
    }
    bool Contains(Value value) const { return std::find(values_.begin(), values_.end(), value) != values_.end(); }
    void Clear() { values_.clear(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::vector<Value> values_;
};

/// Where a load met bytes that are no character in the file's encoding (in
/// UTF-16, also a lone surrogate and an odd last byte), each read as U+FFFD.
struct ReplacedBytes {
    int places = 0; // none when every byte was read as a character
    int firstLine = 0; // the line of the first place, from 1
    std::u16string firstLineText; // that line's text, cut around the place when long

    bool operator==(const ReplacedBytes&) const = default;
};

/// What the viewer holds of the statement it last read.
struct Statement {
    StatementSummary summary;
    /// The summary values the last load wrote. The summary is never cleared,
    /// so any other value still holds what an earlier file put there.
    SummaryValues summaryWritten;
    /// Where the last load showed a count or an amount digit-grouped and
    /// rounded to a whole number, the field as the file wrote it: the totals
    /// check must see a fraction that grouping rounds away. Empty for every
    /// other value, whose shown text is its field (FieldAsWritten).
    StatementSummary summaryFields;
    TelDetails telDetails;
    DupDetails dupDetails;
    /// How many statement records ("01", "02", "10", "20", "12", "22") the
    /// last load came upon, complete or not: none means the file was no
    /// statement, however empty a statement may be.
    int recordsFound = 0;

    /// The summary value as the last load's file wrote it (trimmed), or empty
    /// when that load did not write it.
    std::u16string_view FieldAsWritten(SummaryValues::Value value) const
    {
        if (!summaryWritten.Contains(value))
            return {};
        const std::u16string& field = summaryFields.*value;
        return field.empty() ? summary.*value : field;
    }

    /// The first row (from 1) of a table whose charge the file wrote with a
    /// fraction, which the row holds rounded, and that charge as written
    /// (its start, for one far longer than a charge); row 0 when none.
    struct RoundedCharge {
        int row = 0;
        std::u16string text;
    };
    RoundedCharge telRoundedCharge;
    RoundedCharge dupRoundedCharge;

    /// The bytes the last load could not read as text, shown as U+FFFD.
    ReplacedBytes replaced;
};

} // namespace statement
