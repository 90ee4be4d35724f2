#include "viewer/Viewer.h"

#include "locale/CodePage.h"
#include "statement/Model.h"
#include "statement/RecordMessages.h"
#include "viewer/MainWindowView.h"

#ifdef _WIN32
#include "statement/WindowsPath.h"
#endif

#include <array>
#include <system_error>

namespace viewer {
namespace {

struct SummaryBox {
    std::string_view box;
    std::u16string statement::StatementSummary::*value;
};

// The ten text boxes in reading order, with the summary value each shows.
constexpr std::array<SummaryBox, 10> kSummaryBoxes{{
    {"txtTelNum", &statement::StatementSummary::txtTelNum},
    {"txtDateStart", &statement::StatementSummary::txtDateStart},
    {"txtDateEnd", &statement::StatementSummary::txtDateEnd},
    {"txtTotal", &statement::StatementSummary::txtTotal},
    {"txtCountTel", &statement::StatementSummary::txtCountTel},
    {"txtTimeTel", &statement::StatementSummary::txtTimeTel},
    {"txtSubtotalTel", &statement::StatementSummary::txtSubtotalTel},
    {"txtCountDup", &statement::StatementSummary::txtCountDup},
    {"txtTimeDup", &statement::StatementSummary::txtTimeDup},
    {"txtSubtotalDup", &statement::StatementSummary::txtSubtotalDup},
}};

// The path as messages name it, as the reader names it in its own.
using statement::PathText;

std::filesystem::file_status Status(const std::filesystem::path& path, std::error_code& error)
{
#ifdef _WIN32
    return std::filesystem::status(statement::WindowsFilePath(path), error);
#else
    return std::filesystem::status(path, error);
#endif
}

} // namespace

std::u16string_view StatementFileFilter()
{
    using namespace std::string_view_literals;
    return u"CSV ファイル (*.csv)\0*.csv\0すべてのファイル\0*.*\0"sv;
}

Viewer::Viewer(statement::Statement& statement, MainWindowView& view)
    : statement_(statement)
    , view_(view)
{
}

void Viewer::mnuOpenClick()
{
    const std::filesystem::path path = view_.ShowOpenDialog(StatementFileFilter());
    if (!path.empty())
        OpenStatement(path);
}

void Viewer::OpenStatement(const std::filesystem::path& path)
{
    statement::LoadCallbacks callbacks;
    callbacks.startOfLoad = [this] { CloseStatementWindows(); };
    callbacks.endOfLoad = [this] { EndOfLoad(); };
    lastLoad_ = statement::LoadStatement(path, statement_, callbacks);
    const statement::RecordMessages messages(PathText(path));
    // Nothing is replaced silently: where bytes were read as U+FFFD, the
    // message says so, or an information of its own when the load went well.
    std::u16string replaced;
    if (statement_.replaced.places > 0)
        replaced = messages.ReplacedBytesNotice(statement_.replaced);
    if (lastLoad_) {
        std::u16string text = lastLoad_->message;
        if (!replaced.empty())
            text += u"\n\n" + replaced;
        view_.ShowMessage({MessageKind::Warning, std::u16string(kMessageTitle), text});
    } else if (statement_.recordsFound == 0) {
        // Read whole but no statement: say so, lest it pass for an empty one.
        view_.ShowMessage({MessageKind::Information, std::u16string(kMessageTitle), messages.NoStatementRecords()});
    } else if (!replaced.empty()) {
        view_.ShowMessage({MessageKind::Information, std::u16string(kMessageTitle), replaced});
    }
}

std::optional<std::filesystem::path> Viewer::DroppedStatement(std::span<const std::filesystem::path> dropped)
{
    for (const std::filesystem::path& path : dropped) {
        std::error_code error;
        const std::filesystem::file_status status = Status(path, error);
        if (!error && std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            return path;
    }
    return std::nullopt;
}

void Viewer::OpenDroppedStatement(std::span<const std::filesystem::path> dropped)
{
    const std::optional<std::filesystem::path> file = DroppedStatement(dropped);
    if (!file)
        return;
    if (dropped.size() > 1) {
        view_.ShowMessage({MessageKind::Information, std::u16string(kMessageTitle),
            u"一度に表示できる明細は一つだけです。最初のファイル「" + PathText(file->filename()) + u"」を開きます。"});
    }
    OpenStatement(*file);
}

void Viewer::cmdDetailsTelClick()
{
    view_.ShowTelWindow();
}

void Viewer::cmdDetailsDupClick()
{
    view_.ShowDupWindow();
}

void Viewer::mnuAnalysisClick()
{
    view_.ShowAnalysisWindow(lastLoad_);
}

void Viewer::mnuAboutClick()
{
    view_.ShowAboutBox();
}

void Viewer::mnuExitClick()
{
    view_.CloseMainWindow();
}

void Viewer::frmMainClosing()
{
    CloseStatementWindows();
}

void Viewer::CloseStatementWindows()
{
    view_.CloseDetailWindows();
    view_.CloseAnalysisWindow();
}

void Viewer::EndOfLoad()
{
    for (const SummaryBox& summary : kSummaryBoxes)
        view_.SetBoxText(summary.box, statement_.summary.*summary.value);
    view_.SetEnabled("cmdDetailsTel", statement_.telDetails.HasRows());
    view_.SetEnabled("cmdDetailsDup", statement_.dupDetails.HasRows());
    // A failed load is analysed too: the totals window says what is missing.
    view_.SetEnabled("mnuAnalysis", true);
}

} // namespace viewer
