// The shared behaviours' driver for the Windows viewer's windows, in this
// process under Wine.
#include "analysis/AnalysisTexts.h"
#include "forms/Forms.h"
#include "statement/Model.h"
#include "tests/support/ViewerDriver.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/analysis/AnalysisWindow.h"
#include "win32/analysis/MarkIcons.h"
#include "win32/details/DupWindow.h"
#include "win32/details/TelWindow.h"
#include "win32/mainwin/MainWindow.h"
#include "win32/winapi/FormControls.h"
#include "win32/winapi/MessageBox.h"
#include "win32/winapi/OpenFileDialog.h"

#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

namespace viewertest {
namespace {

class Win32ViewerDriver : public ViewerDriver {
public:
    Win32ViewerDriver()
    {
        win32::winapi::SetOpenFileNameHandler([this](win32::winapi::OpenFileName& ofn) {
            ++dialogs_;
            if (!choice_)
                return false;
            ofn.file = choice_->wstring();
            return true;
        });
        win32::winapi::SetMessageBoxHandler(
            [this](HWND, const std::wstring& text, const std::wstring& caption, UINT type) {
                messages_.push_back(
                    {(type & MB_ICONMASK) == MB_ICONINFORMATION, win32test::Utf8(caption), win32test::Utf8(text)});
            });
        EXPECT_TRUE(window_.Create(SW_SHOWNORMAL));
    }
    ~Win32ViewerDriver() override
    {
        if (window_.window())
            SendMessageW(window_.window(), WM_CLOSE, 0, 0);
        win32::winapi::SetOpenFileNameHandler({});
        win32::winapi::SetMessageBoxHandler({});
    }

    void Open(const std::optional<std::filesystem::path>& path) override
    {
        choice_ = path;
        Command("mnuOpen");
    }

    void Drop(const std::vector<std::filesystem::path>& files) override
    {
        // A drop as the shell hands it over: a DROPFILES header and the wide
        // paths, each ended by a NUL, and a NUL after the last.
        std::wstring paths;
        for (const std::filesystem::path& file : files)
            paths += file.wstring() + L'\0';
        paths += L'\0';
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
        ASSERT_TRUE(memory);
        auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
        drop->pFiles = sizeof(DROPFILES);
        drop->fWide = TRUE;
        std::copy(paths.begin(), paths.end(), reinterpret_cast<wchar_t*>(drop + 1));
        GlobalUnlock(memory);
        SendMessageW(window_.window(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
        win32test::PumpMessages(); // the file is read once the drop is over
    }

    int DialogsShown() const override { return dialogs_; }
    std::vector<ShownMessage> Messages() const override { return messages_; }

    std::string Text(std::string_view box) const override { return win32test::WindowTextOf(Control(box)); }

    bool Enabled(std::string_view control) const override
    {
        if (HWND button = Control(control))
            return IsWindowEnabled(button) != FALSE;
        const UINT state = GetMenuState(
            GetMenu(window_.window()), static_cast<UINT>(win32::winapi::ControlId(control)), MF_BYCOMMAND);
        EXPECT_NE(state, static_cast<UINT>(-1)) << "no menu item " << control;
        return state != static_cast<UINT>(-1) && !(state & MF_GRAYED);
    }

    void Click(std::string_view control) override
    {
        if (HWND button = Control(control)) {
            SendMessageW(button, BM_CLICK, 0, 0);
            win32test::PumpMessages();
        } else {
            Command(control);
        }
    }

    bool IsOpen(std::string_view window) const override
    {
        if (window == "frmAnalysis") {
            const auto* analysis = window_.analysisWindow();
            return analysis && IsWindow(analysis->window());
        }
        const HWND list = ListOf(window);
        return list && IsWindow(list);
    }

    std::vector<std::string> Column(std::string_view window, int column) const override
    {
        const HWND list = ListOf(window);
        return list ? win32test::ColumnTexts(list, column) : std::vector<std::string>();
    }

    void ClickHeader(std::string_view window, int column) override
    {
        const HWND list = ListOf(window);
        ASSERT_TRUE(list) << std::string(window) << " is not open";
        if (window.starts_with("lvw"))
            ShowPage(window);
        win32test::ClickHeader(list, column);
    }

    std::string Copy(std::string_view window, const std::vector<int>& rows) override
    {
        const HWND list = ListOf(window);
        if (!list)
            return {};
        LVITEMW none{};
        none.stateMask = LVIS_SELECTED;
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
        for (const int row : rows) {
            LVITEMW selected{};
            selected.stateMask = LVIS_SELECTED;
            selected.state = LVIS_SELECTED;
            SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&selected));
        }
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        // Ctrl+C as the list receives it, with the Ctrl key down.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(list, WM_KEYDOWN, 'C', 0);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        win32test::PumpMessages();
        std::string text;
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
                    text = win32test::Utf8(units);
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
        }
        return text;
    }

    std::string AnalysisText(std::string_view label) const override
    {
        return win32test::WindowTextOf(AnalysisControl(label));
    }

    std::vector<std::string> AnalysisTabs() const override
    {
        std::vector<std::string> texts;
        HWND tabs = AnalysisControl("tabBreakdowns");
        const int count = tabs ? static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
        for (int i = 0; i < count; ++i) {
            wchar_t text[128] = {};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 127;
            SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            texts.push_back(win32test::Utf8(text));
        }
        return texts;
    }

    std::vector<std::vector<std::string>> CheckRows() const override
    {
        std::vector<std::vector<std::string>> rows;
        if (HWND list = AnalysisControl("lvwCheck")) {
            for (int row = 0; row < win32test::RowCount(list); ++row)
                rows.push_back(win32test::RowTexts(list, row));
        }
        return rows;
    }

    std::vector<std::string> CheckMarks() const override
    {
        std::vector<std::string> names;
        HWND list = AnalysisControl("lvwCheck");
        for (int row = 0; list && row < win32test::RowCount(list); ++row) {
            LVITEMW item{};
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            item.iImage = -1;
            SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            names.push_back(
                MarkName([&](::analysis::CheckMark mark) { return item.iImage == win32::analysis::MarkImage(mark); }));
        }
        return names;
    }

    std::string LineEnd() const override { return "\r\n"; }

private:
    HWND Control(std::string_view name) const { return GetDlgItem(window_.window(), win32::winapi::ControlId(name)); }

    void Command(std::string_view name)
    {
        SendMessageW(window_.window(), WM_COMMAND, MAKEWPARAM(win32::winapi::ControlId(name), 0), 0);
        win32test::PumpMessages();
    }

    // Shows the page of the totals window that holds a list, as a click on
    // its tab does: the tab whose text is the page's caption.
    void ShowPage(std::string_view list)
    {
        HWND tabs = AnalysisControl("tabBreakdowns");
        const forms::Control* page = forms::FindControl(forms::frmAnalysis, list);
        if (!tabs || !page)
            return;
        const std::vector<std::string> texts = AnalysisTabs();
        const std::u16string_view caption = page->caption;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (win32test::Wide(texts[i]) != std::wstring(caption.begin(), caption.end()))
                continue;
            SendMessageW(tabs, TCM_SETCURSEL, i, 0);
            NMHDR change{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
            SendMessageW(GetParent(tabs), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
            win32test::PumpMessages();
        }
    }

    HWND AnalysisControl(std::string_view name) const
    {
        const win32::analysis::AnalysisWindow* analysis = window_.analysisWindow();
        return analysis && IsWindow(analysis->window()) ? GetDlgItem(analysis->window(), win32::winapi::ControlId(name))
                                                        : nullptr;
    }

    HWND ListOf(std::string_view window) const
    {
        if (window.starts_with("lvw"))
            return AnalysisControl(window);
        auto& windows = const_cast<win32::mainwin::MainWindow&>(window_).detailWindows();
        if (window == "frmTel")
            return windows.telWindow() ? windows.telWindow()->listView() : nullptr;
        if (window == "frmDup")
            return windows.dupWindow() ? windows.dupWindow()->listView() : nullptr;
        return nullptr;
    }

    statement::Statement statement_;
    win32::mainwin::MainWindow window_{statement_, [] {}};
    std::optional<std::filesystem::path> choice_;
    int dialogs_ = 0;
    std::vector<ShownMessage> messages_;
};

} // namespace

std::unique_ptr<ViewerDriver> MakeViewerDriver()
{
    return std::make_unique<Win32ViewerDriver>();
}

} // namespace viewertest
