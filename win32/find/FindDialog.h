#pragma once

#include "viewer/Find.h"

#include <windows.h>

#include <functional>

namespace win32::find {

/// frmFind: the text to look for, whether case counts, and a button for each
/// direction, a modeless dialog owned by a list window. It searches through
/// the callback it is given and says in itself when no row holds the text.
class FindDialog {
public:
    /// search looks for text in the owner's list and says whether a row holds it.
    using Search = std::function<bool(const viewer::FindText& text, viewer::FindDirection direction)>;

    /// Makes the dialog, hidden; it goes when owner goes.
    FindDialog(HWND owner, Search search);
    ~FindDialog();
    FindDialog(const FindDialog&) = delete;
    FindDialog& operator=(const FindDialog&) = delete;

    HWND window() const { return window_; }
    /// Shows the dialog, or brings it forward, with the focus in its text.
    void Show();
    /// Looks again for the dialog's text; false when it holds none.
    bool FindAgain(viewer::FindDirection direction);

    /// Gives a message of the program's loop to the Find dialog it is for:
    /// the dialog keys (Tab, Enter, Esc, access keys) and F3; true when one took it.
    static bool PreTranslateMessage(MSG& message);

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam);
    void LayOut(UINT dpi);
    void Find(viewer::FindDirection direction);
    void TextChanged();

    Search search_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
};

} // namespace win32::find
