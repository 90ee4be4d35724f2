#pragma once

#include "forms/Form.h"
#include "sortrules/SortRules.h"
#include "viewer/DetailList.h"
#include "win32/winapi/WindowObject.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace statement {
struct Statement;
} // namespace statement

namespace win32::find {
class ListFinder;
} // namespace win32::find

namespace win32::details {

/// What the two detail windows share: a sizable top-level window without
/// owner, filled by one list view whose column headers sort it. What the list
/// shows and how a click sorts it is the viewer's; the window shows what it is
/// told. The window object lives as long as its system window and deletes
/// itself when that is destroyed.
class DetailListWindow : private viewer::DetailListView {
public:
    ~DetailListWindow() override;
    DetailListWindow(const DetailListWindow&) = delete;
    DetailListWindow& operator=(const DetailListWindow&) = delete;

    HWND window() const { return window_; }
    HWND listView() const { return listView_; }
    const sortrules::SortState& sortState() const { return list_.sortState(); }
    /// Files dropped on the window go on to target, as a drop on it.
    void forwardDropsTo(HWND target);

    /// Rebuilds the list from the window's table, in table order.
    void SynchroData();

protected:
    /// statement, whose table the list shows, must outlive the window;
    /// onClosed runs when the window has been destroyed.
    DetailListWindow(sortrules::DetailWindow window, const forms::Form& form, const statement::Statement& statement,
        std::function<void()> onClosed);
    /// Creates window, filled and shown, and hands it over; nullptr, with
    /// window deleted, when the system could not make it.
    template <typename Window> static Window* Open(Window* window)
    {
        if (window->Create())
            return window;
        delete window;
        return nullptr;
    }

private:
    bool Create();
    void ClearList();
    template <typename Window>
    friend LRESULT CALLBACK winapi::ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateListView();
    void LayOut(UINT dpi);
    void ShowRows(viewer::ListRows& rows) override;
    void SortListView(int key, int kind, int order) override;
    void ShowSortArrow(int column, int order) override;
    void ScrollToFirstSelected() override;
    /// Answers the list's request for the text of a cell.
    void CellText(NMLVDISPINFOW& request);
    void CopySelectedRows() const;

    const forms::Form& form_;
    std::span<const forms::Column> columns_; // the list's
    std::function<void()> onClosed_;
    HWND window_ = nullptr;
    HWND listView_ = nullptr;
    viewer::ListRows* rows_ = nullptr; // the rows the list shows, the list_'s
    HWND dropTarget_ = nullptr;
    HFONT font_ = nullptr;
    HIMAGELIST ilsIcon_ = nullptr;
    std::unique_ptr<win32::find::ListFinder> finder_;
    viewer::DetailList list_;
    bool created_ = false;
};

} // namespace win32::details
