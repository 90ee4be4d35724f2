#pragma once

#include "forms/Form.h"
#include "sortrules/SortRules.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win32::find {
class ListFinder;
} // namespace win32::find

namespace win32::details {

/// What the two detail windows share: a sizable top-level window without
/// owner, filled by one list view whose column headers sort it. The window
/// object lives as long as its system window and deletes itself when that is
/// destroyed.
class DetailListWindow {
public:
    virtual ~DetailListWindow();
    DetailListWindow(const DetailListWindow&) = delete;
    DetailListWindow& operator=(const DetailListWindow&) = delete;

    HWND window() const { return window_; }
    HWND listView() const { return listView_; }
    const sortrules::SortState& sortState() const { return sortState_; }

    /// Rebuilds the list from the window's table, in table order.
    virtual void SynchroData() = 0;

protected:
    /// onClosed runs when the window has been destroyed.
    DetailListWindow(const forms::Form& form, std::function<void()> onClosed);
    /// Creates window, filled and shown, and hands it over; nullptr, with
    /// window deleted, when the system could not make it.
    template <typename Window> static Window* Open(Window* window)
    {
        if (window->Create())
            return window;
        delete window;
        return nullptr;
    }

    /// Empties the list and fills it again with rows rows, in table order,
    /// without drawing in between: addRow(index) adds the row at its 0-based
    /// place in the table (with AddRow).
    void ShowRows(int rows, const std::function<void(int index)>& addRow);
    /// Appends a row of cell texts, the first the item's, in column order;
    /// itemData is the row's 0-based place in its table, which names it while the
    /// control sorts.
    void AddRow(LPARAM itemData, std::initializer_list<std::u16string_view> cells);

private:
    bool Create();
    void ClearList();
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateListView();
    void LayOut(UINT dpi);
    void ListViewColumnClick(int column);
    void CopySelectedRows() const;

    const forms::Form& form_;
    std::span<const forms::Column> columns_; // the list's
    std::function<void()> onClosed_;
    HWND window_ = nullptr;
    HWND listView_ = nullptr;
    HFONT font_ = nullptr;
    HIMAGELIST ilsIcon_ = nullptr;
    std::unique_ptr<win32::find::ListFinder> finder_;
    sortrules::SortState sortState_;
    bool created_ = false;
};

} // namespace win32::details
