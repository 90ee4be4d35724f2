#include "win32/details/ListSortDriver.h"

#include "locale/CodePage.h"
#include "sortrules/SortRules.h"
#include "sortrules/SortValue.h"
#include "viewer/SortRows.h"
#include "viewer/SortValues.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace win32::details {
namespace {

constexpr const char* kSortKey = "SORT_KEY";
constexpr const char* kSortOrder = "SORT_ORDER";
constexpr int kTextBufferSize = 32; // 31 bytes and the NUL
constexpr UINT kCodePage932 = 932;

int PropertyValue(HWND window, const char* name)
{
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(window, name)));
}

sortrules::SortDirection DirectionOf(HWND window)
{
    return PropertyValue(window, kSortOrder) != 0 ? sortrules::SortDirection::Descending
                                                  : sortrules::SortDirection::Ascending;
}

LPARAM ItemDataOf(HWND list, int row)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    return SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) ? item.lParam : -1;
}

template <sortrules::SortKind kind> int CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    // Under Wine every GetPropA is a round trip to the server and
    // LVM_FINDITEMA walks the rows, so a sort reads its cells once, when it
    // starts; a callback called outside a sort reads them through the list.
    if (const viewer::SortValues* values = viewer::SortValues::Of(static_cast<std::uintptr_t>(lParamSort)))
        return values->Compare<kind>(lParam1, lParam2);
    HWND window = reinterpret_cast<HWND>(lParamSort);
    const int subItem = PropertyValue(window, kSortKey);
    const SubItemText first = GetListItemText(window, lParam1, subItem);
    const SubItemText second = GetListItemText(window, lParam2, subItem);
    return static_cast<int>(sortrules::CompareSortValues(sortrules::ReadSortValue(kind, first.text()),
        sortrules::ReadSortValue(kind, second.text()), DirectionOf(window)));
}

bool IsListView(HWND window)
{
    char name[64] = {};
    return GetClassNameA(window, name, sizeof name) > 0 && std::string_view(name) == WC_LISTVIEWA;
}

// How many of the code page 932 bytes form whole characters: Wine's ANSI copy
// of a cell can end in the lead byte of a character cut in two, which is left
// out, as EncodeInto leaves it out on every other code page.
std::size_t WholeCharacters(std::string_view bytes)
{
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t width = locale::cp932::IsLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
        if (end + width > bytes.size())
            break;
        end += width;
    }
    return end;
}

// A request for the text of a subitem, at most kTextBufferSize units into
// buffer; LVITEMA and LVITEMW differ only in the buffer's unit.
template <typename Item, typename Unit> Item TextItem(int subItem, Unit* buffer)
{
    Item item{};
    item.mask = LVIF_TEXT;
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = kTextBufferSize;
    return item;
}

template <typename Item> LRESULT SendItem(HWND window, UINT ansiMessage, UINT wideMessage, WPARAM wParam, Item& item)
{
    if constexpr (std::is_same_v<Item, LVITEMA>)
        return SendMessageA(window, ansiMessage, wParam, reinterpret_cast<LPARAM>(&item));
    else
        return SendMessageW(window, wideMessage, wParam, reinterpret_cast<LPARAM>(&item));
}

// The text a request for a sub-item's text gets back, at most
// kTextBufferSize - 1 units. LVM_GETITEMTEXT copies it into the request's
// buffer and says how much it copied; LVM_GETITEM, asked for the row's item
// data too, may instead point the request at the list's own copy.
template <typename Item> auto RequestText(HWND window, int row, Item& item, LPARAM* itemData)
{
    using Unit = std::remove_pointer_t<decltype(item.pszText)>;
    using Text = std::basic_string<Unit>;
    std::size_t most = kTextBufferSize - 1;
    if (itemData) {
        item.mask |= LVIF_PARAM;
        item.iItem = row;
        const bool found = SendItem(window, LVM_GETITEMA, LVM_GETITEMW, 0, item) != 0;
        *itemData = found ? item.lParam : -1;
        if (!found)
            return Text();
    } else {
        const LRESULT copied
            = SendItem(window, LVM_GETITEMTEXTA, LVM_GETITEMTEXTW, static_cast<WPARAM>(static_cast<LPARAM>(row)), item);
        most = static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, kTextBufferSize - 1));
    }
    const Unit* const text = item.pszText;
    if (!text || reinterpret_cast<INT_PTR>(text) == -1) // no text, or LPSTR_TEXTCALLBACK
        return Text();
    return Text(text, std::find(text, text + most, Unit{0}));
}

// The list view's rows as a sort reads and moves them.
class SortedList final : public viewer::SortableList {
public:
    SortedList(HWND list, int subItem, PFNLVCOMPARE callback)
        : list_(list)
        , subItem_(subItem)
        , callback_(callback)
    {
    }
    std::uintptr_t Handle() const override { return reinterpret_cast<std::uintptr_t>(list_); }
    int ItemCount() const override { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }
    std::intptr_t ItemData(int row) const override { return static_cast<std::intptr_t>(ItemDataOf(list_, row)); }
    void SetItemData(int row, std::intptr_t itemData) override
    {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        item.lParam = static_cast<LPARAM>(itemData);
        SendMessageW(list_, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    RowRead ReadRow(int row) override
    {
        // One request for both: under Wine each costs a round of messages.
        LPARAM itemData = 0;
        text_ = ReadSubItem(list_, row, subItem_, &itemData);
        return {static_cast<std::intptr_t>(itemData), text_.text()};
    }
    void SortItems() override
    {
        SendMessageA(list_, LVM_SORTITEMS, reinterpret_cast<WPARAM>(list_), reinterpret_cast<LPARAM>(callback_));
    }

private:
    HWND list_;
    int subItem_;
    PFNLVCOMPARE callback_;
    SubItemText text_;
};

} // namespace

void SortListView(HWND list, int key, int kind, int order)
{
    // The control's own sorting would reorder rows as they are added.
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
        SetWindowLongPtrW(list, GWL_STYLE, style & ~static_cast<LONG_PTR>(LVS_SORTASCENDING | LVS_SORTDESCENDING));
    if (!IsListView(list))
        return;
    SetPropA(list, kSortKey, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(key - 1)));
    SetPropA(list, kSortOrder, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(order)));
    PFNLVCOMPARE callback = nullptr;
    switch (kind) {
    case static_cast<int>(sortrules::SortKind::Text):
        callback = CompareTextItems;
        break;
    case static_cast<int>(sortrules::SortKind::Number):
        callback = CompareNumberItems;
        break;
    case static_cast<int>(sortrules::SortKind::DateTime):
        callback = CompareDateItems;
        break;
    case static_cast<int>(sortrules::SortKind::Duration):
        callback = CompareDurationItems;
        break;
    case static_cast<int>(sortrules::SortKind::HoursMinutesSeconds):
        callback = CompareHoursMinutesSecondsItems;
        break;
    default:
        break;
    }
    if (callback) {
        SortedList rows(list, PropertyValue(list, kSortKey), callback);
        viewer::SortRows(rows, static_cast<sortrules::SortKind>(kind), DirectionOf(list));
    }
    RemovePropA(list, kSortKey);
    RemovePropA(list, kSortOrder);
}

int CALLBACK CompareTextItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems<sortrules::SortKind::Text>(lParam1, lParam2, lParamSort);
}

int CALLBACK CompareNumberItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems<sortrules::SortKind::Number>(lParam1, lParam2, lParamSort);
}

int CALLBACK CompareDateItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems<sortrules::SortKind::DateTime>(lParam1, lParam2, lParamSort);
}

int CALLBACK CompareDurationItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems<sortrules::SortKind::Duration>(lParam1, lParam2, lParamSort);
}

int CALLBACK CompareHoursMinutesSecondsItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CompareItems<sortrules::SortKind::HoursMinutesSeconds>(lParam1, lParam2, lParamSort);
}

SubItemText GetListItemText(HWND window, LPARAM itemData, int subItem)
{
    return GetSubItemText(window, FindItemByParam(window, itemData), subItem);
}

int FindItemByParam(HWND window, LPARAM itemData)
{
    LVFINDINFOA find{};
    find.flags = LVFI_PARAM;
    find.lParam = itemData;
    return static_cast<int>(
        SendMessageA(window, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

SubItemText GetSubItemText(HWND window, int row, int subItem)
{
    return ReadSubItem(window, row, subItem, nullptr);
}

SubItemText ReadSubItem(HWND window, int row, int subItem, LPARAM* itemData)
{
    std::string bytes;
    if (GetACP() == kCodePage932) {
        std::array<char, kTextBufferSize + 1> buffer{};
        LVITEMA item = TextItem<LVITEMA>(subItem, buffer.data());
        bytes = RequestText(window, row, item, itemData);
        bytes.resize(WholeCharacters(bytes));
    } else {
        // 31 bytes never hold more than 31 characters.
        std::array<wchar_t, kTextBufferSize + 1> buffer{};
        LVITEMW item = TextItem<LVITEMW>(subItem, buffer.data());
        const std::wstring wide = RequestText(window, row, item, itemData);
        const std::u16string text(wide.begin(), wide.end());
        std::array<char, kTextBufferSize> encoded{};
        const std::size_t written = locale::cp932::EncodeInto(text, encoded.data(), kTextBufferSize - 1);
        bytes.assign(encoded.data(), written);
    }
    SubItemText result;
    result.length_ = static_cast<int>(bytes.size());
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const auto [unit, used] = locale::cp932::DecodeOne(rest);
        result.units_[result.size_++] = unit;
        rest.remove_prefix(used);
    }
    return result;
}

} // namespace win32::details
