#pragma once

#include "statement/StatementReader.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace statement {
struct Statement;
} // namespace statement

namespace viewer {

class MainWindowView;

/// The open dialog's filters: statement files first, then every file, each a
/// name and a pattern ended by NUL.
std::u16string_view StatementFileFilter();

/// The caption of every message the main window shows.
inline constexpr std::u16string_view kMessageTitle = u"Marrowick";

/// frmMain's behaviour, the same in every front end: what each command does,
/// what a load's outcome shows and which windows close when. The front end's
/// window hands it its events and shows what it is told through view.
class Viewer {
public:
    /// statement is what the viewer reads into and shows; both must outlive it.
    Viewer(statement::Statement& statement, MainWindowView& view);

    /// File, Open (also Ctrl+O): asks for a file and reads it.
    void mnuOpenClick();
    /// Reads the statement file at path, whether the user chose it, dropped it
    /// or named it on the command line: the summary boxes and the buttons
    /// follow the tables, and a failure, a file without any statement record
    /// or bytes read as U+FFFD are reported once the load is over.
    void OpenStatement(const std::filesystem::path& path);
    /// The file a drop of these would open: the first that is a file, not a
    /// folder; nothing when none is, and the window refuses the drop.
    static std::optional<std::filesystem::path> DroppedStatement(std::span<const std::filesystem::path> dropped);
    /// Reads the file a drop of these opens, on any of the viewer's windows;
    /// of several, says first that only one statement is shown at a time.
    void OpenDroppedStatement(std::span<const std::filesystem::path> dropped);

    void cmdDetailsTelClick();
    void cmdDetailsDupClick();
    void mnuAnalysisClick();
    void mnuAboutClick();
    void mnuExitClick();
    /// The main window is closing, by File, Exit or its close box.
    void frmMainClosing();

    /// How the last load ended; nothing before the first one and after a whole read.
    const statement::LoadResult& lastLoad() const { return lastLoad_; }

private:
    void CloseStatementWindows();
    void EndOfLoad();

    statement::Statement& statement_;
    MainWindowView& view_;
    statement::LoadResult lastLoad_;
};

} // namespace viewer
