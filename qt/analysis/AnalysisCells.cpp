/*
 * Gives a check mark its look in a list: a 16 by 16 icon painted on demand, and row colours
 * applied while the view draws. Both take their colours from the shared mark colour functions,
 * converted to Qt's type. The delegate keeps its own copy of the marks and finds one by row
 * number, so rows must stay in the order the marks were given.
 */
#include "qt/analysis/AnalysisCells.h"

#include "analysis/MarkColours.h"

#include <QPainter>
#include <QPainterPath>

namespace qt::analysis {

using ::analysis::CheckMark;

namespace {

QColor toQColor(::analysis::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

QPixmap markIcon(CheckMark mark)
{
    QPixmap icon(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = toQColor(::analysis::MarkIconColour(mark));
    const QColor symbol = toQColor(::analysis::MarkIconSymbolColour());
    QPen pen(symbol, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (mark) {
    // The tick is drawn in the mark's own colour without a disc; the other two marks put the
    // symbol colour on a disc of the mark's colour.
    case CheckMark::Match: {
        pen.setColor(colour);
        pen.setWidthF(2.6);
        painter.setPen(pen);
        QPainterPath tick;
        tick.moveTo(3, 8.5);
        tick.lineTo(6.5, 12);
        tick.lineTo(13, 4);
        painter.drawPath(tick);
        break;
    }
    case CheckMark::Mismatch:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(1, 1, 14, 14));
        painter.setPen(pen);
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case CheckMark::Unchecked: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(1, 1, 14, 14));
        painter.setPen(pen);
        QPainterPath hook;
        // The curve arches from left to right, then bends back to the middle at x = 8. The dot
        // below is centred there too: 6.9 + 2.2 / 2 = 8.
        hook.moveTo(5.5, 6);
        hook.cubicTo(5.5, 3, 10.5, 3, 10.5, 6);
        hook.cubicTo(10.5, 8, 8, 8, 8, 10);
        painter.drawPath(hook);
        painter.setPen(Qt::NoPen);
        painter.setBrush(symbol);
        painter.drawEllipse(QRectF(6.9, 11.3, 2.2, 2.2));
        break;
    }
    }
    return icon;
}

AnalysisCells::AnalysisCells(std::vector<CheckMark> marks, QObject* parent)
    : QStyledItemDelegate(parent)
    , marks_(std::move(marks))
{
}

void AnalysisCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base class fills the option from the model first; called later, it could overwrite the
    // colours set here.
    QStyledItemDelegate::initStyleOption(option, index);
    const auto row = static_cast<std::size_t>(index.row());
    // A row beyond the marks, or a mark without colours, keeps the view's normal look.
    if (row < marks_.size()) {
        if (const auto colours = ::analysis::MarkRowColours(marks_[row])) {
            option->backgroundBrush = toQColor(colours->background);
            option->palette.setColor(QPalette::Text, toQColor(colours->text));
        }
    }
}

} // namespace qt::analysis
