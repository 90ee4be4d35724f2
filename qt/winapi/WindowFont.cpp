#include "qt/winapi/WindowFont.h"

#include <QStringList>

namespace platform {
namespace {

QFont Font(const QStringList& standIns)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS UI Gothic")} + standIns);
    font.setPointSize(9);
    return font;
}

} // namespace

QFont WindowFont()
{
    return Font({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
}

QFont ValueFont()
{
    return Font({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
}

} // namespace platform
