#include "qt/details/ListSortDriver.h"

#include "locale/CodePage.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/WindowProps.h"
#include "sortrules/SortRules.h"
#include "viewer/SortRows.h"
#include "viewer/SortValues.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace qt::details {
namespace {

using qt::winapi::LPARAM;
using qt::winapi::WPARAM;

constexpr const char* kSortKey = "SORT_KEY";
constexpr const char* kSortOrder = "SORT_ORDER";

// The comparison callback of one kind: lParamSort is the list's handle, by
// which it finds the values the sort read when it started.
template <sortrules::SortKind Kind> int CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const viewer::SortValues* values = viewer::SortValues::Of(static_cast<std::uintptr_t>(lParamSort));
    return values ? values->Compare<Kind>(lParam1, lParam2) : 0;
}

qt::winapi::PFNLVCOMPARE CallbackOf(int kind)
{
    switch (kind) {
    case static_cast<int>(sortrules::SortKind::Text):
        return CompareItems<sortrules::SortKind::Text>;
    case static_cast<int>(sortrules::SortKind::Number):
        return CompareItems<sortrules::SortKind::Number>;
    case static_cast<int>(sortrules::SortKind::DateTime):
        return CompareItems<sortrules::SortKind::DateTime>;
    case static_cast<int>(sortrules::SortKind::Duration):
        return CompareItems<sortrules::SortKind::Duration>;
    case static_cast<int>(sortrules::SortKind::HoursMinutesSeconds):
        return CompareItems<sortrules::SortKind::HoursMinutesSeconds>;
    default:
        return nullptr;
    }
}

// The list view's rows as a sort reads and moves them.
class SortedList final : public viewer::SortableList {
public:
    SortedList(qt::winapi::ListView* list, int subItem, qt::winapi::PFNLVCOMPARE callback)
        : list_(list)
        , subItem_(subItem)
        , callback_(callback)
    {
    }
    std::uintptr_t Handle() const override { return qt::winapi::HandleOf(list_); }
    int ItemCount() const override { return list_->ItemCount(); }
    std::intptr_t ItemData(int row) const override { return list_->ItemData(row); }
    void SetItemData(int row, std::intptr_t itemData) override
    {
        qt::winapi::LVITEM item;
        item.mask = qt::winapi::LVIF_PARAM;
        item.iItem = row;
        item.lParam = itemData;
        qt::winapi::SendMessageA(list_, qt::winapi::LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    RowRead ReadRow(int row) override
    {
        text_ = GetSubItemText(list_, row, subItem_);
        return {ItemData(row), text_.text()};
    }
    void SortItems() override
    {
        qt::winapi::SendMessageA(list_, qt::winapi::LVM_SORTITEMS, Handle(), reinterpret_cast<LPARAM>(callback_));
    }

private:
    qt::winapi::ListView* list_;
    int subItem_;
    qt::winapi::PFNLVCOMPARE callback_;
    SubItemText text_;
};

} // namespace

void SortListView(QWidget* list, int key, int kind, int order)
{
    // The list view never sorts on its own, so there is no automatic sorting to switch off.
    auto* view = qobject_cast<qt::winapi::ListView*>(list);
    if (!view || qt::winapi::TypeName(list) != QLatin1String("ListView"))
        return;
    qt::winapi::SetPropA(list, kSortKey, key - 1);
    qt::winapi::SetPropA(list, kSortOrder, order);
    if (const qt::winapi::PFNLVCOMPARE callback = CallbackOf(kind)) {
        const int subItem = static_cast<int>(qt::winapi::GetPropA(list, kSortKey));
        const auto direction = qt::winapi::GetPropA(list, kSortOrder) != 0 ? sortrules::SortDirection::Descending
                                                                           : sortrules::SortDirection::Ascending;
        SortedList rows(view, subItem, callback);
        viewer::SortRows(rows, static_cast<sortrules::SortKind>(kind), direction);
    }
    // A kind without a comparator leaves the rows as they are.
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
