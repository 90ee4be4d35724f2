#pragma once

#include "statement/StatementReader.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace viewer {

enum class MessageKind { Warning, Information };

/// A message box: its icon, its caption and its text.
struct Message {
    MessageKind kind = MessageKind::Warning;
    std::u16string title;
    std::u16string text;
};

/// What a front end's main window does when the viewer asks: show a text, a
/// state or a message, and open or close the other windows. Controls are
/// named as in the forms tables ("txtTelNum", "cmdDetailsTel", "mnuAnalysis").
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    /// The open dialog with these filters (name, NUL, pattern, NUL, ...): the
    /// chosen file, or an empty path when the user cancelled.
    virtual std::filesystem::path ShowOpenDialog(std::u16string_view filter) = 0;
    /// Shows text in a text box, from its start.
    virtual void SetBoxText(std::string_view box, std::u16string_view text) = 0;
    /// Enables or disables a button or menu item; one the window lacks is left alone.
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    /// A message box owned by the main window; returns when the user closed it.
    virtual void ShowMessage(const Message& message) = 0;

    /// Shows frmTel or frmDup, or brings it forward when it is open.
    virtual void ShowTelWindow() = 0;
    virtual void ShowDupWindow() = 0;
    /// Closes both detail windows if they are open.
    virtual void CloseDetailWindows() = 0;
    /// Shows the totals window of a statement whose last load ended as lastLoad.
    virtual void ShowAnalysisWindow(const statement::LoadResult& lastLoad) = 0;
    /// Closes the totals window if it is open.
    virtual void CloseAnalysisWindow() = 0;
    /// The About box, modal to the main window.
    virtual void ShowAboutBox() = 0;
    /// Closes the main window, as its close box does.
    virtual void CloseMainWindow() = 0;
};

} // namespace viewer
