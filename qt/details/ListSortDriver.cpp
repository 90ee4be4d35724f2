#include "qt/details/ListSortDriver.h"

#include "locale/CodePage.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/WindowProps.h"
#include "sortrules/SortRules.h"
#include "sortrules/SortValue.h"

#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <variant>
#include <vector>

namespace qt::details {
namespace {

using qt::winapi::LPARAM;
using qt::winapi::WPARAM;

constexpr const char* kSortKey = "SORT_KEY";
constexpr const char* kSortOrder = "SORT_ORDER";

// The values of the sort column's cells, by item data: what one sort reads
// when it starts, from the list view's properties and each row's comparison
// text. A sort compares each row with many others; each comparison then
// gives the answer the kind's comparator gives on the two texts. The list
// view hands it to every comparison as lParamSort, so it lives exactly as
// long as the sort. Each value is held as the alternative of sortrules::SortValue that
// its kind reads, or as nothing for a text that does not read as one:
// nothing orders before every value, as sortrules::CompareSortValues orders them.
template <typename Kind> class SortValues {
public:
    SortValues(qt::winapi::ListView* list, sortrules::SortKind kind)
        : descending_(qt::winapi::GetPropA(list, kSortOrder) != 0)
        , missing_(Read(kind, {}))
    {
        const int subItem = static_cast<int>(qt::winapi::GetPropA(list, kSortKey));
        const int rows = list->ItemCount();
        // Item data are indexed from the smallest; the list view hands them
        // out in order, so the index has no gaps.
        LPARAM first = 0, last = -1;
        for (int row = 0; row < rows; ++row) {
            const LPARAM itemData = list->ItemData(row);
            first = row == 0 ? itemData : std::min(first, itemData);
            last = row == 0 ? itemData : std::max(last, itemData);
        }
        first_ = first;
        values_.resize(rows == 0 ? 0 : static_cast<std::size_t>(last - first) + 1, missing_);
        for (int row = 0; row < rows; ++row)
            values_[Index(list->ItemData(row))] = Read(kind, GetSubItemText(list, row, subItem).text());
    }

    sortrules::Order Compare(LPARAM first, LPARAM second) const
    {
        // Durations are never NaN, so every pair of values is ordered.
        const auto order = ValueOf(first) <=> ValueOf(second);
        const sortrules::Order ascending = order < 0 ? sortrules::Order::Before
            : order > 0                              ? sortrules::Order::After
                                                     : sortrules::Order::Equal;
        return descending_ ? static_cast<sortrules::Order>(-static_cast<int>(ascending)) : ascending;
    }

private:
    using Held = std::optional<Kind>;

    static Held Read(sortrules::SortKind kind, std::u16string_view text)
    {
        sortrules::SortValue value = sortrules::ReadSortValue(kind, text);
        if (Kind* read = std::get_if<Kind>(&value))
            return std::move(*read);
        return std::nullopt;
    }

    std::size_t Index(LPARAM itemData) const { return static_cast<std::size_t>(itemData - first_); }

    const Held& ValueOf(LPARAM itemData) const
    {
        if (itemData < first_ || Index(itemData) >= values_.size()) [[unlikely]]
            return missing_;
        return values_[Index(itemData)];
    }

    bool descending_;
    Held missing_;
    LPARAM first_ = 0;
    std::vector<Held> values_;
};

// The comparison callback of one kind: lParamSort is the sort's values.
template <typename Kind> int CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return static_cast<int>(reinterpret_cast<const SortValues<Kind>*>(lParamSort)->Compare(lParam1, lParam2));
}

template <typename Kind> void SortBy(qt::winapi::ListView* list, sortrules::SortKind kind)
{
    const SortValues<Kind> values(list, kind);
    qt::winapi::SendMessageA(list, qt::winapi::LVM_SORTITEMS, reinterpret_cast<WPARAM>(&values),
        reinterpret_cast<LPARAM>(&CompareItems<Kind>));
}

} // namespace

void SortListView(QWidget* list, int key, int kind, int order)
{
    // The list view never sorts on its own, so there is no automatic sorting to switch off.
    auto* view = qobject_cast<qt::winapi::ListView*>(list);
    if (!view || qt::winapi::TypeName(list) != QLatin1String("ListView"))
        return;
    qt::winapi::SetPropA(list, kSortKey, key - 1);
    qt::winapi::SetPropA(list, kSortOrder, order);
    switch (kind) {
    case static_cast<int>(sortrules::SortKind::Text):
        SortBy<std::u16string>(view, sortrules::SortKind::Text);
        break;
    case static_cast<int>(sortrules::SortKind::Number):
        SortBy<statement::Currency>(view, sortrules::SortKind::Number);
        break;
    case static_cast<int>(sortrules::SortKind::DateTime):
        SortBy<statement::DateTime>(view, sortrules::SortKind::DateTime);
        break;
    case static_cast<int>(sortrules::SortKind::Duration):
        SortBy<double>(view, sortrules::SortKind::Duration);
        break;
    default:
        break; // a kind without a comparator leaves the rows as they are
    }
    qt::winapi::RemovePropA(list, kSortKey);
    qt::winapi::RemovePropA(list, kSortOrder);
}

SubItemText GetSubItemText(QWidget* window, int row, int subItem)
{
    constexpr int kBufferSize = 32;
    std::array<char, kBufferSize + 1> buffer{};
    qt::winapi::LVITEM item;
    item.mask = qt::winapi::LVIF_TEXT;
    item.iSubItem = subItem;
    item.pszText = buffer.data();
    item.cchTextMax = kBufferSize;
    const auto copied = qt::winapi::SendMessageA(window, qt::winapi::LVM_GETITEMTEXTA,
        static_cast<WPARAM>(static_cast<LPARAM>(row)), reinterpret_cast<LPARAM>(&item));
    SubItemText result;
    result.length_ = static_cast<int>(std::clamp<LPARAM>(copied, 0, kBufferSize));
    std::string_view bytes(buffer.data(), static_cast<std::size_t>(result.length_));
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        if (byte < 0x80) { // the code page's single bytes below 0x80 are ASCII
            result.units_[result.size_++] = byte;
            bytes.remove_prefix(1);
            continue;
        }
        const auto [unit, used] = locale::cp932::DecodeOne(bytes);
        result.units_[result.size_++] = unit;
        bytes.remove_prefix(used);
    }
    return result;
}

} // namespace qt::details
