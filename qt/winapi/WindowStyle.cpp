#include "qt/winapi/WindowStyle.h"

#include "qt/winapi/WindowFont.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace qt::winapi {
namespace {

const QStyleOptionGroupBox* PlainFrame(const QStyleOptionComplex* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return frame && !(frame->subControls & QStyle::SC_GroupBoxCheckBox) ? frame : nullptr;
}

} // namespace

WindowStyle::WindowStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int WindowStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect WindowStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = control == CC_GroupBox ? PlainFrame(option) : nullptr;
    if (!frame)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The caption's line runs from the top of the frame; the border runs
    // through the middle of that line.
    const int captionHeight = frame->fontMetrics.height();
    const QRect border = frame->rect.adjusted(0, captionHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return border;
    case SC_GroupBoxLabel: {
        const int width = frame->text.isEmpty() ? 0 : frame->fontMetrics.horizontalAdvance(frame->text);
        return QRect(frame->rect.left() + kCaptionIndent, frame->rect.top(), width, captionHeight);
    }
    case SC_GroupBoxContents:
        return frame->rect.adjusted(2, captionHeight, -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void WindowStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = control == CC_GroupBox ? PlainFrame(option) : nullptr;
    if (!frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect border = subControlRect(CC_GroupBox, frame, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(CC_GroupBox, frame, SC_GroupBoxLabel, widget);
    painter->save();
    if (!caption.isEmpty()) {
        QRegion around(frame->rect);
        around -= caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
        painter->setClipRegion(around);
    }
    // An etched line: the shadow, and the highlight one pixel below and right.
    painter->setPen(frame->palette.color(QPalette::Dark));
    painter->drawRect(border.adjusted(0, 0, -2, -2));
    painter->setPen(frame->palette.color(QPalette::Light));
    painter->drawLine(border.left() + 1, border.top() + 1, border.right() - 2, border.top() + 1);
    painter->drawLine(border.left() + 1, border.top() + 1, border.left() + 1, border.bottom() - 2);
    painter->drawLine(border.left(), border.bottom(), border.right(), border.bottom());
    painter->drawLine(border.right(), border.top(), border.right(), border.bottom());
    painter->restore();
    if (!caption.isEmpty()) {
        const QPalette::ColorRole role = QPalette::WindowText;
        drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, frame->palette,
            frame->state & State_Enabled, frame->text, role);
    }
}

void UseWindowLook()
{
    QApplication::setStyle(new WindowStyle);
    // Without a class name this also replaces the fonts the desktop gives
    // menus, tool tips and dialogs.
    QApplication::setFont(WindowFont());
}

} // namespace qt::winapi
