#pragma once

#include "viewer/Find.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace win32::find {

class FindDialog;

/// Find in a window's lists: Ctrl+F shows the Find dialog, F3 and Shift+F3
/// find the next and the previous row that holds its text (or show it while
/// it holds none). A row found is selected alone, focused and scrolled into
/// view.
class ListFinder {
public:
    /// list names the list view that a search goes through at the time.
    ListFinder(HWND window, std::function<HWND()> list);
    ~ListFinder();
    ListFinder(const ListFinder&) = delete;
    ListFinder& operator=(const ListFinder&) = delete;

    /// A key pressed in a list (LVN_KEYDOWN): true when it was Ctrl+F, F3 or
    /// Shift+F3, which it then handles.
    bool KeyDown(WORD virtualKey, bool control, bool shift);
    void ShowDialog();
    void FindAgain(viewer::FindDirection direction);
    /// The dialog's window once Ctrl+F has made it, else nullptr.
    HWND dialog() const;

private:
    HWND window_;
    std::function<HWND()> list_;
    std::unique_ptr<FindDialog> dialog_;
};

/// Finds text in list from its focused row on and, where a row holds it,
/// selects that row alone, focuses it and scrolls it into view; false when
/// no row holds it.
bool FindInList(HWND list, const viewer::FindText& text, viewer::FindDirection direction);

} // namespace win32::find
