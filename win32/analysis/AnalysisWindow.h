#pragma once

#include "analysis/AnalysisTexts.h"
#include "forms/Form.h"
#include "sortrules/SortRules.h"
#include "statement/StatementReader.h"
#include "win32/winapi/WindowObject.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace statement {
struct Statement;
} // namespace statement

namespace win32::find {
class ListFinder;
} // namespace win32::find

namespace win32::analysis {

/// frmAnalysis: whether the statement adds up (the check of its subtotals and
/// total against the sums of its rows, each row with its mark's icon and,
/// but under high contrast, its colours) and where the money went, on the pages
/// of a tab control: the chart of the charge per day and the calls per day,
/// area, kind and number called and the connections per day as lists that
/// sort on a header click as the detail lists do. A sizable window without
/// owner; it shows the statement as it was when the window opened. The object
/// lives as long as its system window and deletes itself when that is
/// destroyed.
class AnalysisWindow {
public:
    /// Makes and shows the window of statement, whose last load ended as
    /// lastLoad; onClosed runs when the window has been destroyed. nullptr
    /// when the system could not make it.
    static AnalysisWindow* Open(
        const statement::Statement& statement, const statement::LoadResult& lastLoad, std::function<void()> onClosed);
    ~AnalysisWindow();
    AnalysisWindow(const AnalysisWindow&) = delete;
    AnalysisWindow& operator=(const AnalysisWindow&) = delete;

    HWND window() const { return window_; }
    /// Files dropped on the window go on to target, as a drop on it.
    void forwardDropsTo(HWND target);

    /// The keys of a tab dialog: Ctrl+Tab and Ctrl+PgDn go to the next page,
    /// Ctrl+Shift+Tab and Ctrl+PgUp to the one before, Tab and the arrows
    /// move through the controls; true when message was handled.
    bool PreTranslateMessage(MSG& message);

private:
    struct List {
        HWND window = nullptr;
        std::span<const forms::Column> columns;
        bool sortable = false;
        sortrules::SortState sortState;
        std::vector<std::vector<std::u16string>> rows; // the cells, by their row's item data
    };

    AnalysisWindow(
        const statement::Statement& statement, const statement::LoadResult& lastLoad, std::function<void()> onClosed);
    bool Create();
    template <typename Window>
    friend LRESULT CALLBACK winapi::ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    List& AddList(const forms::Control& control, std::vector<std::vector<std::u16string>> rows, bool sortable);
    void LayOut();
    void SetDpi(UINT dpi);
    void ShowPage(int index);
    void StepPage(int by);
    List* FindList(HWND window);
    void ListViewColumnClick(List& list, int column);
    void CopySelectedRows(HWND list) const;
    /// Draws each row of the check in the colours of its mark.
    LRESULT CheckCustomDraw(NMLVCUSTOMDRAW& draw) const;
    /// The list that Find goes through.
    HWND FindTarget() const;

    const statement::Statement& statement_;
    statement::LoadResult lastLoad_;
    std::function<void()> onClosed_;
    HWND window_ = nullptr;
    HWND lblCompleteness_ = nullptr;
    HWND tabBreakdowns_ = nullptr;
    std::vector<HWND> pages_; // in tab order
    std::vector<List> lists_; // lvwCheck first, then the breakdown lists
    std::vector<::analysis::CheckMark> marks_; // of the check's rows, in order
    HIMAGELIST markIcons_ = nullptr;
    HWND lastList_ = nullptr; // the list last in the focus or shown on its page
    HWND dropTarget_ = nullptr;
    std::unique_ptr<find::ListFinder> finder_;
    HFONT font_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    bool created_ = false;
};

} // namespace win32::analysis
