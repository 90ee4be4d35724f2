// Figures of the Windows viewer under Wine, on the limit statement (32767 calls
// and 32767 connections):
//   - a header click on the call list, from the click to the list repainted,
//     beside a std::stable_sort of the same column's values;
//   - the peak working set with both lists open;
//   - start-up of marrowick.exe to frmMain shown, beside the start of
//     marrowick-dump.exe --version, under the same warm Wine server.
// Run through tools/wine-desktop (bench/win32/run-figures.sh), so that the
// windows are really drawn.
#include "bench/StatementGenerator.h"
#include "forms/Forms.h"
#include "sortrules/SortValue.h"
#include "statement/Conversions.h"
#include "statement/Model.h"
#include "win32/details/DetailWindows.h"
#include "win32/details/TelWindow.h"
#include "win32/ids/ControlIds.h"
#include "win32/mainwin/MainWindow.h"

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);

    std::printf("Limit statement: 32767 calls, 32767 connections; median of %d\n", kRepeats);
    std::printf("Filling the call list (SynchroData):            %8.1f ms\n", fill);
    std::printf("Header click to repainted, charge column:       %8.1f ms\n", Median(chargeClicks));
    std::printf("Header click to repainted, area (text) column:  %8.1f ms\n", Median(areaClicks));
    std::printf("std::stable_sort of the charge values:          %8.1f ms\n", Median(stableSorts));
    std::printf("Ratio click / stable_sort (charge):             %8.1f\n", Median(chargeClicks) / Median(stableSorts));
    std::printf("Peak working set, both lists open:              %8.1f MiB\n",
        static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0));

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
