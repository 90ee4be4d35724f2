#include "forms/Forms.h"
#include "statement/Model.h"
#include "tests/win32/WindowTestSupport.h"
#include "win32/ids/ControlIds.h"
#include "win32/mainwin/MainWindow.h"
#include "win32/winapi/FormControls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left)
        + "x" + std::to_string(rect.bottom - rect.top);
}

// The table's place of a control in its form's client area, at 96 dpi.
std::string Expected(const forms::Form& form, std::string_view parent, int left, int top, int width, int height)
{
    if (const forms::Control* frame = parent.empty() ? nullptr : forms::FindControl(form, parent)) {
        left += frame->rect.left;
        top += frame->rect.top;
    }
    return Describe(RECT{left / 15, top / 15, (left + width) / 15, (top + height) / 15});
}

// Every control and grid line of form, in window, against the table.
void ExpectLaidOutAsTheTable(HWND window, const forms::Form& form, const std::function<bool(int id)>& sizeIsOwn)
{
    for (const forms::Control& control : form.controls) {
        if (control.kind == forms::ControlKind::ImageList || control.kind == forms::ControlKind::ListView)
            continue;
        const std::string name = forms::DesignName(control);
        HWND child = GetDlgItem(window, win32::winapi::ControlId(control));
        ASSERT_TRUE(child) << name;
        const RECT rect = win32test::RectInParent(child);
        if (sizeIsOwn(GetDlgCtrlID(child))) {
            const std::string expected = Expected(form, control.parent, control.rect.left, control.rect.top, 0, 0);
            EXPECT_EQ(Describe(RECT{rect.left, rect.top, rect.left, rect.top}), expected) << name;
        } else {
            EXPECT_EQ(Describe(rect),
                Expected(
                    form, control.parent, control.rect.left, control.rect.top, control.rect.width, control.rect.height))
                << name;
        }
        if (!control.caption.empty()) {
            EXPECT_EQ(win32test::WindowTextOf(child), locale::utf8::Encode(control.caption)) << name;
        }
    }
    for (const forms::Line& line : form.lines) {
        const std::string name = forms::DesignName(line);
        HWND child = GetDlgItem(window, win32::winapi::ControlId(name));
        ASSERT_TRUE(child) << name;
        // One pixel wide (or high), from its start to its end.
        const int width = line.x1 == line.x2 ? 15 : line.x2 - line.x1;
        const int height = line.y1 == line.y2 ? 15 : line.y2 - line.y1;
        EXPECT_EQ(
            Describe(win32test::RectInParent(child)), Expected(form, line.parent, line.x1, line.y1, width, height))
            << name;
    }
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(main_.Create(SW_SHOWNORMAL)); }

    statement::Statement statement_;
    win32::mainwin::MainWindow main_{statement_, [] {}};
};

TEST_F(LayoutTest, TheMainWindowIsLaidOutAsItsTableAt96Dpi)
{
    ASSERT_EQ(GetDpiForWindow(main_.window()), 96U);
    EXPECT_EQ(Describe(win32test::ClientRect(main_.window())), "0,0 361x265"); // 5415 x 3975 twips
    // Two places written out, to show what the table's twips come to.
    EXPECT_EQ(Describe(win32test::RectInParent(GetDlgItem(main_.window(), IDC_txtTelNum))), "120,32 81x18");
    EXPECT_EQ(Describe(win32test::RectInParent(GetDlgItem(main_.window(), IDC_linSubtotal_3))), "16,152 328x1");
    ExpectLaidOutAsTheTable(main_.window(), forms::frmMain, [](int) { return false; });
}

TEST_F(LayoutTest, EveryWindowUsesMsUiGothicNinePointInShiftJis)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(main_.window(), IDC_txtTelNum), WM_GETFONT, 0, 0)),
        sizeof font, &font);
    EXPECT_EQ(win32test::Utf8(font.lfFaceName), "MS UI Gothic");
    EXPECT_EQ(font.lfHeight, -12); // 9 points at 96 dpi
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
}

TEST_F(LayoutTest, TheAboutBoxIsLaidOutAsItsTableAt96Dpi)
{
    bool checked = false;
    win32test::WhileModalShown(main_.window(), IDC_mnuAbout, L"バージョン情報", [&](HWND about) {
        ASSERT_TRUE(about);
        checked = true;
        EXPECT_EQ(Describe(win32test::ClientRect(about)), "0,0 321x185"); // 4815 x 2775 twips
        // The link sizes itself to its text.
        ExpectLaidOutAsTheTable(about, forms::frmAbout, [](int id) { return id == IDC_lblURL; });
        RECT owner{};
        RECT box{};
        GetWindowRect(main_.window(), &owner);
        GetWindowRect(about, &box);
        EXPECT_LE(std::abs((owner.left + owner.right) - (box.left + box.right)), 2); // centred on its owner
    });
    EXPECT_TRUE(checked);
}

} // namespace
