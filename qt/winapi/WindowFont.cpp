#include "qt/winapi/WindowFont.h"

#include <QFontDatabase>

namespace qt::winapi {

QFont WindowFont()
{
    const QString systemFamily = QStringLiteral("MS UI Gothic");
    QFont font;
    // A size in pixels, as the layouts are: the text keeps its place in its
    // control whatever the desktop's dots per inch.
    if (QFontDatabase::hasFamily(systemFamily)) {
        font.setFamily(systemFamily);
        font.setPixelSize(12);
    } else {
        font.setFamily(QStringLiteral(MARROWICK_UI_FONT_FAMILY));
        font.setPixelSize(11);
        font.setStretch(95);
    }
    return font;
}

} // namespace qt::winapi
