#include "win32/mainwin/MainWindow.h"

#include "forms/Forms.h"
#include "win32/details/DupWindow.h"
#include "win32/details/TelWindow.h"
#include "win32/ids/ControlIds.h"
#include "win32/ids/ResourceIds.h"
#include "win32/mainwin/AboutBox.h"
#include "win32/mainwin/OpenDialog.h"
#include "win32/winapi/FormControls.h"
#include "win32/winapi/MessageBox.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"
#include "win32/winapi/WindowClass.h"
#include "win32/winapi/WindowFont.h"

#include <commctrl.h>
#include <shellapi.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace win32::mainwin {
namespace {

constexpr const wchar_t* kClassName = L"Marrowick.frmMain";
// Posted to read a file later: a dropped one once the drop is over, so that a
// message box does not hold up the program the file came from.
constexpr UINT kOpenPendingFile = WM_APP + 1;
constexpr UINT kOpenPendingDrop = WM_APP + 2;

bool IsLine(int id)
{
    return id >= IDC_linSubtotal_0 && id <= IDC_linSubtotal_4;
}

} // namespace

MainWindow::MainWindow(statement::Statement& statement, std::function<void()> onClosed)
    : viewer_(statement, *this)
    , onClosed_(std::move(onClosed))
    , detailWindows_(statement)
    , statement_(statement)
{
}

MainWindow::~MainWindow()
{
    // The totals window shows the statement, which may not outlive us.
    CloseAnalysisWindow();
    if (window_)
        DestroyWindow(window_);
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
    if (font_)
        DeleteObject(font_);
}

bool MainWindow::Create(int showCommand)
{
    win32::winapi::RegisterWindowClass(kClassName, &MainWindow::WindowProc, win32::winapi::IconId(forms::frmMain.icon));
    const std::wstring caption = win32::winapi::Wide(forms::frmMain.caption);
    CreateWindowExW(win32::winapi::FormExStyle(forms::frmMain) | WS_EX_ACCEPTFILES, kClassName, caption.c_str(),
        win32::winapi::FormStyle(forms::frmMain), CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
        nullptr, GetModuleHandleW(nullptr), this);
    if (!window_)
        return false;
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    return true;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        if (self->onClosed_)
            self->onClosed_();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        win32::winapi::CreateFormControls(window_, forms::frmMain);
        AddBoxTips();
        BuildMenus();
        LayOut(win32::winapi::WindowDpi(window_));
        // Both buttons start disabled, so the focus starts in the first text box.
        focus_ = GetNextDlgTabItem(window_, nullptr, FALSE);
        return 0;
    case WM_DPICHANGED: {
        win32::winapi::MoveToSuggestedRect(window_, lParam);
        LayOut(HIWORD(wParam));
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                focus_ = focus;
        } else if (focus_ && IsWindowEnabled(focus_)) {
            SetFocus(focus_);
        } else {
            SetFocus(GetNextDlgTabItem(window_, nullptr, FALSE));
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Labels and the read-only boxes take the button face colour; the
        // grid lines the button shadow.
        const int colour = IsLine(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))) ? COLOR_BTNSHADOW : COLOR_BTNFACE;
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(colour));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(colour));
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_KILLFOCUS) {
            // A box the focus has left shows the start of its value again.
            HWND box = reinterpret_cast<HWND>(lParam);
            SendMessageW(box, EM_SETSEL, 0, 0);
            SendMessageW(box, EM_SCROLLCARET, 0, 0);
            return 0;
        }
        Command(LOWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        if (info->hdr.code != TTN_GETDISPINFOW || info->hdr.hwndFrom != boxTips_)
            break;
        // A value wider than its box shows whole in the tip; one that fits shows none.
        HWND box = reinterpret_cast<HWND>(info->hdr.idFrom);
        tipText_ = win32::winapi::TextFitsEdit(box) ? std::wstring() : win32::winapi::WindowText(box);
        info->lpszText = tipText_.data();
        return 0;
    }
    case WM_DROPFILES:
        dropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case kOpenPendingDrop: {
        const std::vector<std::filesystem::path> dropped = std::move(pendingDrop_);
        pendingDrop_.clear();
        viewer_.OpenDroppedStatement(dropped);
        return 0;
    }
    case kOpenPendingFile: {
        const std::wstring path = std::move(pendingFile_);
        pendingFile_.clear();
        if (!path.empty())
            openStatement(path);
        return 0;
    }
    case WM_CLOSE:
        viewer_.frmMainClosing();
        DestroyWindow(window_);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::BuildMenus()
{
    HMENU bar = CreateMenu();
    std::map<std::string_view, HMENU> menus;
    std::vector<ACCEL> accelerators;
    // A command of a window this viewer does not have (it has no control ID)
    // is left out, and so is a menu left without commands.
    std::set<std::string_view> menusWithCommands;
    for (const forms::MenuItem& item : forms::frmMain.menu) {
        if (item.kind == forms::MenuKind::Command && win32::winapi::ControlId(item.name) != 0)
            menusWithCommands.insert(item.parent);
    }
    for (const forms::MenuItem& item : forms::frmMain.menu) {
        if (item.kind == forms::MenuKind::Menu ? !menusWithCommands.contains(item.name)
                                               : !item.parent.empty() && !menus.contains(item.parent))
            continue;
        if (item.kind == forms::MenuKind::Command && win32::winapi::ControlId(item.name) == 0)
            continue;
        HMENU parent = item.parent.empty() ? bar : menus[item.parent];
        std::wstring caption = win32::winapi::Wide(item.caption);
        const int id = win32::winapi::ControlId(item.name);
        UINT flags = item.enabled ? MF_ENABLED : MF_GRAYED;
        switch (item.kind) {
        case forms::MenuKind::Menu: {
            HMENU menu = CreatePopupMenu();
            menus[item.name] = menu;
            AppendMenuW(parent, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(menu), caption.c_str());
            break;
        }
        case forms::MenuKind::Separator:
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            break;
        case forms::MenuKind::Command:
            if (item.ctrlKey) {
                caption += L"\tCtrl+";
                caption += static_cast<wchar_t>(item.ctrlKey);
                accelerators.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(item.ctrlKey), static_cast<WORD>(id)});
            }
            AppendMenuW(parent, flags | MF_STRING, static_cast<UINT_PTR>(id), caption.c_str());
            break;
        }
    }
    SetMenu(window_, bar);
    if (!accelerators.empty())
        accelerators_ = CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
}

void MainWindow::LayOut(UINT dpi)
{
    HFONT font = win32::winapi::CreateWindowFont(dpi);
    win32::winapi::LayOutFormControls(window_, forms::frmMain, dpi, font);
    if (font_)
        DeleteObject(font_);
    font_ = font;
    win32::winapi::SetWindowIcons(window_, win32::winapi::IconId(forms::frmMain.icon), dpi);
    win32::winapi::SetClientSizeTwips(window_, forms::frmMain.clientWidth, forms::frmMain.clientHeight, dpi);
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::Command(int id)
{
    switch (id) {
    case IDC_mnuOpen:
        viewer_.mnuOpenClick();
        break;
    case IDC_mnuExit:
        viewer_.mnuExitClick();
        break;
    case IDC_mnuAbout:
        viewer_.mnuAboutClick();
        break;
    case IDC_mnuAnalysis:
        viewer_.mnuAnalysisClick();
        break;
    case IDC_cmdDetailsTel:
        viewer_.cmdDetailsTelClick();
        break;
    case IDC_cmdDetailsDup:
        viewer_.cmdDetailsDupClick();
        break;
    default:
        break;
    }
}

bool MainWindow::PreTranslateMessage(MSG& message)
{
    if (!window_)
        return false;
    if (accelerators_ && TranslateAcceleratorW(window_, accelerators_, &message))
        return true;
    if (analysisWindow_ && analysisWindow_->PreTranslateMessage(message))
        return true;
    return (message.hwnd == window_ || IsChild(window_, message.hwnd)) && IsDialogMessageW(window_, &message);
}

void MainWindow::openStatement(const std::wstring& path)
{
    viewer_.OpenStatement(path);
}

void MainWindow::openStatementLater(const std::wstring& path)
{
    pendingFile_ = path;
    PostMessageW(window_, kOpenPendingFile, 0, 0);
}

std::filesystem::path MainWindow::ShowOpenDialog(std::u16string_view filter)
{
    return mainwin::ShowOpenDialog(window_, win32::winapi::Wide(filter));
}

void MainWindow::AddBoxTips()
{
    boxTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr),
        nullptr);
    for (const forms::Control& control : forms::frmMain.controls) {
        if (control.kind != forms::ControlKind::TextBox)
            continue;
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(window_, win32::winapi::ControlId(control)));
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(boxTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void MainWindow::SetBoxText(std::string_view name, std::u16string_view text)
{
    HWND box = GetDlgItem(window_, win32::winapi::ControlId(name));
    SetWindowTextW(box, win32::winapi::Wide(text).c_str());
    SendMessageW(box, EM_SETSEL, 0, 0); // a value wider than its box shows its start
}

void MainWindow::SetEnabled(std::string_view name, bool enabled)
{
    const int id = win32::winapi::ControlId(name);
    if (id == 0)
        return;
    if (HWND control = GetDlgItem(window_, id))
        EnableWindow(control, enabled);
    else
        EnableMenuItem(GetMenu(window_), static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void MainWindow::ShowMessage(const viewer::Message& message)
{
    const UINT icon = message.kind == viewer::MessageKind::Information ? MB_ICONINFORMATION : MB_ICONWARNING;
    win32::winapi::ShowMessageBox(window_, win32::winapi::Wide(message.text), win32::winapi::Wide(message.title), icon);
}

void MainWindow::ShowTelWindow()
{
    detailWindows_.showTel();
    if (details::TelWindow* tel = detailWindows_.telWindow())
        tel->forwardDropsTo(window_);
}

void MainWindow::ShowDupWindow()
{
    detailWindows_.showDup();
    if (details::DupWindow* dup = detailWindows_.dupWindow())
        dup->forwardDropsTo(window_);
}

void MainWindow::CloseDetailWindows()
{
    detailWindows_.closeAll();
}

void MainWindow::ShowAnalysisWindow(const statement::LoadResult& lastLoad)
{
    if (analysisWindow_) {
        HWND window = analysisWindow_->window();
        if (IsIconic(window))
            ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
        return;
    }
    analysisWindow_ = analysis::AnalysisWindow::Open(statement_, lastLoad, [this] { analysisWindow_ = nullptr; });
    if (analysisWindow_)
        analysisWindow_->forwardDropsTo(window_);
}

void MainWindow::CloseAnalysisWindow()
{
    if (analysisWindow_)
        DestroyWindow(analysisWindow_->window());
}

void MainWindow::ShowAboutBox()
{
    mainwin::ShowAboutBox(window_);
}

void MainWindow::CloseMainWindow()
{
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindow::dropFiles(HDROP drop)
{
    std::vector<std::filesystem::path> files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        DragQueryFileW(drop, i, path.data(), length + 1);
        path.resize(length);
        files.emplace_back(std::move(path));
    }
    DragFinish(drop);
    // Read once the drop is over, so that a message box does not hold up the
    // program the files came from.
    if (viewer::Viewer::DroppedStatement(files)) {
        pendingDrop_ = std::move(files);
        PostMessageW(window_, kOpenPendingDrop, 0, 0);
    }
}

} // namespace win32::mainwin
