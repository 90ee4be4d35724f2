#include "qt/winapi/ShellExecute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qt::winapi {
namespace {

ShellExecuteHandler& Handler()
{
    static ShellExecuteHandler handler;
    return handler;
}

// A scheme of one letter is a drive ("C:\..."), not an address.
bool IsAddress(const QUrl& url)
{
    return url.isValid() && url.scheme().size() > 1;
}

} // namespace

std::intptr_t ShellExecuteA(QWidget* window, const QString& operation, const QString& file, const QString& parameters,
    const QString& directory, int showCommand)
{
    if (Handler())
        return Handler()(window, operation, file, parameters, directory, showCommand);

    if (!operation.isEmpty() && operation.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return SE_ERR_NOASSOC;
    if (file.isEmpty())
        return SE_ERR_FNF;

    QUrl url(file);
    if (!IsAddress(url)) {
        const QFileInfo info(QDir(directory).absoluteFilePath(file));
        if (!info.exists())
            return SE_ERR_FNF;
        url = QUrl::fromLocalFile(info.absoluteFilePath());
    }
    return QDesktopServices::openUrl(url) ? kShellExecuteSucceeded : SE_ERR_NOASSOC;
}

void SetShellExecuteHandler(ShellExecuteHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace qt::winapi
