#include "qt/resources/Resources.h"

#include <QPixmap>

namespace qt::resources {
namespace {

QIcon IconOf(const char* small, const char* large)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(small), QSize(16, 16));
    icon.addFile(QString::fromLatin1(large), QSize(32, 32));
    return icon;
}

} // namespace

QIcon programIcon()
{
    return IconOf(kProgramIcon16, kProgramIcon32);
}

QIcon detailIcon()
{
    return IconOf(kDetailIcon16, kDetailIcon32);
}

QIcon formIcon(forms::FormIcon icon)
{
    switch (icon) {
    case forms::FormIcon::Program:
        return programIcon();
    case forms::FormIcon::Detail:
        return detailIcon();
    case forms::FormIcon::None:
        break;
    }
    return {};
}

QCursor pointingHandCursor()
{
    return QCursor(QPixmap(QString::fromLatin1(kPointingHand)), 12, 1);
}

} // namespace qt::resources
