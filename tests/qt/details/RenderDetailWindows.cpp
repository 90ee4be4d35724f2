// Renders both detail windows of a statement to PNG files, for the pictures in
// docs/: render_detail_windows STATEMENT.csv OUTPUT_DIR
#include "qt/details/DetailWindows.h"
#include "qt/details/DupWindow.h"
#include "qt/details/TelWindow.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/QtTranslations.h"
#include "qt/winapi/WindowStyle.h"
#include "statement/StatementReader.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QTest>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qt::winapi::InstallJapaneseQtTranslations(app);
    qt::winapi::UseWindowLook();
    if (argc != 3) {
        std::cerr << "usage: render_detail_windows STATEMENT.csv OUTPUT_DIR\n";
        return 2;
    }
    statement::Statement statement;
    if (const auto failure = statement::LoadStatement(argv[1], statement)) {
        std::cerr << "cannot read " << argv[1] << " (line " << failure->line << ")\n";
        return 1;
    }
    qt::details::DetailWindows windows(statement);
    windows.showTel();
    windows.showDup();
    // Sorted as a user leaves them, so that the pictures show the sort arrow:
    // the calls by charge, highest first, the connections by time.
    const auto clickHeader = [](QWidget* window, int column, int clicks) {
        auto* list = window ? window->findChild<qt::winapi::ListView*>(QStringLiteral("ListView")) : nullptr;
        if (!list || !QTest::qWaitForWindowExposed(window))
            return false;
        QHeaderView* header = list->header();
        const QPoint centre(
            header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2, header->height() / 2);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        return true;
    };
    if (!clickHeader(windows.telWindow(), 6, 2) || !clickHeader(windows.dupWindow(), 3, 1))
        return 1;
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const std::pair<QWidget*, const char*> shots[]
        = {{windows.telWindow(), "frmTel.png"}, {windows.dupWindow(), "frmDup.png"}};
    for (const auto& [window, name] : shots) {
        if (!window || !QTest::qWaitForWindowExposed(window))
            return 1;
        const QString path = output.filePath(QString::fromLatin1(name));
        if (!window->grab().save(path)) {
            std::cerr << "cannot write " << path.toStdString() << "\n";
            return 1;
        }
        std::cout << path.toStdString() << "\n";
    }
    return 0;
}
