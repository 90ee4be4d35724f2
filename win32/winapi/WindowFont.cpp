#include "win32/winapi/WindowFont.h"

#include "forms/Forms.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"

#include <array>
#include <map>

namespace win32::winapi {
namespace {

constexpr int kPoints = 9;
constexpr const wchar_t* kDesignFace = L"MS UI Gothic";

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(std::wstring_view face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

std::wstring MessageFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return kDesignFace;
    return metrics.lfMessageFont.lfFaceName;
}

HFONT MakeFont(int height, bool underline, const std::wstring& face)
{
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE, SHIFTJIS_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// The room a control leaves its caption: a button's and a frame's edges take some.
int TextRoom(const forms::Control& control, int width, UINT dpi)
{
    switch (control.kind) {
    case forms::ControlKind::CommandButton:
        return width - Twips(120, dpi);
    case forms::ControlKind::Frame:
        return width - Twips(240, dpi);
    default:
        return width;
    }
}

// The height in pixels at which face's captions all fit, from 9 points down.
int FittingHeight(const std::wstring& face, UINT dpi)
{
    static std::map<std::pair<std::wstring, UINT>, int> fitted;
    const auto known = fitted.find({face, dpi});
    if (known != fitted.end())
        return known->second;
    const int full = -MulDiv(kPoints, static_cast<int>(dpi), 72);
    int height = full;
    // Three points smaller at most: past that a text is better cut than unreadable.
    for (; height < full * 2 / 3; ++height) {
        HFONT font = MakeFont(height, false, face);
        const bool fits = CaptionsCutBy(font, dpi).empty();
        DeleteObject(font);
        if (fits)
            break;
    }
    fitted[{face, dpi}] = height;
    return height;
}

// A caption drawn on one line in the control's own width: not a wrapping
// label's, nor a list's, a tab strip's or a page's, whose tab sizes to it.
bool HasOneLineCaption(const forms::Form& form, const forms::Control& control)
{
    if (control.caption.empty() || control.wordWrap)
        return false;
    switch (control.kind) {
    case forms::ControlKind::ListView:
    case forms::ControlKind::TabStrip:
    case forms::ControlKind::Chart:
    case forms::ControlKind::ImageList:
        return false;
    default:
        break;
    }
    const forms::Control* parent = control.parent.empty() ? nullptr : forms::FindControl(form, control.parent);
    return !parent || parent->kind != forms::ControlKind::TabStrip;
}

} // namespace

std::wstring ChooseWindowFontFace(
    const std::function<bool(std::wstring_view face)>& installed, const std::wstring& messageFace)
{
    for (const wchar_t* face : {kDesignFace, L"Yu Gothic UI", L"Meiryo UI"}) {
        if (installed(face))
            return face;
    }
    return messageFace;
}

const std::wstring& WindowFontFace()
{
    static const std::wstring face = ChooseWindowFontFace(Installed, MessageFace());
    return face;
}

std::vector<std::string> CaptionsCutBy(HFONT font, UINT dpi)
{
    std::vector<std::string> cut;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    for (const forms::Form* form :
        {&forms::frmMain, &forms::frmAbout, &forms::frmTel, &forms::frmDup, &forms::frmAnalysis, &forms::frmFind}) {
        for (const forms::Control& control : form->controls) {
            if (!HasOneLineCaption(*form, control))
                continue;
            // "&T" shows as an underlined T.
            std::wstring text;
            const std::wstring caption = Wide(control.caption);
            for (std::size_t i = 0; i < caption.size(); ++i) {
                if (caption[i] == L'&' && i + 1 < caption.size())
                    ++i;
                text += caption[i];
            }
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            const int width = forms::TwipsToPixels(control.rect, static_cast<int>(dpi)).width;
            if (size.cx > TextRoom(control, width, dpi))
                cut.push_back(std::string(form->name) + "." + std::string(forms::DesignName(control)));
        }
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return cut;
}

HFONT CreateWindowFont(UINT dpi, bool underline, const std::wstring& face)
{
    const int height = face == kDesignFace ? -MulDiv(kPoints, static_cast<int>(dpi), 72) : FittingHeight(face, dpi);
    return MakeFont(height, underline, face);
}

HFONT CreateWindowFont(UINT dpi, bool underline)
{
    return CreateWindowFont(dpi, underline, WindowFontFace());
}

} // namespace win32::winapi
