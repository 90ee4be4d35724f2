#include "viewer/ListRows.h"

#include "forms/Forms.h"
#include "statement/Conversions.h"
#include "statement/Model.h"

#include <array>

namespace viewer {
namespace {

using statement::DupDetail;
using statement::TelDetail;

// How a cell shows a field of its row: the statement's own text, or one
// formatted into the cell's buffer.
template <typename Detail> struct FieldText {
    std::string_view field;
    std::u16string_view (*text)(const Detail& detail, std::u16string& formatted);
};

constexpr std::array<FieldText<TelDetail>, 7> kTelFields{{
    {"TelNum", [](const TelDetail& call, std::u16string&) { return call.TelNum; }},
    {"StartTime",
        [](const TelDetail& call, std::u16string& formatted) -> std::u16string_view {
            return formatted = statement::FormatDateTime(call.StartTime);
        }},
    {"DestTelNum", [](const TelDetail& call, std::u16string&) { return call.DestTelNum; }},
    {"DestArea", [](const TelDetail& call, std::u16string&) { return call.DestArea; }},
    {"Duration", [](const TelDetail& call, std::u16string&) { return call.Duration; }},
    {"Charge",
        [](const TelDetail& call, std::u16string& formatted) -> std::u16string_view {
            return formatted = statement::FormatGrouped(call.Charge);
        }},
    {"CallKind", [](const TelDetail& call, std::u16string&) { return call.CallKind; }},
}};

constexpr std::array<FieldText<DupDetail>, 4> kDupFields{{
    {"DupId", [](const DupDetail& connection, std::u16string&) { return connection.DupId; }},
    {"StartTime",
        [](const DupDetail& connection, std::u16string& formatted) -> std::u16string_view {
            return formatted = statement::FormatDateTime(connection.StartTime);
        }},
    {"Duration", [](const DupDetail& connection, std::u16string&) { return connection.Duration; }},
    {"Charge",
        [](const DupDetail& connection, std::u16string& formatted) -> std::u16string_view {
            return formatted = statement::FormatGrouped(connection.Charge);
        }},
}};

template <typename Detail, std::size_t N>
int FormatOf(const std::array<FieldText<Detail>, N>& fields, std::string_view field)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (fields[i].field == field)
            return static_cast<int>(i);
    }
    return -1;
}

template <typename Detail, std::size_t N>
void Fill(const std::array<FieldText<Detail>, N>& fields, const Detail& detail, std::span<const int> formats,
    std::span<std::u16string_view> cells, std::span<std::u16string> formatted)
{
    for (std::size_t column = 0; column < formats.size(); ++column) {
        const int format = formats[column];
        cells[column] = format < 0 ? std::u16string_view()
                                   : fields[static_cast<std::size_t>(format)].text(detail, formatted[column]);
    }
}

} // namespace

ListRows::ListRows(sortrules::DetailWindow window, const statement::Statement& statement)
    : window_(window)
    , statement_(statement)
{
    const bool tel = window == sortrules::DetailWindow::Tel;
    for (const forms::Column& column : forms::ListColumns(tel ? forms::frmTel : forms::frmDup, "ListView"))
        formats_.push_back(tel ? FormatOf(kTelFields, column.field) : FormatOf(kDupFields, column.field));
    cells_.resize(formats_.size());
    formatted_.resize(formats_.size());
}

int ListRows::RowCount() const
{
    return window_ == sortrules::DetailWindow::Tel ? statement_.telDetails.Count() : statement_.dupDetails.Count();
}

std::span<const std::u16string_view> ListRows::Cells(int index)
{
    if (window_ == sortrules::DetailWindow::Tel)
        Fill(kTelFields, statement_.telDetails.At(index + 1), formats_, cells_, formatted_);
    else
        Fill(kDupFields, statement_.dupDetails.At(index + 1), formats_, cells_, formatted_);
    return cells_;
}

} // namespace viewer
