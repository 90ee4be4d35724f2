#include "win32/find/FindDialog.h"

#include "forms/Forms.h"
#include "win32/ids/ControlIds.h"
#include "win32/winapi/FormControls.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"
#include "win32/winapi/WindowFont.h"

#include <algorithm>
#include <string>
#include <vector>

namespace win32::find {
namespace {

// The dialogs that are open, for the program's message loop.
std::vector<FindDialog*>& OpenDialogs()
{
    static std::vector<FindDialog*> dialogs;
    return dialogs;
}

// A dialog template of no controls of its own: the controls come from the
// form's table and are placed in pixels when the dialog starts.
std::vector<WORD> DialogTemplate()
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = win32::winapi::FormStyle(forms::frmFind) & ~static_cast<DWORD>(WS_VISIBLE);
    header->dwExtendedStyle = win32::winapi::FormExStyle(forms::frmFind);
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    const std::wstring caption = win32::winapi::Wide(forms::frmFind.caption);
    words.insert(words.end(), caption.begin(), caption.end());
    words.push_back(0);
    return words;
}

// Beside the owner's top right corner, where it hides the least of the list.
void PlaceBesideOwner(HWND dialog)
{
    HWND owner = GetWindow(dialog, GW_OWNER);
    RECT ownerRect{};
    RECT rect{};
    if (!owner || !GetWindowRect(owner, &ownerRect) || !GetWindowRect(dialog, &rect))
        return;
    const int width = rect.right - rect.left;
    SetWindowPos(dialog, nullptr, std::max(ownerRect.left, ownerRect.right - width - 24), ownerRect.top + 48, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

FindDialog::FindDialog(HWND owner, Search search)
    : search_(std::move(search))
{
    const std::vector<WORD> dialogTemplate = DialogTemplate();
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
        owner, DialogProc, reinterpret_cast<LPARAM>(this));
    if (window_)
        OpenDialogs().push_back(this);
}

FindDialog::~FindDialog()
{
    auto& dialogs = OpenDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
    if (window_)
        DestroyWindow(window_);
    if (font_)
        DeleteObject(font_);
}

void FindDialog::Show()
{
    if (!window_)
        return;
    if (!IsWindowVisible(window_)) {
        PlaceBesideOwner(window_);
        ShowWindow(window_, SW_SHOW);
    }
    SetForegroundWindow(window_);
    HWND text = GetDlgItem(window_, IDC_txtFind);
    SetFocus(text);
    SendMessageW(text, EM_SETSEL, 0, -1);
}

bool FindDialog::FindAgain(viewer::FindDirection direction)
{
    if (!window_ || GetWindowTextLengthW(GetDlgItem(window_, IDC_txtFind)) == 0)
        return false;
    Find(direction);
    return true;
}

bool FindDialog::PreTranslateMessage(MSG& message)
{
    for (FindDialog* dialog : OpenDialogs()) {
        HWND window = dialog->window_;
        if (!window || (message.hwnd != window && !IsChild(window, message.hwnd)))
            continue;
        if (message.message == WM_KEYDOWN && message.wParam == VK_F3) {
            dialog->Find(
                (GetKeyState(VK_SHIFT) & 0x8000) ? viewer::FindDirection::Previous : viewer::FindDirection::Next);
            return true;
        }
        return IsDialogMessageW(window, &message) != FALSE;
    }
    return false;
}

INT_PTR CALLBACK FindDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<FindDialog*>(lParam);
        self->window_ = dialog;
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    }
    auto* self = reinterpret_cast<FindDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self)
        return FALSE;
    if (message == WM_NCDESTROY) {
        // The owner went first, and took the dialog with it.
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        self->window_ = nullptr;
        return FALSE;
    }
    return self->HandleMessage(message, wParam);
}

INT_PTR FindDialog::HandleMessage(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_INITDIALOG:
        win32::winapi::CreateFormControls(window_, forms::frmFind);
        LayOut(win32::winapi::WindowDpi(window_));
        TextChanged();
        return FALSE;
    case WM_DPICHANGED:
        LayOut(HIWORD(wParam));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_cmdFindNext: // also Enter
            Find(viewer::FindDirection::Next);
            return TRUE;
        case IDC_cmdFindPrevious:
            Find(viewer::FindDirection::Previous);
            return TRUE;
        case IDC_txtFind:
            if (HIWORD(wParam) == EN_CHANGE)
                TextChanged();
            return TRUE;
        case IDC_chkIgnoreCase:
            SetDlgItemTextW(window_, IDC_lblResult, L"");
            return TRUE;
        case IDCANCEL: // Esc
            ShowWindow(window_, SW_HIDE);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_CLOSE:
        ShowWindow(window_, SW_HIDE);
        return TRUE;
    default:
        break;
    }
    return FALSE;
}

void FindDialog::LayOut(UINT dpi)
{
    HFONT font = win32::winapi::CreateWindowFont(dpi);
    win32::winapi::LayOutFormControls(window_, forms::frmFind, dpi, font);
    if (font_)
        DeleteObject(font_);
    font_ = font;
    win32::winapi::SetClientSizeTwips(window_, forms::frmFind.clientWidth, forms::frmFind.clientHeight, dpi);
}

void FindDialog::Find(viewer::FindDirection direction)
{
    const std::u16string text = win32::winapi::Utf16(win32::winapi::WindowText(GetDlgItem(window_, IDC_txtFind)));
    const bool ignoreCase = IsDlgButtonChecked(window_, IDC_chkIgnoreCase) == BST_CHECKED;
    const viewer::FindText findText(text, !ignoreCase);
    if (findText.empty())
        return;
    const bool found = search_(findText, direction);
    SetDlgItemTextW(window_, IDC_lblResult, found ? L"" : win32::winapi::Wide(viewer::NotFoundText(text)).c_str());
}

void FindDialog::TextChanged()
{
    const bool hasText = GetWindowTextLengthW(GetDlgItem(window_, IDC_txtFind)) > 0;
    EnableWindow(GetDlgItem(window_, IDC_cmdFindNext), hasText);
    EnableWindow(GetDlgItem(window_, IDC_cmdFindPrevious), hasText);
    SetDlgItemTextW(window_, IDC_lblResult, L"");
}

} // namespace win32::find
