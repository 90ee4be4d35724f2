#include "qt/winapi/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace qt::winapi {
namespace {

// The texts of the open dialog's file list that Qt's Japanese translations
// lack: the type of a folder, a drive or a link.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        const std::pair<const char*, const char*> texts[] = {
            {"Folder", "フォルダ"},
            {"Drive", "ドライブ"},
            {"Shortcut", "ショートカット"},
            {"Unknown", "不明"},
        };
        for (const auto& [english, japanese] : texts) {
            if (std::strcmp(sourceText, english) == 0)
                return QString::fromUtf8(japanese);
        }
        return {};
    }
};

} // namespace

bool InstallJapaneseQtTranslations(QCoreApplication& application)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    QCoreApplication::installTranslator(new MissingQtTexts(&application));
    auto* translator = new QTranslator(&application);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace qt::winapi
