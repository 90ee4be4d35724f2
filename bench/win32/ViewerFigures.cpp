// Figures of the Windows viewer under Wine, on the limit statement (32767 calls
// and 32767 connections):
//   - a header click on the call list, from the click to the list repainted,
//     beside a std::stable_sort of the same column's values;
//   - opening the call list (the button to the list painted) and the totals
//     window (View, Totals to the window painted);
//   - a header click on the biggest breakdown list, the calls per number;
//   - what of these is Wine's own: the same two windows opened for a
//     statement without rows, the call list's shown rows repainted, and
//     LVM_SORTITEMS of the call list's rows with a comparison of item data
//     alone, once on rows already in that order and once on rows in the
//     opposite one;
//   - the peak working set with both lists and the totals window open, and
//     how much of it the heaps hold: the C runtime's (the program's own
//     allocations) and the others (Wine's own, the controls' items among
//     them), as HeapWalk counts their busy blocks;
//   - start-up of marrowick.exe to frmMain shown, beside the start of
//     marrowick-dump.exe --version, under the same warm Wine server.
// Run through tools/wine-desktop (bench/win32/run-figures.sh), so that the
// windows are really drawn.
#include "bench/StatementGenerator.h"
#include "forms/Forms.h"
#include "sortrules/SortValue.h"
#include "statement/Conversions.h"
#include "statement/Model.h"
#include "win32/analysis/AnalysisWindow.h"
#include "win32/details/DetailWindows.h"
#include "win32/details/TelWindow.h"
#include "win32/ids/ControlIds.h"
#include "win32/mainwin/MainWindow.h"

#include <windows.h>

#include <commctrl.h>
#include <malloc.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A click in the middle of a 1-based column's header, as the mouse gives it,
// and the list's repainting, which the click handler finishes before it returns.
double ClickToRepainted(HWND list, int column)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT rect{};
    SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column - 1), reinterpret_cast<LPARAM>(&rect));
    const LPARAM centre = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    const auto start = Clock::now();
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(header, WM_LBUTTONUP, 0, centre);
    GdiFlush();
    const auto end = Clock::now();
    PumpMessages();
    return Milliseconds(end - start);
}

// From a command to its window painted: the command's handler makes and shows
// the window; its first paint is then forced and flushed.
double CommandToPainted(HWND target, UINT message, WPARAM wParam, const std::function<HWND()>& shown)
{
    const auto start = Clock::now();
    SendMessageW(target, message, wParam, 0);
    HWND window = shown();
    if (!window)
        return -1;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    const auto end = Clock::now();
    PumpMessages();
    return Milliseconds(end - start);
}

struct HeapBytes {
    double runtime = 0; // the C runtime's heap: the program's own allocations
    double others = 0; // every other heap of the process: Wine's and the controls'
};

// The busy blocks of each heap of the process, as HeapWalk reports them.
HeapBytes BusyHeapBytes()
{
    HeapBytes bytes;
    const HANDLE runtime = reinterpret_cast<HANDLE>(_get_heap_handle());
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        double busy = 0;
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += static_cast<double>(entry.cbData);
        }
        HeapUnlock(heap);
        (heap == runtime ? bytes.runtime : bytes.others) += busy;
    }
    return bytes;
}

// The same column sorted by std::stable_sort of its values, read once.
double StableSortOfTheSameValues(const statement::TelDetails& table, forms::SortKind kind, bool descending)
{
    const auto start = Clock::now();
    std::vector<sortrules::SortValue> values;
    values.reserve(static_cast<std::size_t>(table.Count()));
    for (const statement::TelDetail& call : table)
        values.push_back(sortrules::ReadSortValue(kind, statement::FormatGrouped(call.Charge)));
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    const auto direction = descending ? sortrules::SortDirection::Descending : sortrules::SortDirection::Ascending;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return sortrules::CompareSortValues(
                   values[static_cast<std::size_t>(a)], values[static_cast<std::size_t>(b)], direction)
            == sortrules::Order::Before;
    });
    return Milliseconds(Clock::now() - start);
}

// From a window's making to its first paint flushed; the window is closed again.
double OpenedToPainted(const std::function<HWND()>& open)
{
    const auto start = Clock::now();
    HWND window = open();
    if (!window)
        return -1;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    const double elapsed = Milliseconds(Clock::now() - start);
    DestroyWindow(window);
    PumpMessages();
    return elapsed;
}

int CALLBACK ItemDataAscending(LPARAM first, LPARAM second, LPARAM)
{
    return first < second ? -1 : first > second ? 1 : 0;
}

int CALLBACK ItemDataDescending(LPARAM first, LPARAM second, LPARAM)
{
    return ItemDataAscending(second, first, 0);
}

double ListViewSort(HWND list, PFNLVCOMPARE compare)
{
    const auto start = Clock::now();
    SendMessageW(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(compare));
    return Milliseconds(Clock::now() - start);
}

// From CreateProcess to a visible top-level window of that caption in the new
// process (or to its end, for a program without windows).
double StartUp(const std::wstring& commandLine, const wchar_t* caption)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;
    const auto start = Clock::now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    double elapsed = -1;
    if (!caption) {
        WaitForSingleObject(process.hProcess, 30000);
        elapsed = Milliseconds(Clock::now() - start);
    } else {
        while (Milliseconds(Clock::now() - start) < 30000) {
            HWND window = FindWindowW(nullptr, caption);
            DWORD owner = 0;
            if (window)
                GetWindowThreadProcessId(window, &owner);
            if (window && owner == process.dwProcessId && IsWindowVisible(window)) {
                elapsed = Milliseconds(Clock::now() - start);
                PostMessageW(window, WM_CLOSE, 0, 0);
                break;
            }
            Sleep(1);
        }
        WaitForSingleObject(process.hProcess, 30000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    constexpr int kRepeats = 7;

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "marrowick-limit.csv";
    {
        std::ofstream out(file, std::ios::binary);
        out << bench::GenerateStatementAtLimit();
    }
    statement::Statement statement;
    win32::mainwin::MainWindow frmMain(statement, [] {});
    frmMain.Create(SW_SHOWNORMAL);
    frmMain.openStatement(file.wstring());
    std::filesystem::remove(file);
    const auto fillStart = Clock::now();
    SendMessageW(GetDlgItem(frmMain.window(), IDC_cmdDetailsTel), BM_CLICK, 0, 0);
    const double fill = Milliseconds(Clock::now() - fillStart);
    SendMessageW(GetDlgItem(frmMain.window(), IDC_cmdDetailsDup), BM_CLICK, 0, 0);
    PumpMessages();
    win32::details::TelWindow* tel = frmMain.detailWindows().telWindow();
    if (!tel || SendMessageW(tel->listView(), LVM_GETITEMCOUNT, 0, 0) != 32767) {
        std::fprintf(stderr, "The call list did not open with 32767 rows\n");
        return 1;
    }

    constexpr int kCharge = 6;
    constexpr int kArea = 4;
    std::vector<double> chargeClicks;
    std::vector<double> areaClicks;
    std::vector<double> stableSorts;
    for (int i = 0; i < kRepeats; ++i) {
        chargeClicks.push_back(ClickToRepainted(tel->listView(), kCharge));
        stableSorts.push_back(StableSortOfTheSameValues(statement.telDetails, forms::SortKind::Number, i % 2 == 1));
    }
    for (int i = 0; i < kRepeats; ++i)
        areaClicks.push_back(ClickToRepainted(tel->listView(), kArea));

    // The call list, closed and opened again: the button to the list painted.
    std::vector<double> listOpenings;
    for (int i = 0; i < kRepeats; ++i) {
        DestroyWindow(frmMain.detailWindows().telWindow()->window());
        PumpMessages();
        listOpenings.push_back(
            CommandToPainted(GetDlgItem(frmMain.window(), IDC_cmdDetailsTel), BM_CLICK, 0, [&]() -> HWND {
                win32::details::TelWindow* window = frmMain.detailWindows().telWindow();
                return window ? window->window() : nullptr;
            }));
    }
    tel = frmMain.detailWindows().telWindow();

    // The totals window, closed and opened again: each opening analyses afresh.
    const auto totalsWindow = [&]() -> HWND {
        win32::analysis::AnalysisWindow* window = frmMain.analysisWindow();
        return window ? window->window() : nullptr;
    };
    std::vector<double> totalsOpenings;
    for (int i = 0; i < kRepeats; ++i) {
        if (HWND open = totalsWindow()) {
            DestroyWindow(open);
            PumpMessages();
        }
        totalsOpenings.push_back(
            CommandToPainted(frmMain.window(), WM_COMMAND, MAKEWPARAM(IDC_mnuAnalysis, 0), totalsWindow));
    }
    HWND frmAnalysis = totalsWindow();
    HWND tabs = frmAnalysis ? GetDlgItem(frmAnalysis, IDC_tabBreakdowns) : nullptr;
    HWND byNumber = frmAnalysis ? GetDlgItem(frmAnalysis, IDC_lvwTelByNumber) : nullptr;
    if (!tabs || !byNumber) {
        std::fprintf(stderr, "The totals window did not open with its lists\n");
        return 1;
    }
    // Its page shown, as a user's click on the tab shows it.
    const int byNumberPage = 4;
    SendMessageW(tabs, TCM_SETCURFOCUS, byNumberPage, 0);
    PumpMessages();
    std::vector<double> breakdownClicks;
    constexpr int kBreakdownCharge = 4;
    for (int i = 0; i < kRepeats; ++i)
        breakdownClicks.push_back(ClickToRepainted(byNumber, kBreakdownCharge));

    // Wine's own part: the windows without rows, and its sort alone.
    const statement::Statement empty;
    std::vector<double> emptyListOpenings;
    std::vector<double> emptyTotalsOpenings;
    std::vector<double> sortsInOrder;
    std::vector<double> sortsReversed;
    std::vector<double> rowRepaints;
    for (int i = 0; i < kRepeats; ++i) {
        emptyListOpenings.push_back(OpenedToPainted([&]() -> HWND {
            win32::details::TelWindow* window = win32::details::TelWindow::Open(empty, [] {});
            return window ? window->window() : nullptr;
        }));
        emptyTotalsOpenings.push_back(OpenedToPainted([&]() -> HWND {
            win32::analysis::AnalysisWindow* window = win32::analysis::AnalysisWindow::Open(empty, {}, [] {});
            return window ? window->window() : nullptr;
        }));
        ListViewSort(tel->listView(), ItemDataAscending);
        sortsInOrder.push_back(ListViewSort(tel->listView(), ItemDataAscending));
        sortsReversed.push_back(ListViewSort(tel->listView(), ItemDataDescending));
        const auto start = Clock::now();
        InvalidateRect(tel->listView(), nullptr, TRUE);
        UpdateWindow(tel->listView());
        GdiFlush();
        rowRepaints.push_back(Milliseconds(Clock::now() - start));
    }

    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    const HeapBytes heaps = BusyHeapBytes();

    std::printf("Limit statement: 32767 calls, 32767 connections; median of %d\n", kRepeats);
    std::printf("Filling the call list (SynchroData):            %8.1f ms\n", fill);
    std::printf("Header click to repainted, charge column:       %8.1f ms\n", Median(chargeClicks));
    std::printf("Header click to repainted, area (text) column:  %8.1f ms\n", Median(areaClicks));
    std::printf("std::stable_sort of the charge values:          %8.1f ms\n", Median(stableSorts));
    std::printf("Ratio click / stable_sort (charge):             %8.1f\n", Median(chargeClicks) / Median(stableSorts));
    std::printf("Opening the call list to painted:               %8.1f ms\n", Median(listOpenings));
    std::printf("View, Totals to the totals window painted:      %8.1f ms\n", Median(totalsOpenings));
    std::printf("Header click to repainted, calls per number (%d rows), charge: %8.1f ms\n",
        static_cast<int>(SendMessageW(byNumber, LVM_GETITEMCOUNT, 0, 0)), Median(breakdownClicks));
    std::printf("Wine's own part:\n");
    std::printf("  opening the call list without rows to painted:  %6.1f ms\n", Median(emptyListOpenings));
    std::printf("  opening the totals window without rows:         %6.1f ms\n", Median(emptyTotalsOpenings));
    std::printf("  repainting the rows the call list shows:         %5.1f ms\n", Median(rowRepaints));
    std::printf("  LVM_SORTITEMS by item data, rows in that order:  %5.1f ms\n", Median(sortsInOrder));
    std::printf("  LVM_SORTITEMS by item data, rows in reverse:     %5.1f ms\n", Median(sortsReversed));
    constexpr double kMiB = 1024.0 * 1024.0;
    std::printf("Peak working set, both lists and the totals open: %6.1f MiB\n",
        static_cast<double>(memory.PeakWorkingSetSize) / kMiB);
    std::printf("  busy in the C runtime's heap (the program's):   %6.1f MiB\n", heaps.runtime / kMiB);
    std::printf("  busy in the other heaps (Wine's, the controls'): %5.1f MiB\n", heaps.others / kMiB);

    if (argc > 2) {
        // argv[1] and argv[2]: marrowick.exe and marrowick-dump.exe.
        const std::wstring viewerLine = L"\"" + std::wstring(argv[1]) + L"\"";
        const std::wstring dumpLine = L"\"" + std::wstring(argv[2]) + L"\" --version";
        StartUp(viewerLine, L"Marrowick"); // warms the server and the caches
        std::vector<double> viewer;
        std::vector<double> dump;
        for (int i = 0; i < kRepeats; ++i) {
            viewer.push_back(StartUp(viewerLine, L"Marrowick"));
            dump.push_back(StartUp(dumpLine, nullptr));
        }
        std::printf("Start-up of marrowick.exe to frmMain shown:     %8.1f ms\n", Median(viewer));
        std::printf("Start and end of marrowick-dump.exe --version:  %8.1f ms\n", Median(dump));
        std::printf("Ratio viewer / dump:                            %8.1f\n", Median(viewer) / Median(dump));
    }
    return 0;
}
