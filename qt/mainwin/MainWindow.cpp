#include "qt/mainwin/MainWindow.h"

#include "qt/details/DetailWindows.h"
#include "qt/mainwin/AboutBox.h"
#include "qt/mainwin/OpenDialog.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/MessageBox.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"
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
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

#include <filesystem>

namespace mainwin {
namespace {

QLabel* MakeLabel(
    QWidget* parent, const QString& name, const QString& text, const QRect& geometry, Qt::Alignment horizontal)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Labels keep their text at the top, as the text boxes beside them do.
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QLineEdit* MakeSummaryBox(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment horizontal,
    const QString& accessibleName)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setAlignment(horizontal | Qt::AlignVCenter);
    box->setReadOnly(true);
    box->setFont(platform::ValueFont());
    box->setAccessibleName(accessibleName);
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, palette.brush(group, QPalette::Button));
    box->setPalette(palette);
    return box;
}

// A grid line of the subtotal frame, in the shadow colour of buttons.
QWidget* MakeLine(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::Dark);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QRect VerticalLine(int x, int top, int bottom)
{
    return platform::TwipsRect(x, top, 15, bottom - top);
}

QRect HorizontalLine(int y, int left, int right)
{
    return platform::TwipsRect(left, y, right - left, 15);
}

QString ArrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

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
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Marrowick"));
    setWindowIcon(resources::ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(platform::WindowFont());
    setAcceptDrops(true);

    client_ = new QWidget(this);
    client_->setFixedSize(platform::Twips(5415), platform::Twips(3975));
    setCentralWidget(client_);

    buildSummaryFrame();
    buildSubtotalFrame();
    buildButtons();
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
    setFocusOrder();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildSummaryFrame()
{
    fraSummary = new QGroupBox(QStringLiteral("概要"), client_);
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    fraSummary->setGeometry(platform::TwipsRect(120, 120, 5175, 1575));

    const auto label = [this](int index, const QString& text, const QRect& geometry, Qt::Alignment alignment) {
        lblSummary[index] = MakeLabel(fraSummary, ArrayName("lblSummary", index), text, geometry, alignment);
    };
    label(0, QStringLiteral("照会電話番号 :"), platform::TwipsRect(360, 405, 1215, 255), Qt::AlignRight);
    txtTelNum = MakeSummaryBox(fraSummary, QStringLiteral("txtTelNum"), platform::TwipsRect(1680, 360, 1215, 270),
        Qt::AlignHCenter, QStringLiteral("照会電話番号"));
    label(1, QStringLiteral("利用期間 :"), platform::TwipsRect(360, 765, 1215, 255), Qt::AlignRight);
    txtDateStart = MakeSummaryBox(fraSummary, QStringLiteral("txtDateStart"), platform::TwipsRect(1680, 720, 1215, 270),
        Qt::AlignHCenter, QStringLiteral("利用期間 開始"));
    label(2, QStringLiteral("～"), platform::TwipsRect(3000, 765, 255, 255), Qt::AlignHCenter);
    txtDateEnd = MakeSummaryBox(fraSummary, QStringLiteral("txtDateEnd"), platform::TwipsRect(3360, 720, 1215, 270),
        Qt::AlignHCenter, QStringLiteral("利用期間 終了"));
    label(3, QStringLiteral("総通話料金 :"), platform::TwipsRect(360, 1125, 1215, 255), Qt::AlignRight);
    txtTotal = MakeSummaryBox(fraSummary, QStringLiteral("txtTotal"), platform::TwipsRect(1680, 1080, 855, 270),
        Qt::AlignRight, QStringLiteral("総通話料金"));
    label(4, QStringLiteral("円"), platform::TwipsRect(2640, 1125, 255, 255), Qt::AlignLeft);
}

void MainWindow::buildSubtotalFrame()
{
    fraSubtotal = new QGroupBox(QStringLiteral("小計"), client_);
    fraSubtotal->setObjectName(QStringLiteral("fraSubtotal"));
    fraSubtotal->setGeometry(platform::TwipsRect(120, 1800, 5175, 1455));

    // The lines go first so that they lie beneath the labels.
    const std::array<int, 4> verticalLines{1320, 2640, 3720, 5040};
    const std::array<int, 4> verticalIndexes{0, 1, 2, 4};
    for (std::size_t i = 0; i < verticalLines.size(); ++i) {
        const int index = verticalIndexes[i];
        linSubtotal[index]
            = MakeLine(fraSubtotal, ArrayName("linSubtotal", index), VerticalLine(verticalLines[i], 180, 1320));
    }
    linSubtotal[3] = MakeLine(fraSubtotal, ArrayName("linSubtotal", 3), HorizontalLine(480, 120, 5040));

    const auto label = [this](int index, const QString& text, const QRect& geometry, Qt::Alignment alignment) {
        lblSubtotal[index] = MakeLabel(fraSubtotal, ArrayName("lblSubtotal", index), text, geometry, alignment);
    };
    const QString count = QStringLiteral("通話回数");
    const QString time = QStringLiteral("通話時間");
    const QString charge = QStringLiteral("通話料金");
    const QString tel = QStringLiteral("電話");
    const QString dup = QStringLiteral("ダイヤルアップ");
    const auto cell = [](const QString& row, const QString& column) { return row + u' ' + column; };

    label(0, count, platform::TwipsRect(1440, 240, 1095, 255), Qt::AlignHCenter);
    label(1, time, platform::TwipsRect(2760, 240, 855, 255), Qt::AlignHCenter);
    label(2, charge, platform::TwipsRect(3840, 240, 1095, 255), Qt::AlignHCenter);

    label(3, tel, platform::TwipsRect(120, 645, 1215, 255), Qt::AlignHCenter);
    txtCountTel = MakeSummaryBox(fraSubtotal, QStringLiteral("txtCountTel"), platform::TwipsRect(1440, 600, 855, 270),
        Qt::AlignRight, cell(tel, count));
    label(4, QStringLiteral("回"), platform::TwipsRect(2400, 645, 255, 255), Qt::AlignLeft);
    txtTimeTel = MakeSummaryBox(fraSubtotal, QStringLiteral("txtTimeTel"), platform::TwipsRect(2760, 600, 855, 270),
        Qt::AlignRight, cell(tel, time));
    txtSubtotalTel = MakeSummaryBox(fraSubtotal, QStringLiteral("txtSubtotalTel"),
        platform::TwipsRect(3840, 600, 855, 270), Qt::AlignRight, cell(tel, charge));
    label(5, QStringLiteral("円"), platform::TwipsRect(4800, 645, 255, 255), Qt::AlignLeft);

    label(6, dup, platform::TwipsRect(120, 1005, 1215, 255), Qt::AlignHCenter);
    txtCountDup = MakeSummaryBox(fraSubtotal, QStringLiteral("txtCountDup"), platform::TwipsRect(1440, 960, 855, 270),
        Qt::AlignRight, cell(dup, count));
    label(7, QStringLiteral("回"), platform::TwipsRect(2400, 1005, 255, 255), Qt::AlignLeft);
    txtTimeDup = MakeSummaryBox(fraSubtotal, QStringLiteral("txtTimeDup"), platform::TwipsRect(2760, 960, 855, 270),
        Qt::AlignRight, cell(dup, time));
    txtSubtotalDup = MakeSummaryBox(fraSubtotal, QStringLiteral("txtSubtotalDup"),
        platform::TwipsRect(3840, 960, 855, 270), Qt::AlignRight, cell(dup, charge));
    label(8, QStringLiteral("円"), platform::TwipsRect(4800, 1005, 255, 255), Qt::AlignLeft);
}

void MainWindow::buildButtons()
{
    cmdDetailsTel = new QPushButton(QStringLiteral("電話サービス(&T)..."), client_);
    cmdDetailsTel->setObjectName(QStringLiteral("cmdDetailsTel"));
    cmdDetailsTel->setGeometry(platform::TwipsRect(120, 3480, 2535, 375));
    cmdDetailsTel->setEnabled(false);
    connect(cmdDetailsTel, &QPushButton::clicked, this, &MainWindow::showTelDetails);

    cmdDetailsDup = new QPushButton(QStringLiteral("ダイヤルアップ接続サービス(&D)..."), client_);
    cmdDetailsDup->setObjectName(QStringLiteral("cmdDetailsDup"));
    cmdDetailsDup->setGeometry(platform::TwipsRect(2760, 3480, 2535, 375));
    cmdDetailsDup->setEnabled(false);
    connect(cmdDetailsDup, &QPushButton::clicked, this, &MainWindow::showDupDetails);
}

void MainWindow::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = mnuFile->addAction(QStringLiteral("開く(&O)..."));
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOpen, &QAction::triggered, this, &MainWindow::openCommand);
    mnuSepFile1 = mnuFile->addSeparator();
    mnuSepFile1->setObjectName(QStringLiteral("mnuSepFile1"));
    mnuExit = mnuFile->addAction(QStringLiteral("終了(&X)"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuHelp = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuShowHelp = mnuHelp->addAction(QStringLiteral("ヘルプ(&H)"));
    mnuShowHelp->setObjectName(QStringLiteral("mnuShowHelp"));
    mnuShowHelp->setEnabled(false);
    mnuSepHelp1 = mnuHelp->addSeparator();
    mnuSepHelp1->setObjectName(QStringLiteral("mnuSepHelp1"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("バージョン情報(&A)..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::setFocusOrder()
{
    QWidget* previous = cmdDetailsTel;
    setTabOrder(previous, cmdDetailsDup);
    previous = cmdDetailsDup;
    for (const SummaryBox& summary : summaryBoxes_) {
        setTabOrder(previous, summary.box);
        previous = summary.box;
    }
    // Both buttons start disabled, so the focus starts in the first text box.
    txtTelNum->setFocus();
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
    callbacks.startOfLoad = [this] { closeDetailWindows(); };
    callbacks.endOfLoad = [this] { endOfLoad(); };
    const statement::LoadResult failure = statement::LoadStatement(FileSystemPath(path), statement_, callbacks);
    if (failure) {
        platform::ShowMessageBox(this, QString::fromStdU16String(failure->message), QStringLiteral("Marrowick"),
            platform::MessageBoxIcon::Warning);
    }
}

void MainWindow::endOfLoad()
{
    for (const SummaryBox& summary : summaryBoxes_) {
        summary.box->setText(QString::fromStdU16String(statement_.summary.*summary.value));
        summary.box->setCursorPosition(0); // a value wider than its box shows its start
    }
    cmdDetailsTel->setEnabled(statement_.telDetails.HasRows());
    cmdDetailsDup->setEnabled(statement_.dupDetails.HasRows());
}

void MainWindow::showTelDetails()
{
    detailWindows_->showTel();
}

void MainWindow::showDupDetails()
{
    detailWindows_->showDup();
}

void MainWindow::closeDetailWindows()
{
    detailWindows_->closeAll();
}

void MainWindow::showAbout()
{
    AboutBox about(this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closeDetailWindows();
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
    QMetaObject::invokeMethod(
        this, [this, path] { openStatement(path); }, Qt::QueuedConnection);
}

} // namespace mainwin
