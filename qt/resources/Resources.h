#pragma once

#include "forms/Form.h"

#include <QCursor>
#include <QIcon>

/// The pictures compiled into the program, under these resource paths.
namespace qt::resources {

inline constexpr const char* kProgramIcon16 = ":/icons/program-16.xpm";
inline constexpr const char* kProgramIcon32 = ":/icons/program-32.xpm";
inline constexpr const char* kDetailIcon16 = ":/icons/detail-16.xpm";
inline constexpr const char* kDetailIcon32 = ":/icons/detail-32.xpm";
inline constexpr const char* kPointingHand = ":/cursors/pointing-hand.xpm";

/// The main window's icon, in 16 x 16 and 32 x 32.
QIcon programIcon();

/// The detail windows' icon, in 16 x 16 and 32 x 32.
QIcon detailIcon();

/// The icon a form names; none for FormIcon::None.
QIcon formIcon(forms::FormIcon icon);

/// The pointer over a link: a hand pointing at (12, 1).
QCursor pointingHandCursor();

} // namespace qt::resources
