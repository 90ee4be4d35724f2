#pragma once

#include "analysis/DailyCharges.h"

#include <windows.h>

#include <vector>

namespace win32::analysis {

/// The chart of the charge per day, drawn with GDI: one bar per day of the
/// period, the calls' charge below the connections', the charge axis in round
/// grouped numbers with its unit, the days under the bars, a legend and a
/// tooltip with the day's values. Every measure follows the window's dots per
/// inch; under high contrast it draws in the system's colours, the two series
/// told apart by a hatch as well.
class ChargeChart {
public:
    /// Creates the chart as a child of parent with control ID id.
    static HWND Create(HWND parent, int id, std::vector<::analysis::DayCharge> days);

    /// Draws the chart at dpi from now on, as its window's dots per inch
    /// changed with the window's.
    static void SetDpi(HWND chart, UINT dpi);

    /// The bars of a chart window as last laid out, one per day (a day
    /// without charge has an empty one at the axis), in client coordinates.
    static std::vector<RECT> BarRects(HWND chart);

private:
    explicit ChargeChart(std::vector<::analysis::DayCharge> days);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc, const RECT& client);
    void MouseMoved(POINT point);
    int DayAt(POINT point) const;

    std::vector<::analysis::DayCharge> days_;
    std::vector<RECT> bars_; // as last painted
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    int tipDay_ = -1;
};

} // namespace win32::analysis
