#pragma once

#include <QFont>

namespace platform {

/// "MS UI Gothic" 9 point, the font of every window. Where it is not
/// installed, IPA P Gothic stands in: its kana are proportional like MS UI
/// Gothic's.
QFont WindowFont();

/// The same font for values: the summary boxes and the detail lists. Where MS UI Gothic is not installed,
/// IPA Gothic stands in: its digits and Latin letters are half width as in MS
/// UI Gothic (IPA P Gothic's are wider), so that a telephone number or a date
/// fits its box or its column.
QFont ValueFont();

} // namespace platform
