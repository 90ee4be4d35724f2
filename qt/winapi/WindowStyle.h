#pragma once

#include <QProxyStyle>

namespace qt::winapi {

/// The look of the system's own controls, on top of Qt's Fusion style: a
/// frame's caption sits on its border line, which is etched in the button
/// shadow and highlight colours and leaves a gap behind the caption, and
/// dialog buttons carry text only.
class WindowStyle : public QProxyStyle {
    Q_OBJECT

public:
    WindowStyle();

    /// Where a frame's caption starts, from the frame's left edge, and the gap
    /// the border leaves on each side of it.
    static constexpr int kCaptionIndent = 8;
    static constexpr int kCaptionGap = 2;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

/// Gives every window of the program the system's look: WindowStyle and the
/// window font, menus and dialogs included.
void UseWindowLook();

} // namespace qt::winapi
