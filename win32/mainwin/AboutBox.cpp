#include "win32/mainwin/AboutBox.h"

#include "forms/Forms.h"
#include "win32/ids/ControlIds.h"
#include "win32/ids/ResourceIds.h"
#include "win32/winapi/FormControls.h"
#include "win32/winapi/ShellExecute.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"
#include "win32/winapi/WindowClass.h"
#include "win32/winapi/WindowFont.h"

#include <string>
#include <vector>

namespace win32::mainwin {
namespace {

// The box's own state while it is shown.
struct AboutState {
    HFONT font = nullptr;
    HFONT linkFont = nullptr;
    HCURSOR hand = nullptr;

    ~AboutState()
    {
        if (font)
            DeleteObject(font);
        if (linkFont)
            DeleteObject(linkFont);
    }
};

// A dialog template of no controls of its own: the controls come from the
// form's table and are placed in pixels when the dialog starts.
std::vector<WORD> DialogTemplate()
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = win32::winapi::FormStyle(forms::frmAbout);
    header->dwExtendedStyle = win32::winapi::FormExStyle(forms::frmAbout);
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    const std::wstring caption = win32::winapi::Wide(forms::frmAbout.caption);
    words.insert(words.end(), caption.begin(), caption.end());
    words.push_back(0);
    return words;
}

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

void CentreOnOwner(HWND dialog)
{
    HWND owner = GetWindow(dialog, GW_OWNER);
    RECT ownerRect{};
    RECT rect{};
    if (!owner || !GetWindowRect(owner, &ownerRect) || !GetWindowRect(dialog, &rect))
        return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetWindowPos(dialog, nullptr, ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2,
        ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The link sizes itself to its text, from its place in the table.
void FitLinkToText(HWND link, HFONT font)
{
    const std::wstring text = win32::winapi::WindowText(link);
    HDC dc = GetDC(link);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(link, dc);
    SetWindowPos(link, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LayOut(HWND dialog, AboutState& state, UINT dpi)
{
    AboutState fonts;
    fonts.font = win32::winapi::CreateWindowFont(dpi);
    fonts.linkFont = win32::winapi::CreateWindowFont(dpi, true);
    win32::winapi::LayOutFormControls(dialog, forms::frmAbout, dpi, fonts.font);
    HWND link = GetDlgItem(dialog, IDC_lblURL);
    SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.linkFont), FALSE);
    FitLinkToText(link, fonts.linkFont);
    std::swap(state.font, fonts.font);
    std::swap(state.linkFont, fonts.linkFont);
    win32::winapi::SetClientSizeTwips(dialog, forms::frmAbout.clientWidth, forms::frmAbout.clientHeight, dpi);
}

void OpenWebAddress(HWND dialog)
{
    // The result is not looked at: with no browser to open it, the box just stays.
    win32::winapi::RunShellExecute(dialog, L"Open", win32::winapi::WindowText(GetDlgItem(dialog, IDC_lblURL)),
        std::wstring(), ProgramFolder(), SW_SHOWNORMAL);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = reinterpret_cast<AboutState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<AboutState*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        state->hand = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_POINTING_HAND));
        win32::winapi::CreateFormControls(dialog, forms::frmAbout);
        LayOut(dialog, *state, win32::winapi::WindowDpi(dialog));
        CentreOnOwner(dialog);
        SetFocus(GetDlgItem(dialog, IDC_cmdOK));
        return FALSE; // the focus is set
    case WM_DPICHANGED: {
        win32::winapi::MoveToSuggestedRect(dialog, lParam);
        LayOut(dialog, *state, HIWORD(wParam));
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_lblURL))
            SetTextColor(dc, RGB(0, 0, 255));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SETCURSOR:
        if (state && state->hand && reinterpret_cast<HWND>(wParam) == GetDlgItem(dialog, IDC_lblURL)) {
            SetCursor(state->hand);
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_cmdOK:
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDC_lblURL:
            if (HIWORD(wParam) == STN_CLICKED)
                OpenWebAddress(dialog);
            return TRUE;
        case IDCANCEL: // Esc: the box has no cancel button
            return TRUE;
        default:
            return FALSE;
        }
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void ShowAboutBox(HWND owner)
{
    const std::vector<WORD> dialogTemplate = DialogTemplate();
    AboutState state;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
        owner, DialogProc, reinterpret_cast<LPARAM>(&state));
}

} // namespace win32::mainwin
