/*
 * Gives a detail window's table as rows of cell texts, laid out by the columns of its form. The
 * constructor matches each form column to a field by name, once, and the cell calls then follow
 * the stored matches without looking names up again. Texts the statement already holds are viewed
 * in place, while dates and charges are formatted into one buffer per column. The views therefore
 * depend on the statement staying alive, and formatted ones last only until their column is next
 * formatted.
 */
#include "viewer/ListRows.h"

#include "forms/Forms.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

#include <algorithm>
#include <iterator>

namespace viewer {

// How a column's cells show the field it names: the statement's own text, or
// one formatted into the cell's buffer.
template <typename Detail> struct detail::FieldText {
    // An entry sets either text or format; with both null the cell is empty.
    std::string_view field;
    std::u16string_view Detail::*text = nullptr;
    std::u16string_view (*format)(const Detail& detail, std::u16string& formatted) = nullptr;
};

namespace {

using detail::FieldText;

using statement::DupDetail;
using statement::TelDetail;

template <typename Detail> std::u16string_view StartTimeText(const Detail& detail, std::u16string& formatted)
{
    statement::FormatDateTimeInto(detail.StartTime, formatted);
    return formatted;
}

// The assignment yields formatted itself, so the returned view points at the caller's buffer and
// not at a temporary that is about to go.
template <typename Detail> std::u16string_view ChargeText(const Detail& detail, std::u16string& formatted)
{
    return formatted = statement::FormatGrouped(detail.Charge);
}

// Entries are found by name, so their order here doesn't affect the column order, but a name must
// equal the form's field exactly.
constexpr FieldText<TelDetail> kTelFields[] = {
    {"TelNum", &TelDetail::TelNum},
    {"StartTime", nullptr, StartTimeText<TelDetail>},
    {"DestTelNum", &TelDetail::DestTelNum},
    {"DestArea", &TelDetail::DestArea},
    {"Duration", &TelDetail::Duration},
    {"Charge", nullptr, ChargeText<TelDetail>},
    {"CallKind", &TelDetail::CallKind},
};

constexpr FieldText<DupDetail> kDupFields[] = {
    {"DupId", &DupDetail::DupId},
    {"StartTime", nullptr, StartTimeText<DupDetail>},
    {"Duration", &DupDetail::Duration},
    {"Charge", nullptr, ChargeText<DupDetail>},
};

// The columns' ways of showing their fields, in column order; a field the
// table does not know shows nothing.
template <typename Detail, std::size_t N>
std::vector<FieldText<Detail>> ColumnTexts(const FieldText<Detail> (&fields)[N], const forms::Form& form)
{
    std::vector<FieldText<Detail>> texts;
    for (const forms::Column& column : forms::ListColumns(form, "ListView")) {
        const auto found = std::find_if(std::begin(fields), std::end(fields),
            [&](const FieldText<Detail>& text) { return text.field == column.field; });
        // Keeping an entry for an unmatched column holds the later columns at their own index.
        texts.push_back(found == std::end(fields) ? FieldText<Detail>{column.field} : *found);
    }
    return texts;
}

template <typename Detail>
std::u16string_view CellOf(const Detail& detail, const FieldText<Detail>& text, std::u16string& formatted)
{
    return text.text ? detail.*text.text : text.format ? text.format(detail, formatted) : std::u16string_view();
}

// Cells and formatted need at least as many elements as texts, since nothing here checks their
// sizes.
template <typename Detail>
void Fill(const Detail& detail, std::span<const FieldText<Detail>> texts, std::span<std::u16string_view> cells,
    std::span<std::u16string> formatted)
{
    for (std::size_t column = 0; column < texts.size(); ++column)
        cells[column] = CellOf(detail, texts[column], formatted[column]);
}

} // namespace

// The row count is taken once, here, so a table that changes afterwards needs a new ListRows, as
// DetailList::SynchroData makes.
ListRows::ListRows(sortrules::DetailWindow window, const statement::Statement& statement)
    : window_(window)
    , statement_(statement)
    , rowCount_(window == sortrules::DetailWindow::Tel ? statement.telDetails.Count() : statement.dupDetails.Count())
{
    if (window == sortrules::DetailWindow::Tel)
        telTexts_ = ColumnTexts(kTelFields, forms::frmTel);
    else
        dupTexts_ = ColumnTexts(kDupFields, forms::frmDup);
    const std::size_t columns = window == sortrules::DetailWindow::Tel ? telTexts_.size() : dupTexts_.size();
    // Each column has its own buffer, so formatting the charge leaves the start time of the same
    // row intact.
    cells_.resize(columns);
    formatted_.resize(columns);
}

ListRows::~ListRows() = default;

// The span covers storage shared by all calls, so the next call replaces the cells of the row
// returned before.
std::span<const std::u16string_view> ListRows::Cells(int index)
{
    // Rows count from 0 here but from 1 in the table, so index 0 reads At(1).
    if (window_ == sortrules::DetailWindow::Tel)
        Fill<TelDetail>(statement_.telDetails.At(index + 1), telTexts_, cells_, formatted_);
    else
        Fill<DupDetail>(statement_.dupDetails.At(index + 1), dupTexts_, cells_, formatted_);
    return cells_;
}

// Formats just the one cell, in the same column buffer that Cells uses, so it can overwrite a text
// returned earlier for that column. A column outside the form's range throws std::out_of_range
// from at().
std::u16string_view ListRows::Cell(int index, int column)
{
    const auto at = static_cast<std::size_t>(column);
    if (window_ == sortrules::DetailWindow::Tel)
        return CellOf<TelDetail>(statement_.telDetails.At(index + 1), telTexts_.at(at), formatted_.at(at));
    return CellOf<DupDetail>(statement_.dupDetails.At(index + 1), dupTexts_.at(at), formatted_.at(at));
}

} // namespace viewer
