#pragma once

#include "viewer/MainWindowView.h"
#include "viewer/Viewer.h"
#include "win32/analysis/AnalysisWindow.h"
#include "win32/details/DetailWindows.h"

#include <windows.h>

#include <shellapi.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace statement {
struct Statement;
} // namespace statement

namespace win32::mainwin {

/// frmMain: the summary of the statement last read, the commands to open a
/// statement and the buttons that list its calls and its connections. What
/// each command does and what a load shows is the viewer's; the window shows
/// what it is told.
class MainWindow : private viewer::MainWindowView {
public:
    /// statement is what the window shows and must outlive the window;
    /// onClosed runs once the window is gone (the program ends there).
    MainWindow(statement::Statement& statement, std::function<void()> onClosed);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Creates the window and shows it with showCommand.
    bool Create(int showCommand);
    HWND window() const { return window_; }
    details::DetailWindows& detailWindows() { return detailWindows_; }
    /// The open totals window, or nullptr.
    analysis::AnalysisWindow* analysisWindow() const { return analysisWindow_; }

    /// Reads the statement file at path, as File, Open does with the file the
    /// user chose; a failure is reported in a message box.
    void openStatement(const std::wstring& path);

    /// Reads the statement file at path once the window has handled the
    /// messages already waiting: a file named at the program's start.
    void openStatementLater(const std::wstring& path);

    /// Gives the window's accelerators and keyboard navigation their message;
    /// true when it was handled and is not to be dispatched.
    bool PreTranslateMessage(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildMenus();
    void LayOut(UINT dpi);
    void Command(int id);
    void dropFiles(HDROP drop);
    /// The tooltips that show a summary value too wide for its box.
    void AddBoxTips();

    std::filesystem::path ShowOpenDialog(std::u16string_view filter) override;
    void SetBoxText(std::string_view box, std::u16string_view text) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void ShowMessage(const viewer::Message& message) override;
    void ShowTelWindow() override;
    void ShowDupWindow() override;
    void CloseDetailWindows() override;
    void ShowAnalysisWindow(const statement::LoadResult& lastLoad) override;
    void CloseAnalysisWindow() override;
    void ShowAboutBox() override;
    void CloseMainWindow() override;

    viewer::Viewer viewer_;
    std::function<void()> onClosed_;
    details::DetailWindows detailWindows_;
    const statement::Statement& statement_;
    analysis::AnalysisWindow* analysisWindow_ = nullptr;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HWND focus_ = nullptr; // the control to give the focus back to
    std::wstring pendingFile_;
    HWND boxTips_ = nullptr;
    std::wstring tipText_; // the tip shown, which the tooltip reads from here
    std::vector<std::filesystem::path> pendingDrop_;
};

} // namespace win32::mainwin
