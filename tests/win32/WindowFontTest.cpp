// The windows' font where "MS UI Gothic" is missing: the Japanese UI fonts
// Windows brings in turn, else the message font, at a size whose captions fit.
#include "win32/winapi/WindowFont.h"
#include "tests/win32/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(WindowFontFace, IsTheFirstInstalledOfTheJapaneseUiFontsElseTheMessageFont)
{
    struct Case {
        std::set<std::wstring> installed;
        std::wstring face;
    };
    const Case cases[] = {
        {{L"MS UI Gothic", L"Yu Gothic UI", L"Meiryo UI"}, L"MS UI Gothic"},
        {{L"Meiryo UI", L"Yu Gothic UI"}, L"Yu Gothic UI"}, // Windows without the supplemental fonts
        {{L"Meiryo UI"}, L"Meiryo UI"}, {{L"Segoe UI"}, L"Segoe UI"}, // the message font
    };
    for (const Case& c : cases) {
        const auto installed = [&](std::wstring_view face) { return c.installed.contains(std::wstring(face)); };
        EXPECT_EQ(win32::winapi::ChooseWindowFontFace(installed, L"Segoe UI"), c.face);
    }
}

std::wstring FaceOf(HFONT font)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return face;
}

LONG HeightOf(HFONT font)
{
    LOGFONTW logical{};
    GetObjectW(font, sizeof logical, &logical);
    return logical.lfHeight;
}

// Fonts that Wine has without the prefix's stand-in for "MS UI Gothic": its
// message font and a Japanese font of the system's own, at the dots per inch
// of the screens a user has. Every caption fits, at no less than 6 points.
TEST(WindowFontFallback, EveryCaptionFitsItsControlInTheFontsThereAre)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const std::wstring messageFace = metrics.lfMessageFont.lfFaceName;
    for (const std::wstring& face : {messageFace, std::wstring(L"IPAPGothic")}) {
        for (const UINT dpi : {96U, 144U, 192U}) {
            HFONT font = win32::winapi::CreateWindowFont(dpi, false, face);
            EXPECT_EQ(FaceOf(font), face) << "a face Wine has";
            EXPECT_EQ(win32::winapi::CaptionsCutBy(font, dpi), std::vector<std::string>{})
                << win32test::Utf8(face) << " at " << dpi;
            EXPECT_LE(HeightOf(font), -MulDiv(6, static_cast<int>(dpi), 72)) << win32test::Utf8(face) << " at " << dpi;
            DeleteObject(font);
        }
    }
}

// The forms are laid out for it, so it is never made smaller (under Wine a
// font of other measures stands in for it, so its fit is not measured here).
TEST(WindowFontFallback, TheDesignFontIsAlwaysNinePoints)
{
    for (const UINT dpi : {96U, 144U, 192U}) {
        HFONT font = win32::winapi::CreateWindowFont(dpi, false, L"MS UI Gothic");
        EXPECT_EQ(HeightOf(font), -MulDiv(9, static_cast<int>(dpi), 72)) << dpi;
        DeleteObject(font);
    }
}

} // namespace
