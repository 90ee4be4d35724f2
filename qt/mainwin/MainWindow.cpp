#include "qt/mainwin/MainWindow.h"

#include "forms/Forms.h"
#include "qt/analysis/AnalysisWindowOpener.h"
#include "qt/details/DetailWindows.h"
#include "qt/mainwin/AboutBox.h"
#include "qt/mainwin/OpenDialog.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/MessageBox.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"
#include "statement/RecordMessages.h"
#include "statement/StatementReader.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

#include <filesystem>

namespace qt::mainwin {
namespace {

// The path as the file system knows it, whatever its length or characters.
std::filesystem::path FileSystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The one local file that a drop carries, or empty.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

MainWindow::MainWindow(statement::Statement& statement, QWidget* parent)
    : QMainWindow(parent)
    , statement_(statement)
    , detailWindows_(new details::DetailWindows(statement, this))
    , analysisWindow_(new qt::analysis::AnalysisWindowOpener(statement, this))
{
    setObjectName(qt::winapi::ToQString(forms::frmMain.name));
    setWindowTitle(qt::winapi::ToQString(forms::frmMain.caption));
    setWindowIcon(resources::formIcon(forms::frmMain.icon));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(qt::winapi::WindowFont());
    setAcceptDrops(true);

    client_ = new QWidget(this);
    client_->setFixedSize(
        qt::winapi::ToPixels(forms::frmMain.clientWidth), qt::winapi::ToPixels(forms::frmMain.clientHeight));
    setCentralWidget(client_);

    buildControls();
    buildMenus();
    summaryBoxes_ = {{
        {&statement::StatementSummary::txtTelNum, txtTelNum},
        {&statement::StatementSummary::txtDateStart, txtDateStart},
        {&statement::StatementSummary::txtDateEnd, txtDateEnd},
        {&statement::StatementSummary::txtTotal, txtTotal},
        {&statement::StatementSummary::txtCountTel, txtCountTel},
        {&statement::StatementSummary::txtTimeTel, txtTimeTel},
        {&statement::StatementSummary::txtSubtotalTel, txtSubtotalTel},
        {&statement::StatementSummary::txtCountDup, txtCountDup},
        {&statement::StatementSummary::txtTimeDup, txtTimeDup},
        {&statement::StatementSummary::txtSubtotalDup, txtSubtotalDup},
    }};

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildControls()
{
    qt::winapi::CreateControls(forms::frmMain, client_);
    const auto label
        = [this](std::string_view name, int index) { return qt::winapi::FindControl<QLabel>(this, name, index); };
    const auto box = [this](std::string_view name) { return qt::winapi::FindControl<QLineEdit>(this, name); };

    fraSummary = qt::winapi::FindControl<QGroupBox>(this, "fraSummary");
    for (int i = 0; i < static_cast<int>(lblSummary.size()); ++i)
        lblSummary[static_cast<std::size_t>(i)] = label("lblSummary", i);
    txtTelNum = box("txtTelNum");
    txtDateStart = box("txtDateStart");
    txtDateEnd = box("txtDateEnd");
    txtTotal = box("txtTotal");

    fraSubtotal = qt::winapi::FindControl<QGroupBox>(this, "fraSubtotal");
    for (int i = 0; i < static_cast<int>(lblSubtotal.size()); ++i)
        lblSubtotal[static_cast<std::size_t>(i)] = label("lblSubtotal", i);
    for (int i = 0; i < static_cast<int>(linSubtotal.size()); ++i)
        linSubtotal[static_cast<std::size_t>(i)] = qt::winapi::FindControl<QWidget>(this, "linSubtotal", i);
    txtCountTel = box("txtCountTel");
    txtTimeTel = box("txtTimeTel");
    txtSubtotalTel = box("txtSubtotalTel");
    txtCountDup = box("txtCountDup");
    txtTimeDup = box("txtTimeDup");
    txtSubtotalDup = box("txtSubtotalDup");

    cmdDetailsTel = qt::winapi::FindControl<QPushButton>(this, "cmdDetailsTel");
    connect(cmdDetailsTel, &QPushButton::clicked, this, &MainWindow::showTelDetails);
    cmdDetailsDup = qt::winapi::FindControl<QPushButton>(this, "cmdDetailsDup");
    connect(cmdDetailsDup, &QPushButton::clicked, this, &MainWindow::showDupDetails);
}

void MainWindow::buildMenus()
{
    qt::winapi::CreateMenus(forms::frmMain, menuBar());
    const auto item = [this](std::string_view name) { return qt::winapi::FindControl<QAction>(this, name); };
    mnuFile = qt::winapi::FindControl<QMenu>(this, "mnuFile");
    mnuOpen = item("mnuOpen");
    connect(mnuOpen, &QAction::triggered, this, &MainWindow::openCommand);
    mnuSepFile1 = item("mnuSepFile1");
    mnuExit = item("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuView = qt::winapi::FindControl<QMenu>(this, "mnuView");
    mnuAnalysis = item("mnuAnalysis");
    connect(mnuAnalysis, &QAction::triggered, this, &MainWindow::showAnalysis);

    mnuHelp = qt::winapi::FindControl<QMenu>(this, "mnuHelp");
    mnuShowHelp = item("mnuShowHelp");
    mnuSepHelp1 = item("mnuSepHelp1");
    mnuAbout = item("mnuAbout");
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::openCommand()
{
    const QString path = ShowOpenDialog(this, StatementFileFilter());
    if (!path.isEmpty())
        openStatement(path);
}

void MainWindow::openStatement(const QString& path)
{
    statement::LoadCallbacks callbacks;
    callbacks.startOfLoad = [this] { closeStatementWindows(); };
    callbacks.endOfLoad = [this] { endOfLoad(); };
    const statement::LoadResult failure = statement::LoadStatement(FileSystemPath(path), statement_, callbacks);
    analysisWindow_->loadEnded(failure);
    if (failure) {
        qt::winapi::ShowMessageBox(this, QString::fromStdU16String(failure->message), QStringLiteral("Marrowick"),
            qt::winapi::MessageBoxIcon::Warning);
    } else if (statement_.recordsFound == 0) {
        // Read whole but no statement: say so, lest it pass for an empty one.
        const std::u16string notice = statement::RecordMessages(path.toStdU16String()).NoStatementRecords();
        qt::winapi::ShowMessageBox(this, QString::fromStdU16String(notice), QStringLiteral("Marrowick"),
            qt::winapi::MessageBoxIcon::Information);
    }
}

void MainWindow::openStatementLater(const QString& path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { openStatement(path); }, Qt::QueuedConnection);
}

void MainWindow::endOfLoad()
{
    for (const SummaryBox& summary : summaryBoxes_) {
        summary.box->setText(QString::fromStdU16String(statement_.summary.*summary.value));
        summary.box->setCursorPosition(0); // a value wider than its box shows its start
    }
    cmdDetailsTel->setEnabled(statement_.telDetails.HasRows());
    cmdDetailsDup->setEnabled(statement_.dupDetails.HasRows());
    // A failed load is analysed too: the window says what is missing.
    mnuAnalysis->setEnabled(true);
}

void MainWindow::showTelDetails()
{
    detailWindows_->showTel();
}

void MainWindow::showDupDetails()
{
    detailWindows_->showDup();
}

void MainWindow::showAnalysis()
{
    analysisWindow_->show();
}

void MainWindow::closeStatementWindows()
{
    detailWindows_->closeAll();
    analysisWindow_->close();
}

void MainWindow::showAbout()
{
    AboutBox about(this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closeStatementWindows();
    QMainWindow::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Read once the drop is over, so that a message box does not hold up the
    // program the file came from.
    openStatementLater(path);
}

} // namespace qt::mainwin
