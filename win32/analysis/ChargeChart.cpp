/*
 * Draws a bar chart of daily charges in a child window and shows a tip for the day under the
 * mouse. Create registers the window class when needed and hands a new object to its window, which
 * keeps the pointer in its user data; WindowProc routes messages through that pointer and deletes
 * the object with the window. Painting is also the layout step: Paint computes all positions from
 * the client size and dpi_ and leaves one rectangle per day in bars_. DayAt and BarRects read
 * those rectangles, so their answers are as of the last paint. MouseMoved turns the hit into tip
 * text and switches the tooltip on or off.
 */
#include "win32/analysis/ChargeChart.h"

#include "analysis/AnalysisTexts.h"
#include "forms/Forms.h"
#include "viewer/ChargeChart.h"
#include "win32/winapi/HighContrast.h"
#include "win32/winapi/Twips.h"
#include "win32/winapi/WideText.h"
#include "win32/winapi/WindowFont.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace win32::analysis {
namespace {

constexpr const wchar_t* kClassName = L"Marrowick.ChargeChart";

// The axis aims at a step every this many twips of its height.
constexpr int kTwipsPerStep = 600;

// The chart's title is its page's caption.
std::u16string_view ChartTitle()
{
    // Serves as the window's text in Create and as the heading drawn in Paint, so the two agree.
    return forms::FindControl(forms::frmAnalysis, "chtChargeByDay")->caption;
}

// The fill of each series: two colours apart in lightness as well as hue, and
// under high contrast the system's highlight and a hatch in the text colour.
struct SeriesBrushes {
    HBRUSH calls;
    HBRUSH connections;
    // Paint makes a fresh set each time, so a switch of high contrast or of the system colours
    // shows with the next paint.
    SeriesBrushes()
    {
        if (winapi::HighContrast()) {
            calls = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
            connections = CreateHatchBrush(HS_DIAGCROSS, GetSysColor(COLOR_WINDOWTEXT));
        } else {
            calls = CreateSolidBrush(RGB(0x1f, 0x5f, 0xa8));
            connections = CreateSolidBrush(RGB(0xf2, 0xa2, 0x3a));
        }
    }
    ~SeriesBrushes()
    {
        DeleteObject(calls);
        DeleteObject(connections);
    }
    // A copy would delete the same two GDI handles a second time.
    SeriesBrushes(const SeriesBrushes&) = delete;
    SeriesBrushes& operator=(const SeriesBrushes&) = delete;
};

// Measures in the font selected into dc, so the chart's font has to be selected before any layout
// is computed.
SIZE TextSize(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void DrawTextAt(HDC dc, const std::wstring& text, int x, int y)
{
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// A filled rectangle with a frame in the text colour, so that a bar shows on
// any background.
void FillBar(HDC dc, RECT rect, HBRUSH brush)
{
    // A part of zero charge has equal top and bottom and draws nothing, not even its frame.
    if (rect.bottom <= rect.top || rect.right <= rect.left)
        return;
    FillRect(dc, &rect, brush);
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWTEXT));
}

} // namespace

ChargeChart::ChargeChart(std::vector<::analysis::DayCharge> days)
    : days_(std::move(days))
{
}

HWND ChargeChart::Create(HWND parent, int id, std::vector<::analysis::DayCharge> days)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // The class is registered once per module; later charts find it and skip this.
    if (!GetClassInfoExW(instance, kClassName, &existing)) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = &ChargeChart::WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);
    }
    // The object travels as the creation parameter; WindowProc stores it at WM_NCCREATE, before
    // WM_CREATE needs it.
    auto* chart = new ChargeChart(std::move(days));
    // Created without a size and without WS_VISIBLE: the caller has to place the chart and show
    // it.
    HWND window = CreateWindowExW(0, kClassName, winapi::Wide(ChartTitle()).c_str(), WS_CHILD | WS_TABSTOP, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, chart);
    if (!window)
        delete chart;
    return window;
}

// No font or measure is kept between paints; Paint derives them all from dpi_, so storing the
// value and invalidating is enough.
void ChargeChart::SetDpi(HWND chart, UINT dpi)
{
    if (auto* self = reinterpret_cast<ChargeChart*>(GetWindowLongPtrW(chart, GWLP_USERDATA))) {
        self->dpi_ = dpi;
        InvalidateRect(chart, nullptr, FALSE);
    }
}

// Returns a copy, which later paints do not change. It is empty before the first paint, when the
// plot had no room, and when the window has no chart object.
std::vector<RECT> ChargeChart::BarRects(HWND chart)
{
    const auto* self = reinterpret_cast<const ChargeChart*>(GetWindowLongPtrW(chart, GWLP_USERDATA));
    return self ? self->bars_ : std::vector<RECT>{};
}

LRESULT CALLBACK ChargeChart::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ChargeChart*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Null for a message that arrives before WM_NCCREATE or after WM_NCDESTROY; the system's
    // default handling takes those.
    auto* self = reinterpret_cast<ChargeChart*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    // The last message of a window's life, so the object can go here. The pointer is cleared
    // first, so that nothing reaches the object while or after it is deleted.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The system makes a popup's owner a top-level window, not this child, so the tip would
        // outlive the chart if it were not destroyed here.
        if (self->tooltip_)
            DestroyWindow(self->tooltip_);
        delete self;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT ChargeChart::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        dpi_ = winapi::WindowDpi(window_);
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
            0, 0, 0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // The whole window is a single tool, named by its handle, and the tooltip subclasses it to
        // see the mouse itself. No messages need to be relayed.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(window_);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 1000); // the tip's lines as they are
        // Off until the mouse is over a day, which matches tipDay_ starting at -1.
        SendMessageW(tooltip_, TTM_ACTIVATE, FALSE, 0);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        RECT client{};
        GetClientRect(window_, &client);
        // Drawn off screen and copied at once, so that a resize does not flicker.
        HDC buffer = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
        HGDIOBJ old = SelectObject(buffer, bitmap);
        Paint(buffer, client);
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
        // A bitmap still selected into a device context cannot be deleted, so the old one goes
        // back first.
        SelectObject(buffer, old);
        DeleteObject(bitmap);
        DeleteDC(buffer);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_SIZE:
        InvalidateRect(window_, nullptr, FALSE);
        // Paints now instead of when the message queue runs empty, so bars_ soon fits the new
        // size.
        UpdateWindow(window_);
        return 0;
    case WM_MOUSEMOVE:
        // The coordinates are signed: they can be negative when the mouse is left of or above the
        // client area.
        MouseMoved(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ChargeChart::Paint(HDC dc, const RECT& client)
{
    const UINT dpi = dpi_;
    const auto px = [dpi](int twips) { return winapi::Twips(twips, dpi); };
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    HFONT font = winapi::CreateWindowFont(dpi);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int line = metrics.tmHeight;
    const int margin = px(120);
    const int gap = px(60);

    // From the top: the title and the charge axis's title; from the bottom:
    // the legend, the day axis's title and the days' labels; on the left the
    // charge axis's labels.
    const std::wstring title = winapi::Wide(ChartTitle());
    DrawTextAt(dc, title, (client.right - TextSize(dc, title).cx) / 2, margin);
    // Worked at 96 dpi with a line of 16 pixels and a client height of 300: margin 8 and gap 4
    // give legendTop 276, spanTop 256, labelsTop 240, plotTop 44 and plotBottom 236.
    const int legendTop = client.bottom - margin - line;
    const int spanTop = legendTop - gap - line;
    const int labelsTop = spanTop - line;
    const int plotTop = margin + line + gap + line; // the unit stands above the axis
    const int plotBottom = labelsTop - gap;

    // 600 twips are 40 pixels at 96 dpi, so a plot 192 pixels high aims at 4 steps. A plot lower
    // than one step still asks for 1.
    const int steps = std::max(1, (plotBottom - plotTop) / px(kTwipsPerStep));
    const viewer::ChargeAxis axis = viewer::ChargeAxisFor(days_, steps);
    // The widest label decides where the plot begins, so the labels are measured before plotLeft
    // is set. The loop needs a step above zero to end.
    int labelWidth = 0;
    for (std::int64_t value = axis.lowest; value <= axis.highest; value += axis.step)
        labelWidth = std::max<int>(labelWidth, TextSize(dc, winapi::Wide(::analysis::ChartYenLabel(value))).cx);
    const int plotLeft = margin + labelWidth + gap;
    const int plotRight = client.right - margin;
    // Cleared before the early return, so that a chart too small to plot leaves no old bars for
    // the mouse to hit. The return also keeps an empty days_ from the division that gives slot.
    bars_.clear();
    if (plotBottom <= plotTop || plotRight <= plotLeft || days_.empty()) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
        return;
    }
    const double span = static_cast<double>(axis.highest - axis.lowest);
    // Maps a charge to a pixel row, larger charges higher up. With an axis from 0 to 1000 and a
    // plot from row 50 to row 250, a charge of 250 lands on row 200. The axis must span more than
    // zero.
    const auto yOf = [&](std::int64_t value) {
        return plotBottom
            - static_cast<int>(std::lround(static_cast<double>(value - axis.lowest) / span * (plotBottom - plotTop)));
    };

    // The grid and the charge axis's labels, right-aligned to the axis.
    HPEN gridPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN axisPen = CreatePen(PS_SOLID, std::max(1, px(15)), GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ oldPen = SelectObject(dc, gridPen);
    for (std::int64_t value = axis.lowest; value <= axis.highest; value += axis.step) {
        const int y = yOf(value);
        MoveToEx(dc, plotLeft, y, nullptr);
        LineTo(dc, plotRight, y);
        const std::wstring text = winapi::Wide(::analysis::ChartYenLabel(value));
        DrawTextAt(dc, text, plotLeft - gap - TextSize(dc, text).cx, y - line / 2);
    }
    const std::wstring unit = winapi::Wide(::analysis::ChartYenAxisTitle());
    DrawTextAt(dc, unit, margin, plotTop - line - line / 2); // above the axis's labels

    // The bars, every day, and under them the days' labels, as many as fit.
    SeriesBrushes brushes;
    // With 30 days on 600 pixels a slot is 20 wide and a bar 16, leaving 4 between neighbours. If
    // a label needs 24 pixels, 24 / 20 rounds up to 2 and every second day is labelled.
    const double slot = static_cast<double>(plotRight - plotLeft) / static_cast<double>(days_.size());
    const int barWidth = std::max(1, static_cast<int>(slot * 0.8));
    const int labelRoom = TextSize(dc, L"30").cx + gap;
    const std::size_t labelEvery = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(labelRoom / slot)));
    const int zero = yOf(0);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        const ::analysis::DayCharge& day = days_[i];
        const int centre = plotLeft + static_cast<int>(slot * (static_cast<double>(i) + 0.5));
        const int left = centre - barWidth / 2;
        const int right = left + barWidth;
        // Each part goes up from zero when positive and down when a refund.
        const auto part = [&](std::int64_t from, std::int64_t charge) {
            const int a = yOf(from);
            const int b = yOf(from + charge);
            return RECT{left, std::min(a, b), right, std::max(a, b)};
        };
        // Calls of 300 and connections of 200 stack as 0 to 300 and 300 to 500. Calls of -100 and
        // connections of 200 have opposite signs, so both start at zero and go separate ways.
        const std::int64_t callsBase = 0;
        const std::int64_t connectionsBase
            = (day.connections >= 0) == (day.calls >= 0) ? day.calls : 0; // stacked on the side it shares
        const RECT calls = part(callsBase, day.calls);
        const RECT connections = part(connectionsBase, day.connections);
        FillBar(dc, calls, brushes.calls);
        FillBar(dc, connections, brushes.connections);
        const RECT whole{left, std::min<LONG>({calls.top, connections.top, zero}), right,
            std::max<LONG>({calls.bottom, connections.bottom, zero})};
        // One entry for each day, in the order of days_, even when its height is zero: DayAt's
        // index into bars_ is used on days_ as well.
        bars_.push_back(whole);
        if (i % labelEvery == 0) {
            const std::wstring label = winapi::Wide(::analysis::ChartDayLabel(day));
            DrawTextAt(dc, label, centre - TextSize(dc, label).cx / 2, labelsTop);
        }
    }
    // Drawn after the bars, so that the axis and the zero line stay visible over them.
    SelectObject(dc, axisPen);
    MoveToEx(dc, plotLeft, plotTop, nullptr);
    LineTo(dc, plotLeft, plotBottom);
    MoveToEx(dc, plotLeft, zero, nullptr);
    LineTo(dc, plotRight, zero);
    // The pens have to be out of the device context before they are deleted.
    SelectObject(dc, oldPen);
    DeleteObject(gridPen);
    DeleteObject(axisPen);

    const std::wstring spanText = winapi::Wide(::analysis::ChartDayAxisTitle(days_));
    DrawTextAt(dc, spanText, plotLeft + (plotRight - plotLeft - TextSize(dc, spanText).cx) / 2, spanTop);

    // The legend: a swatch of each series' fill before its name, centred.
    const int swatch = line;
    const std::wstring callsName = winapi::Wide(::analysis::ChartCallsName());
    const std::wstring connectionsName = winapi::Wide(::analysis::ChartConnectionsName());
    // Two swatches with their gaps, both names, and a margin between the two entries; the drawing
    // below advances x by the same amounts.
    const int legendWidth = 2 * (swatch + gap) + TextSize(dc, callsName).cx + margin + TextSize(dc, connectionsName).cx;
    int x = (client.right - legendWidth) / 2;
    FillBar(dc, RECT{x, legendTop, x + swatch, legendTop + swatch}, brushes.calls);
    x += swatch + gap;
    DrawTextAt(dc, callsName, x, legendTop);
    x += TextSize(dc, callsName).cx + margin;
    FillBar(dc, RECT{x, legendTop, x + swatch, legendTop + swatch}, brushes.connections);
    x += swatch + gap;
    DrawTextAt(dc, connectionsName, x, legendTop);

    SelectObject(dc, oldFont);
    DeleteObject(font);
}

int ChargeChart::DayAt(POINT point) const
{
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        // A day's whole column counts, so that a day without charge has a tip too.
        const RECT& bar = bars_[i];
        // The right edge is excluded, as in GDI rectangles. The space between two bars belongs to
        // no day and gives -1.
        if (point.x >= bar.left && point.x < bar.right)
            return static_cast<int>(i);
    }
    return -1;
}

void ChargeChart::MouseMoved(POINT point)
{
    const int day = DayAt(point);
    // Moves within one bar change nothing, so the tooltip is updated only when the day under the
    // mouse changes.
    if (day == tipDay_)
        return;
    tipDay_ = day;
    const std::wstring text
        = day < 0 ? std::wstring() : winapi::Wide(::analysis::ChartDayTip(days_[static_cast<std::size_t>(day)]));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // Window and ID must be those given to TTM_ADDTOOLW, by which the tooltip finds its tool.
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    // SendMessageW returns after the tooltip has handled the message, so the pointer into the
    // local text need only last until then.
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_, TTM_ACTIVATE, day >= 0, 0);
}

} // namespace win32::analysis
