#include "win32/find/FindDialog.h"
#include "win32/find/ListFinder.h"

#include "tests/win32/WindowTestSupport.h"
#include "win32/ids/ControlIds.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window of one list, the rows far more than it shows at once: the number
// 03-0142-7777 in rows 1 and 150, "ABC" in row 40, the rest alike.
class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
            GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
        list_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0, 380,
            200, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(list_, nullptr);
        for (int column = 0; column < 2; ++column) {
            LVCOLUMNW header{};
            header.mask = LVCF_TEXT | LVCF_WIDTH;
            header.pszText = const_cast<wchar_t*>(column == 0 ? L"電話番号" : L"通話区分");
            header.cx = 120;
            SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&header));
        }
        for (int row = 0; row < 200; ++row) {
            std::wstring number = row == 1 || row == 150 ? L"03-0142-7777" : L"06-5555-5555";
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = number.data();
            SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            std::wstring kind = row == 40 ? L"ABC" : L"市内";
            LVITEMW sub{};
            sub.iSubItem = 1;
            sub.pszText = kind.data();
            SendMessageW(list_, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
        }
    }

    void TearDown() override
    {
        finder_.reset();
        DestroyWindow(window_);
        win32test::PumpMessages();
    }

    HWND OpenDialog()
    {
        finder_->ShowDialog();
        HWND dialog = finder_->dialog();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    void SetText(HWND dialog, const wchar_t* text) { SetDlgItemTextW(dialog, IDC_txtFind, text); }
    void Press(HWND dialog, int id)
    {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    std::string Result(HWND dialog) const { return win32test::WindowTextOf(GetDlgItem(dialog, IDC_lblResult)); }

    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        int row = -1;
        while ((row = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
            >= 0)
            rows.push_back(row);
        return rows;
    }

    // The row is selected alone, focused, and among the rows the list shows.
    void ExpectShown(int row) const
    {
        EXPECT_EQ(SelectedRows(), std::vector<int>{row});
        EXPECT_EQ(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), row);
        const int top = static_cast<int>(SendMessageW(list_, LVM_GETTOPINDEX, 0, 0));
        const int shown = static_cast<int>(SendMessageW(list_, LVM_GETCOUNTPERPAGE, 0, 0));
        EXPECT_GE(row, top) << "row " << row << " is scrolled into view";
        EXPECT_LT(row, top + shown) << "row " << row << " is scrolled into view";
    }

    HWND window_ = nullptr;
    HWND list_ = nullptr;
    std::unique_ptr<win32::find::ListFinder> finder_
        = std::make_unique<win32::find::ListFinder>(nullptr, [this] { return list_; });
};

TEST_F(FindDialogTest, CtrlFOpensAModelessDialogThatIgnoresCaseUntilToldOtherwise)
{
    finder_ = std::make_unique<win32::find::ListFinder>(window_, [this] { return list_; });
    ASSERT_TRUE(finder_->KeyDown('F', true, false));
    HWND dialog = finder_->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), window_);
    EXPECT_TRUE(IsWindowEnabled(window_)) << "modeless";
    EXPECT_EQ(win32test::WindowTextOf(dialog), "検索");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_chkIgnoreCase), BST_CHECKED);
    EXPECT_EQ(win32test::WindowTextOf(GetDlgItem(dialog, IDC_chkIgnoreCase)), "大文字と小文字を区別しない(&C)");
    EXPECT_EQ(win32test::WindowTextOf(GetDlgItem(dialog, IDC_cmdFindNext)), "次を検索(&F)");
    EXPECT_EQ(win32test::WindowTextOf(GetDlgItem(dialog, IDC_cmdFindPrevious)), "前を検索(&B)");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_cmdFindNext))) << "nothing to find yet";
    SetText(dialog, L"0142");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_cmdFindNext)));
    EXPECT_FALSE(finder_->KeyDown('C', true, false)) << "Ctrl+C is the list's own";
}

TEST_F(FindDialogTest, NextAndPreviousSelectTheRowsThatHoldTheTextGoingRoundTheList)
{
    HWND dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    SetText(dialog, L"０１４２");
    Press(dialog, IDC_cmdFindNext);
    ExpectShown(1);
    Press(dialog, IDC_cmdFindNext);
    ExpectShown(150);
    Press(dialog, IDC_cmdFindNext);
    ExpectShown(1);
    Press(dialog, IDC_cmdFindPrevious);
    ExpectShown(150);
    EXPECT_EQ(Result(dialog), "");
}

TEST_F(FindDialogTest, TextNoRowHoldsIsSaidInTheDialogAndTheSelectionStays)
{
    HWND dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    SetText(dialog, L"abc");
    Press(dialog, IDC_cmdFindNext);
    ExpectShown(40);

    SetText(dialog, L"東京");
    Press(dialog, IDC_cmdFindNext);
    EXPECT_EQ(Result(dialog), "「東京」は見つかりませんでした。");
    ExpectShown(40);

    SetText(dialog, L"abc");
    EXPECT_EQ(Result(dialog), "") << "a new text clears what was said";
    CheckDlgButton(dialog, IDC_chkIgnoreCase, BST_UNCHECKED);
    Press(dialog, IDC_cmdFindNext);
    EXPECT_EQ(Result(dialog), "「abc」は見つかりませんでした。") << "case counts once the box is cleared";
}

TEST_F(FindDialogTest, F3AndShiftF3FindAgainFromTheListAndFromTheDialog)
{
    EXPECT_TRUE(finder_->KeyDown(VK_F3, false, false));
    HWND dialog = finder_->dialog();
    ASSERT_NE(dialog, nullptr) << "F3 with nothing to find opens the dialog";
    SetText(dialog, L"0301427777");
    finder_->KeyDown(VK_F3, false, false);
    ExpectShown(1);
    finder_->KeyDown(VK_F3, false, false);
    ExpectShown(150);
    finder_->KeyDown(VK_F3, false, true);
    ExpectShown(1);

    // F3 in the dialog, as the program's message loop hands it on.
    MSG message{GetDlgItem(dialog, IDC_txtFind), WM_KEYDOWN, VK_F3, 0, 0, {}};
    EXPECT_TRUE(win32::find::FindDialog::PreTranslateMessage(message));
    ExpectShown(150);
}

} // namespace
