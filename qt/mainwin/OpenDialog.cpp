#include "qt/mainwin/OpenDialog.h"

#include "qt/winapi/OpenFileDialog.h"

namespace mainwin {

QString StatementFileFilter()
{
    const QChar nul(u'\0');
    return QStringLiteral("CSV ファイル (*.csv)") + nul + QStringLiteral("*.csv") + nul
        + QStringLiteral("すべてのファイル") + nul + QStringLiteral("*.*") + nul;
}

QString ShowOpenDialog(QWidget* owner, const QString& filter)
{
    platform::OpenFileName ofn;
    ofn.owner = owner;
    ofn.filter = filter;
    ofn.filterIndex = 0;
    ofn.title = QStringLiteral("開く");
    ofn.flags = platform::OFN_PATHMUSTEXIST | platform::OFN_FILEMUSTEXIST;
    return platform::GetOpenFileNameA(ofn) ? ofn.file : QString();
}

} // namespace mainwin
