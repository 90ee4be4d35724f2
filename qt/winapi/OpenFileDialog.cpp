#include "qt/winapi/OpenFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSettings>

namespace qt::winapi {
namespace {

OpenFileNameHandler& Handler()
{
    static OpenFileNameHandler handler;
    return handler;
}

// The system reads "*.*" as every file, with or without an extension.
QString QtPattern(const QString& pattern)
{
    return pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : pattern.trimmed();
}

// The dialog's file list shows each file's time in the program's locale, as
// the system's dialog does; Qt's own list would use the machine's.
class LocalTimesModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kTimeColumn = 3; // after the name, the size and the type
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == kTimeColumn) {
            const QDateTime changed = files->lastModified(mapToSource(index));
            return changed.isValid() ? QLocale().toString(changed, QLocale::ShortFormat) : QString();
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's file dialog saves its history of folders in the user's QtProject.conf
// when it closes, and the program keeps no settings: the user's settings are
// sent to a folder that cannot exist, /dev/null being a device, so that the
// dialog neither reads nor writes any. Nothing else in the program uses them.
void KeepNoDialogSettings()
{
    static const bool kept = [] {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)kept;
}

} // namespace

QStringList NameFiltersFromFilter(const QString& filter)
{
    QStringList texts = filter.split(QChar(u'\0'));
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
        const QString& description = texts[i];
        if (description.isEmpty() && texts[i + 1].isEmpty())
            break; // the closing NUL of the whole list
        QStringList patterns;
        for (const QString& pattern : texts[i + 1].split(u';', Qt::SkipEmptyParts))
            patterns << QtPattern(pattern);
        const QString patternList = patterns.join(u' ');
        // A description that already names its patterns is shown as written.
        if (description.endsWith(QStringLiteral("(%1)").arg(texts[i + 1])))
            nameFilters << description.left(description.size() - texts[i + 1].size() - 2) + u'(' + patternList + u')';
        else
            nameFilters << description + QStringLiteral(" (%1)").arg(patternList);
    }
    return nameFilters;
}

bool GetOpenFileNameA(OpenFileName& ofn)
{
    if (Handler())
        return Handler()(ofn);

    KeepNoDialogSettings();
    QFileDialog dialog(ofn.owner, ofn.title, ofn.initialDir);
    // Qt's own dialog, not the desktop's: it speaks the program's language
    // and uses its font whatever the desktop, and keeps no list of recent
    // files of its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The files as names in columns, as the system's dialog first shows them.
    dialog.setViewMode(QFileDialog::List);
    dialog.setProxyModel(new LocalTimesModel(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode((ofn.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList nameFilters = NameFiltersFromFilter(ofn.filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const int index = ofn.filterIndex >= 1 && ofn.filterIndex <= nameFilters.size() ? ofn.filterIndex - 1 : 0;
        dialog.selectNameFilter(nameFilters[index]);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    ofn.file = QDir::toNativeSeparators(QFileInfo(files.first()).absoluteFilePath());
    ofn.fileTitle = QFileInfo(files.first()).fileName();
    ofn.filterIndex = static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

void SetOpenFileNameHandler(OpenFileNameHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace qt::winapi
