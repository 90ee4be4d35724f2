#include "qt/details/ListSortDriver.h"

#include "locale/CodePage.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/WindowProps.h"
#include "sortrules/SortRules.h"
#include "sortrules/SortValue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace details {
namespace {

using platform::LPARAM;
using platform::WPARAM;

constexpr const char* kSortKey = "SORT_KEY";
constexpr const char* kSortOrder = "SORT_ORDER";

SortDirection DirectionOf(QWidget* window)
{
    return platform::GetPropA(window, kSortOrder) != 0 ? SortDirection::Descending : SortDirection::Ascending;
}

// The sort that SortListView is running. A sort compares each row with many
// others, so it reads the window's properties and every row's comparison text
// and value once, when it starts: each comparison then gives the answer the
// comparator gives on the two texts. Rows keep their places until the sort
// ends, so a row index names one row throughout.
class RunningSort {
public:
    RunningSort(platform::ListView* list, SortKind kind)
        : list_(list)
        , kind_(kind)
        , direction_(DirectionOf(list))
        , missing_(ReadSortValue(kind, {}))
    {
        const int subItem = static_cast<int>(platform::GetPropA(list, kSortKey));
        const int rows = list->ItemCount();
        values_.reserve(static_cast<std::size_t>(std::max(0, rows)));
        for (int row = 0; row < rows; ++row)
            values_.push_back(ReadSortValue(kind, GetSubItemText(list, row, subItem).text()));
        current_ = this;
    }
    ~RunningSort() { current_ = nullptr; }
    RunningSort(const RunningSort&) = delete;
    RunningSort& operator=(const RunningSort&) = delete;

    static RunningSort* Of(QWidget* window, SortKind kind)
    {
        return current_ && current_->list_ == window && current_->kind_ == kind ? current_ : nullptr;
    }

    Order Compare(LPARAM first, LPARAM second) const
    {
        return CompareSortValues(Value(first), Value(second), direction_);
    }

private:
    const SortValue& Value(LPARAM itemData) const
    {
        const int row = FindItemByParam(list_, itemData);
        if (row < 0 || static_cast<std::size_t>(row) >= values_.size())
            return missing_; // no such row: its text is empty
        return values_[static_cast<std::size_t>(row)];
    }

    static inline RunningSort* current_ = nullptr;
    platform::ListView* list_;
    SortKind kind_;
    SortDirection direction_;
    std::vector<SortValue> values_;
    SortValue missing_;
};

int CompareItems(SortKind kind, LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    QWidget* window = platform::WindowFromHandle(lParamSort);
    if (RunningSort* sort = RunningSort::Of(window, kind))
        return static_cast<int>(sort->Compare(lParam1, lParam2));
    const int subItem = static_cast<int>(platform::GetPropA(window, kSortKey));
    const SubItemText first = GetListItemText(window, lParam1, subItem);
    const SubItemText second = GetListItemText(window, lParam2, subItem);
    return static_cast<int>(
        CompareSortValues(ReadSortValue(kind, first.text()), ReadSortValue(kind, second.text()), DirectionOf(window)));
}

} // namespace

// While it sorts, the callbacks answer from one RunningSort: the list view
// keeps its rows in place until every comparison is made.
void SortListView(QWidget* list, int key, int kind, int order)
{
    // The list view never sorts on its own, so there is no automatic sorting to switch off.
    if (platform::TypeName(list) != QLatin1String("ListView"))
        return;
    platform::SetPropA(list, kSortKey, key - 1);
    platform::SetPropA(list, kSortOrder, order);
    platform::PFNLVCOMPARE callback = nullptr;
    switch (kind) {
    case static_cast<int>(SortKind::Text):
        callback = CompareTextItems;
        break;
    case static_cast<int>(SortKind::Number):
        callback = CompareNumberItems;
        break;
    case static_cast<int>(SortKind::DateTime):
        callback = CompareDateItems;
        break;
    case static_cast<int>(SortKind::Duration):
        callback = CompareDurationItems;
        break;
    default:
        break;
    }
    if (callback) {
        std::optional<RunningSort> running;
        if (auto* view = qobject_cast<platform::ListView*>(list))
            running.emplace(view, static_cast<SortKind>(kind));
        platform::SendMessageA(
            list, platform::LVM_SORTITEMS, platform::HandleOf(list), reinterpret_cast<LPARAM>(callback));
    }
    platform::RemovePropA(list, kSortKey);
    platform::RemovePropA(list, kSortOrder);
}

int CompareTextItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems(SortKind::Text, lParam1, lParam2, lParamSort);
}

int CompareNumberItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems(SortKind::Number, lParam1, lParam2, lParamSort);
}

int CompareDateItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems(SortKind::DateTime, lParam1, lParam2, lParamSort);
}

int CompareDurationItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems(SortKind::Duration, lParam1, lParam2, lParamSort);
}

SubItemText GetListItemText(QWidget* window, LPARAM itemData, int subItem)
{
    const int row = FindItemByParam(window, itemData);
    return GetSubItemText(window, row, subItem);
}

int FindItemByParam(QWidget* window, LPARAM itemData)
{
    platform::LVFINDINFO find;
    find.flags = platform::LVFI_PARAM;
    find.lParam = itemData;
    return static_cast<int>(platform::SendMessageA(
        window, platform::LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

SubItemText GetSubItemText(QWidget* window, int row, int subItem)
{
    constexpr int kBufferSize = 32;
    std::array<char, kBufferSize + 1> buffer{};
    platform::LVITEM item;
    item.mask = platform::LVIF_TEXT;
    item.iSubItem = subItem;
    item.pszText = buffer.data();
    item.cchTextMax = kBufferSize;
    const auto copied = platform::SendMessageA(window, platform::LVM_GETITEMTEXTA,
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
        const auto [unit, used] = platform::cp932::DecodeOne(bytes);
        result.units_[result.size_++] = unit;
        bytes.remove_prefix(used);
    }
    return result;
}

} // namespace details
