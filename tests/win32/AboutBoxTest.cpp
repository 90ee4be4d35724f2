#include "statement/Model.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/ids/ControlIds.h"
#include "win32/ids/ResourceIds.h"
#include "win32/mainwin/MainWindow.h"
#include "win32/winapi/ShellExecute.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using win32test::WindowTextOf;

struct ShellCall {
    HWND window;
    std::string operation;
    std::string file;
    std::string parameters;
    std::wstring directory;
    int showCommand;
};

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32::winapi::SetShellExecuteHandler(
            [this](HWND window, const std::wstring& operation, const std::wstring& file, const std::wstring& parameters,
                const std::wstring& directory, int show) {
                shellCalls_.push_back({window, win32test::Utf8(operation), win32test::Utf8(file),
                    win32test::Utf8(parameters), directory, show});
                return std::intptr_t{2}; // no program to open it with
            });
        ASSERT_TRUE(main_.Create(SW_SHOWNORMAL));
    }

    void TearDown() override { win32::winapi::SetShellExecuteHandler({}); }

    // Help, About, with check run while the box is up.
    void showAbout(std::function<void(HWND about)> check)
    {
        win32test::WhileModalShown(main_.window(), IDC_mnuAbout, L"バージョン情報", std::move(check));
    }

    statement::Statement statement_;
    win32::mainwin::MainWindow main_{statement_, [] {}};
    std::vector<ShellCall> shellCalls_;
};

TEST_F(AboutBoxTest, IsModalToTheMainWindowWithItsTextsAndTheFocusOnOK)
{
    bool shown = false;
    showAbout([&](HWND about) {
        ASSERT_TRUE(about);
        shown = true;
        EXPECT_EQ(GetWindow(about, GW_OWNER), main_.window());
        EXPECT_FALSE(IsWindowEnabled(main_.window()));
        const auto style = GetWindowLongPtrW(about, GWL_STYLE);
        EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
        EXPECT_TRUE(GetWindowLongPtrW(about, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        const auto text = [about](int id) { return WindowTextOf(GetDlgItem(about, id)); };
        EXPECT_EQ(text(IDC_lblTitle), "Marrowick");
        EXPECT_EQ(text(IDC_lblVersion), "Version 0.01");
        EXPECT_EQ(text(IDC_lblCopyright), "(C) 2026 Marrowick Project");
        EXPECT_EQ(text(IDC_lblURL), "https://mrwk.example");
        EXPECT_EQ(text(IDC_fraNotice), "注意事項");
        EXPECT_EQ(text(IDC_lblNotice_0),
            "本ソフトウェアおよび作者は フュージョン・コミュニケーションズ株式会社 とは関係ございません。");
        EXPECT_EQ(text(IDC_lblNotice_1),
            "本ソフトウェアに関してフュージョン・コミュニケーションズ社へお問い合わせ等をされることはお止めください"
            "。");
        EXPECT_EQ(text(IDC_cmdOK), "OK");
        EXPECT_EQ(GetFocus(), GetDlgItem(about, IDC_cmdOK));
        EXPECT_TRUE(GetWindowLongPtrW(GetDlgItem(about, IDC_cmdOK), GWL_STYLE) & BS_DEFPUSHBUTTON);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(IsWindowEnabled(main_.window()));
}

TEST_F(AboutBoxTest, EscLeavesTheBoxOpenAndOKClosesIt)
{
    bool openAfterEsc = false;
    bool closedByOK = false;
    showAbout([&](HWND about) {
        ASSERT_TRUE(about);
        SendMessageW(about, WM_KEYDOWN, VK_ESCAPE, 0);
        SendMessageW(about, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0); // what Esc asks a dialog
        win32test::PumpMessages();
        openAfterEsc = IsWindow(about) && IsWindowVisible(about);
        SendMessageW(GetDlgItem(about, IDC_cmdOK), BM_CLICK, 0, 0);
        closedByOK = !IsWindowVisible(about) || !IsWindow(about);
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(closedByOK);
}

TEST_F(AboutBoxTest, ClickingTheLinkOpensItsAddressAndTheBoxStays)
{
    // The browser starts in the program's folder, whatever the current one.
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    wchar_t elsewhere[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, elsewhere);
    ASSERT_TRUE(SetCurrentDirectoryW(elsewhere));
    bool openAfterClick = false;
    showAbout([&](HWND about) {
        ASSERT_TRUE(about);
        HWND link = GetDlgItem(about, IDC_lblURL);
        SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        openAfterClick = IsWindow(about) && IsWindowVisible(about);
        ASSERT_EQ(shellCalls_.size(), 1U);
        EXPECT_EQ(shellCalls_.front().window, about);
    });
    SetCurrentDirectoryW(before);
    EXPECT_TRUE(openAfterClick);
    ASSERT_EQ(shellCalls_.size(), 1U);
    const ShellCall& call = shellCalls_.front();
    EXPECT_EQ(call.operation, "Open");
    EXPECT_EQ(call.file, "https://mrwk.example");
    EXPECT_EQ(call.parameters, "");
    EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring path(program);
    EXPECT_EQ(call.directory, path.substr(0, path.find_last_of(L'\\')));
}

TEST_F(AboutBoxTest, TheLinkIsBlueUnderlinedAndShowsThePointingHand)
{
    HCURSOR hand = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_POINTING_HAND));
    ASSERT_TRUE(hand);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(hand, &info));
    EXPECT_EQ(info.xHotspot, 12U);
    EXPECT_EQ(info.yHotspot, 1U);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);

    showAbout([&](HWND about) {
        ASSERT_TRUE(about);
        HWND link = GetDlgItem(about, IDC_lblURL);
        SendMessageW(about, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), hand);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_TRUE(font.lfUnderline);
        HDC dc = GetDC(link);
        SendMessageW(about, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(link));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
        ReleaseDC(link, dc);
    });
}

} // namespace
