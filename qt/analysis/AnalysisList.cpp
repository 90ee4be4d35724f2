#include "qt/analysis/AnalysisList.h"

#include "analysis/AnalysisTexts.h"
#include "qt/analysis/AnalysisCells.h"
#include "qt/details/ListSortDriver.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "sortrules/SortRules.h"

#include <QPaintEvent>
#include <QPainter>

#include <memory>

namespace qt::analysis {
namespace {

// A list that draws a frame in the highlight colour while it has the focus,
// whether or not a row is current, so that the focus is never out of sight.
class FocusedList : public qt::winapi::ListView {
public:
    using qt::winapi::ListView::ListView;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        qt::winapi::ListView::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        qt::winapi::ListView::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        qt::winapi::ListView::focusOutEvent(event);
        viewport()->update();
    }
};

QString iconKey(::analysis::CheckMark mark)
{
    return QString::number(static_cast<int>(mark));
}

qt::winapi::ListView* makeList(QWidget* parent, const forms::Control& control,
    const std::vector<std::vector<std::u16string>>& rows, std::vector<::analysis::CheckMark> marks)
{
    auto* list = new FocusedList(parent);
    if (!marks.empty()) {
        list->setItemDelegate(new AnalysisCells(marks, list));
        auto* icons = new qt::winapi::ImageList(QSize(16, 16), list);
        for (const ::analysis::CheckMark mark :
            {::analysis::CheckMark::Match, ::analysis::CheckMark::Mismatch, ::analysis::CheckMark::Unchecked})
            icons->Add(iconKey(mark), markIcon(mark));
        list->SetSmallIcons(icons);
    }
    list->setObjectName(qt::winapi::ToQString(forms::DesignName(control)));
    list->setAccessibleName(
        qt::winapi::ToQString(control.accessibleName.empty() ? control.caption : control.accessibleName));
    for (const forms::Column& column : control.columns) {
        list->AddColumn(qt::winapi::ToQString(column.header), qt::winapi::ToPixels(column.width),
            qt::winapi::ToQtAlignment(column.alignment));
    }

    list->BeginUpdate();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::u16string>& cells = rows[r];
        const int row = list->AddItem(cells.at(0), r < marks.size() ? iconKey(marks[r]) : QString());
        for (std::size_t i = 1; i < cells.size(); ++i)
            list->SetSubItemText(row, static_cast<int>(i), cells[i]);
    }
    list->EndUpdate();
    return list;
}

} // namespace

qt::winapi::ListView* makeCheckList(QWidget* parent, const forms::Control& control, const ::analysis::Check& check)
{
    std::vector<std::vector<std::u16string>> rows;
    std::vector<::analysis::CheckMark> marks;
    for (const ::analysis::CheckItem& item : check) {
        rows.push_back(::analysis::CheckCells(item));
        marks.push_back(::analysis::MarkOf(item));
    }
    return makeList(parent, control, rows, marks);
}

qt::winapi::ListView* makeAnalysisList(
    QWidget* parent, const forms::Control& control, const std::vector<std::vector<std::u16string>>& rows, bool sortable)
{
    qt::winapi::ListView* list = makeList(parent, control, rows, {});

    if (sortable) {
        // The sort state lives as long as the list, as a detail window's does.
        auto state = std::make_shared<sortrules::SortState>();
        QObject::connect(
            list, &qt::winapi::ListView::ColumnClick, list, [list, state, columns = control.columns](int column) {
                sortrules::ApplyColumnClick(*state, column);
                const auto index = static_cast<std::size_t>(column - 1);
                const sortrules::SortKind kind
                    = index < columns.size() ? columns[index].kind : sortrules::SortKind::Text;
                details::SortListView(list, state->SortKey, static_cast<int>(kind), state->SortOrder);
                list->SetSortArrow(state->SortKey, state->SortOrder);
                list->EnsureFirstSelectedVisible();
                list->viewport()->update();
            });
    }
    return list;
}

} // namespace qt::analysis
