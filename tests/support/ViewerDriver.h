#pragma once

#include "analysis/AnalysisTexts.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viewertest {

/// A message box as the user saw it; texts in UTF-8.
struct ShownMessage {
    bool information = false; // the information icon, or else the warning one
    std::string title;
    std::string text;
};

/// Drives one front end's real windows as a user does, for the behaviours
/// both front ends share (tests/viewer/behaviours/). Controls and windows are
/// named as in the forms tables; texts are UTF-8. Each front end's test
/// support makes one with MakeViewerDriver: a main window of its own, shown,
/// whose open dialog and message boxes the driver answers and records.
class ViewerDriver {
public:
    virtual ~ViewerDriver() = default;

    /// File, Open, with the dialog answering path, or cancelled for nothing.
    virtual void Open(const std::optional<std::filesystem::path>& path) = 0;
    /// Drops files on the main window as a file manager does, and lets the
    /// window handle what follows.
    virtual void Drop(const std::vector<std::filesystem::path>& files) = 0;
    /// How many times the open dialog came up.
    virtual int DialogsShown() const = 0;
    virtual std::vector<ShownMessage> Messages() const = 0;

    /// The text a text box of the main window shows.
    virtual std::string Text(std::string_view box) const = 0;
    /// Whether a button or a menu item of the main window is enabled.
    virtual bool Enabled(std::string_view control) const = 0;
    /// Clicks a button or a menu command of the main window.
    virtual void Click(std::string_view control) = 0;

    /// Whether frmTel, frmDup or frmAnalysis is open.
    virtual bool IsOpen(std::string_view window) const = 0;

    // A list is named by its window for a detail window (frmTel, frmDup) and
    // by its own name for one of the totals window (lvwCheck, lvwTelByArea ...).

    /// The cells of a 1-based column of an open list, top to bottom.
    virtual std::vector<std::string> Column(std::string_view list, int column) const = 0;
    /// Clicks the header of a 1-based column of an open list, its page shown first.
    virtual void ClickHeader(std::string_view list, int column) = 0;
    /// Selects these rows (0-based) of an open list and copies them as Ctrl+C
    /// does: what the clipboard then holds.
    virtual std::string Copy(std::string_view list, const std::vector<int>& rows) = 0;

    /// The text of a label of the open totals window (lblCompleteness).
    virtual std::string AnalysisText(std::string_view label) const = 0;
    /// The tabs of the open totals window's tab strip, left to right.
    virtual std::vector<std::string> AnalysisTabs() const = 0;
    /// The cells of the open totals window's check, a row at a time.
    virtual std::vector<std::vector<std::string>> CheckRows() const = 0;
    /// The mark each row of the check shows by its icon: "Match", "Mismatch"
    /// or "Unchecked".
    virtual std::vector<std::string> CheckMarks() const = 0;

    /// How this front end's clipboard ends a line of text.
    virtual std::string LineEnd() const = 0;
};

std::unique_ptr<ViewerDriver> MakeViewerDriver();

/// The name CheckMarks gives a row whose icon shows is the icon of a mark:
/// "Match", "Mismatch" or "Unchecked", or "no icon" when it is none of them.
template <typename IconShows> std::string MarkName(IconShows iconShows)
{
    using ::analysis::CheckMark;
    const std::pair<CheckMark, const char*> marks[]
        = {{CheckMark::Match, "Match"}, {CheckMark::Mismatch, "Mismatch"}, {CheckMark::Unchecked, "Unchecked"}};
    for (const auto& [mark, name] : marks) {
        if (iconShows(mark))
            return name;
    }
    return "no icon";
}

} // namespace viewertest
