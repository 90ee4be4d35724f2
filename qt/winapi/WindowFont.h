#pragma once

#include <QFont>

namespace qt::winapi {

/// The font of every window, its menus and dialogs: "MS UI Gothic" 9 point,
/// 12 pixels at 96 dots per inch. Where it is not installed, IPA P Gothic
/// stands in, set to MS UI Gothic's measures: 11 pixels, so that its lines are
/// 12 pixels apart, drawn at 95 % of its width, so that its text is no wider
/// than the controls that MS UI Gothic's text fits (IPA P Gothic's kana are
/// proportional like MS UI Gothic's; its digits and Latin letters are wider).
QFont WindowFont();

} // namespace qt::winapi
