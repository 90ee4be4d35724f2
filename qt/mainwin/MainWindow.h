#pragma once

#include <QMainWindow>

#include <array>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace statement {
struct Statement;
struct StatementSummary;
} // namespace statement

namespace qt::details {
class DetailWindows;
} // namespace qt::details

namespace qt::analysis {
class AnalysisWindowOpener;
} // namespace qt::analysis

namespace qt::mainwin {

/// frmMain: the summary of the statement last read, the commands to open a
/// statement and the buttons that list its calls and its connections.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /// statement is what the window shows; it must outlive the window.
    explicit MainWindow(statement::Statement& statement, QWidget* parent = nullptr);

    /// Reads the statement file at path, as File, Open does with the file the
    /// user chose; a failure is reported in a message box.
    void openStatement(const QString& path);

    /// Reads the statement file at path as openStatement does, once the event
    /// loop runs: for a file named at the program's start or dropped on the
    /// window, so that the window is up before any message about the file.
    void openStatementLater(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void openCommand();
    void showAbout();
    void showTelDetails();
    void showDupDetails();
    void showAnalysis();

private:
    struct SummaryBox {
        std::u16string statement::StatementSummary::*value;
        QLineEdit* box;
    };

    void buildControls();
    void buildMenus();

    void closeStatementWindows();
    void endOfLoad();

    statement::Statement& statement_;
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

    /// The ten text boxes in reading order, with the summary value each shows.
    std::array<SummaryBox, 10> summaryBoxes_{};
};

} // namespace qt::mainwin
