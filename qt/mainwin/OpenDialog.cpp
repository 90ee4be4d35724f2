#include "qt/mainwin/OpenDialog.h"

#include "qt/winapi/OpenFileDialog.h"

namespace qt::mainwin {

QString ShowOpenDialog(QWidget* owner, const QString& filter)
{
    qt::winapi::OpenFileName ofn;
    ofn.owner = owner;
    ofn.filter = filter;
    ofn.filterIndex = 0;
    ofn.title = QStringLiteral("開く");
    ofn.flags = qt::winapi::OFN_PATHMUSTEXIST | qt::winapi::OFN_FILEMUSTEXIST;
    return qt::winapi::GetOpenFileNameA(ofn) ? ofn.file : QString();
}

} // namespace qt::mainwin
