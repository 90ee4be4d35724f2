#pragma once

#include "viewer/MainWindowView.h"
#include "viewer/Viewer.h"

#include <QMainWindow>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace statement {
struct Statement;
} // namespace statement

namespace qt::details {
class DetailWindows;
} // namespace qt::details

namespace qt::analysis {
class AnalysisWindowOpener;
} // namespace qt::analysis

namespace qt::mainwin {

/// frmMain: the summary of the statement last read, the commands to open a
/// statement and the buttons that list its calls and its connections. What
/// each command does and what a load shows is the viewer's; the window shows
/// what it is told. It has no signals or slots of its own, so it goes
/// without Q_OBJECT (and moc).
class MainWindow : public QMainWindow, private viewer::MainWindowView {
public:
    /// statement is what the window shows; it must outlive the window.
    explicit MainWindow(statement::Statement& statement, QWidget* parent = nullptr);

    /// Reads the statement file at path, as File, Open does with the file the
    /// user chose; a failure is reported in a message box.
    void openStatement(const QString& path);

    /// Reads the statement file at path as openStatement does, once the event
    /// loop runs and the window is on screen: for a file named at the
    /// program's start, so that the window is up, and placed, before any
    /// message about the file, which is centred on it. The path is kept as it was
    /// given, bytes and all, whether or not its name is UTF-8.
    void openStatementLater(const std::filesystem::path& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// Drops on the list windows and the totals window, which open a file as
    /// a drop on this window does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    /// A window of the statement takes drops as this one does.
    void acceptDropsOn(QWidget* window);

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
    details::DetailWindows* detailWindows_ = nullptr;
    qt::analysis::AnalysisWindowOpener* analysisWindow_ = nullptr;
    QWidget* client_ = nullptr;

    QGroupBox* fraSummary = nullptr;
    std::array<QLabel*, 5> lblSummary{};
    QLineEdit* txtTelNum = nullptr;
    QLineEdit* txtDateStart = nullptr;
    QLineEdit* txtDateEnd = nullptr;
    QLineEdit* txtTotal = nullptr;

    QGroupBox* fraSubtotal = nullptr;
    std::array<QLabel*, 9> lblSubtotal{};
    std::array<QWidget*, 5> linSubtotal{};
    QLineEdit* txtCountTel = nullptr;
    QLineEdit* txtTimeTel = nullptr;
    QLineEdit* txtSubtotalTel = nullptr;
    QLineEdit* txtCountDup = nullptr;
    QLineEdit* txtTimeDup = nullptr;
    QLineEdit* txtSubtotalDup = nullptr;

    QPushButton* cmdDetailsTel = nullptr;
    QPushButton* cmdDetailsDup = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSepFile1 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuAnalysis = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuShowHelp = nullptr;
    QAction* mnuSepHelp1 = nullptr;
    QAction* mnuAbout = nullptr;
};

} // namespace qt::mainwin
