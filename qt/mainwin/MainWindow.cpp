#include "qt/mainwin/MainWindow.h"

#include "forms/Forms.h"
#include "qt/analysis/AnalysisWindow.h"
#include "qt/analysis/AnalysisWindowOpener.h"
#include "qt/details/DetailWindows.h"
#include "qt/details/DupWindow.h"
#include "qt/details/TelWindow.h"
#include "qt/mainwin/AboutBox.h"
#include "qt/mainwin/OpenDialog.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/MessageBox.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qt::mainwin {
namespace {

// The path as the file system knows it, whatever its length or characters.
std::filesystem::path FileSystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The path of a local file URL, as its bytes: a file manager writes a name
// that is no UTF-8 with its bytes percent-encoded, which QUrl's text would
// turn into U+FFFD. Nothing for a URL that names no local file.
std::optional<std::filesystem::path> LocalFilePath(const QByteArray& url)
{
    constexpr std::string_view kScheme = "file://";
    const std::string_view text(url.constData(), static_cast<std::size_t>(url.size()));
    if (!text.starts_with(kScheme))
        return std::nullopt;
    const std::string_view rest = text.substr(kScheme.size());
    const std::size_t pathStart = rest.find('/');
    if (pathStart == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = rest.substr(0, pathStart);
    if (!host.empty() && host != "localhost")
        return std::nullopt;
    const std::string_view path = rest.substr(pathStart);
    const QByteArray encoded(path.data(), static_cast<qsizetype>(path.size()));
    return std::filesystem::path(QByteArray::fromPercentEncoding(encoded).toStdString());
}

// The local files that a drop carries; none when it carries anything else.
// They are read from the URL list as it came, which keeps their bytes.
std::vector<std::filesystem::path> DroppedFiles(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    std::vector<std::filesystem::path> files;
    for (const QByteArray& line : mime->data(QStringLiteral("text/uri-list")).split('\n')) {
        const QByteArray url = line.trimmed();
        if (url.isEmpty() || url.startsWith('#'))
            continue;
        const std::optional<std::filesystem::path> path = LocalFilePath(url);
        if (!path)
            return {};
        files.push_back(*path);
    }
    if (!files.empty())
        return files;
    // URLs that come in no list of their own, as Qt's texts.
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        files.push_back(FileSystemPath(url.toLocalFile()));
    }
    return files;
}

// Does what it is given once a window is on screen (exposed): by then the
// window manager has placed it, so that a message box owned by it is centred
// on it rather than on where the window was before it was placed.
class WhenExposed : public QObject {
public:
    WhenExposed(QWindow* window, std::function<void()> act)
        : QObject(window)
        , act_(std::move(act))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && act_) {
            QMetaObject::invokeMethod(watched, std::exchange(act_, nullptr), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> act_;
};

} // namespace

MainWindow::MainWindow(statement::Statement& statement, QWidget* parent)
    : QMainWindow(parent)
    , viewer_(statement, *this)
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
    connect(cmdDetailsTel, &QPushButton::clicked, this, [this] { viewer_.cmdDetailsTelClick(); });
    cmdDetailsDup = qt::winapi::FindControl<QPushButton>(this, "cmdDetailsDup");
    connect(cmdDetailsDup, &QPushButton::clicked, this, [this] { viewer_.cmdDetailsDupClick(); });
}

void MainWindow::buildMenus()
{
    qt::winapi::CreateMenus(forms::frmMain, menuBar());
    const auto item = [this](std::string_view name) { return qt::winapi::FindControl<QAction>(this, name); };
    mnuFile = qt::winapi::FindControl<QMenu>(this, "mnuFile");
    mnuOpen = item("mnuOpen");
    connect(mnuOpen, &QAction::triggered, this, [this] { viewer_.mnuOpenClick(); });
    mnuSepFile1 = item("mnuSepFile1");
    mnuExit = item("mnuExit");
    connect(mnuExit, &QAction::triggered, this, [this] { viewer_.mnuExitClick(); });

    mnuView = qt::winapi::FindControl<QMenu>(this, "mnuView");
    mnuAnalysis = item("mnuAnalysis");
    connect(mnuAnalysis, &QAction::triggered, this, [this] { viewer_.mnuAnalysisClick(); });

    mnuHelp = qt::winapi::FindControl<QMenu>(this, "mnuHelp");
    mnuShowHelp = item("mnuShowHelp");
    mnuSepHelp1 = item("mnuSepHelp1");
    mnuAbout = item("mnuAbout");
    connect(mnuAbout, &QAction::triggered, this, [this] { viewer_.mnuAboutClick(); });
}

void MainWindow::openStatement(const QString& path)
{
    viewer_.OpenStatement(FileSystemPath(path));
}

void MainWindow::openStatementLater(const std::filesystem::path& path)
{
    const auto open = [this, path] { viewer_.OpenStatement(path); };
    if (!windowHandle())
        create();
    if (windowHandle()->isExposed())
        QMetaObject::invokeMethod(this, open, Qt::QueuedConnection);
    else
        new WhenExposed(windowHandle(), open);
}

std::filesystem::path MainWindow::ShowOpenDialog(std::u16string_view filter)
{
    const QString path = mainwin::ShowOpenDialog(this, QString::fromUtf16(filter.data(), std::ssize(filter)));
    return path.isEmpty() ? std::filesystem::path() : FileSystemPath(path);
}

void MainWindow::SetBoxText(std::string_view name, std::u16string_view text)
{
    auto* box = qt::winapi::FindControl<QLineEdit>(this, name);
    box->setText(QString::fromUtf16(text.data(), std::ssize(text)));
    box->setCursorPosition(0); // a value wider than its box shows its start
}

void MainWindow::SetEnabled(std::string_view name, bool enabled)
{
    if (auto* control = qt::winapi::FindControl<QObject>(this, name)) {
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(enabled);
        else if (auto* action = qobject_cast<QAction*>(control))
            action->setEnabled(enabled);
    }
}

void MainWindow::ShowMessage(const viewer::Message& message)
{
    const qt::winapi::MessageBoxIcon icon = message.kind == viewer::MessageKind::Information
        ? qt::winapi::MessageBoxIcon::Information
        : qt::winapi::MessageBoxIcon::Warning;
    qt::winapi::ShowMessageBox(
        this, QString::fromStdU16String(message.text), QString::fromStdU16String(message.title), icon);
}

void MainWindow::ShowTelWindow()
{
    detailWindows_->showTel();
    acceptDropsOn(detailWindows_->telWindow());
}

void MainWindow::ShowDupWindow()
{
    detailWindows_->showDup();
    acceptDropsOn(detailWindows_->dupWindow());
}

void MainWindow::CloseDetailWindows()
{
    detailWindows_->closeAll();
}

void MainWindow::ShowAnalysisWindow(const statement::LoadResult& lastLoad)
{
    analysisWindow_->loadEnded(lastLoad);
    analysisWindow_->show();
    acceptDropsOn(analysisWindow_->window());
}

void MainWindow::CloseAnalysisWindow()
{
    analysisWindow_->close();
}

void MainWindow::ShowAboutBox()
{
    AboutBox about(this);
    about.exec();
}

void MainWindow::CloseMainWindow()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    viewer_.frmMainClosing();
    QMainWindow::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (viewer::Viewer::DroppedStatement(DroppedFiles(event->mimeData())))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    std::vector<std::filesystem::path> files = DroppedFiles(event->mimeData());
    if (!viewer::Viewer::DroppedStatement(files))
        return;
    event->acceptProposedAction();
    // Read once the drop is over, so that a message box does not hold up the
    // program the files came from.
    QMetaObject::invokeMethod(
        this, [this, files = std::move(files)] { viewer_.OpenDroppedStatement(files); }, Qt::QueuedConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void MainWindow::acceptDropsOn(QWidget* window)
{
    if (!window)
        return;
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

} // namespace qt::mainwin
