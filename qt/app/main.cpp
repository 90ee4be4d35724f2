#include "qt/mainwin/MainWindow.h"
#include "qt/resources/Resources.h"
#include "statement/Model.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowick"));
    QApplication::setWindowIcon(resources::ProgramIcon());

    statement::Statement statement;
    mainwin::MainWindow frmMain(statement);
    frmMain.show();
    return application.exec();
}
