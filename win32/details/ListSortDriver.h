#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace win32::details {

/// Sorts a list view's rows by the 1-based column key, comparing its cells as
/// kind (a sortrules::SortKind value) in order (0 ascending, nonzero descending). The
/// list view carries the column and the order as the window properties
/// "SORT_KEY" and "SORT_ORDER" while the sort runs, and only then. Rows that
/// compare equal keep the order they had.
void SortListView(HWND list, int key, int kind, int order);

/// The comparison callbacks of LVM_SORTITEMS, one per sort kind: lParam1 and
/// lParam2 are two rows' item data, lParamSort the list view's handle.
int CALLBACK CompareTextItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
int CALLBACK CompareNumberItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
int CALLBACK CompareDateItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
int CALLBACK CompareDurationItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
int CALLBACK CompareHoursMinutesSecondsItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

/// A cell's comparison text: at most its first 31 bytes in code page 932, a
/// double-byte character that does not fit left out whole.
class SubItemText {
public:
    std::u16string_view text() const { return {units_.data(), size_}; }
    /// How many bytes of the cell were copied.
    int length() const { return length_; }

private:
    friend SubItemText ReadSubItem(HWND window, int row, int subItem, LPARAM* itemData);
    std::array<char16_t, 32> units_{};
    std::size_t size_ = 0;
    int length_ = 0;
};

/// The comparison text of a sub-item (0 for the first column) of the row carrying itemData.
SubItemText GetListItemText(HWND window, LPARAM itemData, int subItem);

/// The 0-based row carrying itemData, or -1.
int FindItemByParam(HWND window, LPARAM itemData);

/// The comparison text of a sub-item of a row. On a system whose ANSI code
/// page is 932 it is the list view's own ANSI copy of the cell; on any other
/// the cell's UTF-16 text is converted to code page 932 here, since the ANSI
/// copy would be in that other code page.
SubItemText GetSubItemText(HWND window, int row, int subItem);

/// The same text and, when itemData is given, the row's item data (-1 for no
/// such row), read in one request (LVM_GETITEM): what a sort reads of each row.
SubItemText ReadSubItem(HWND window, int row, int subItem, LPARAM* itemData);

} // namespace win32::details
