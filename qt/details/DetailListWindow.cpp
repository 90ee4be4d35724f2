#include "qt/details/DetailListWindow.h"

#include "forms/Form.h"
#include "qt/details/ListSortDriver.h"
#include "qt/find/ListFinder.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"
#include "viewer/ListRows.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include <span>
#include <string_view>

namespace qt::details {

DetailListWindow::DetailListWindow(
    sortrules::DetailWindow window, const forms::Form& form, const statement::Statement& statement)
    : QWidget(nullptr, Qt::Window)
    , iconKey_(qt::winapi::ToQString(form.iconKey))
    , ilsIcon(new qt::winapi::ImageList(QSize(16, 16), this))
    , ListView(new qt::winapi::ListView(this))
    , list_(window, statement, *this)
{
    setObjectName(qt::winapi::ToQString(form.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qt::winapi::ToQString(form.caption));
    setFont(qt::winapi::WindowFont());
    setWindowIcon(resources::formIcon(form.icon));

    ilsIcon->setObjectName(QStringLiteral("ilsIcon"));
    ilsIcon->Add(iconKey_, QPixmap(QString::fromLatin1(resources::kDetailIcon16)));

    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->SetSmallIcons(ilsIcon);
    for (const forms::Column& column : forms::ListColumns(form, "ListView"))
        ListView->AddColumn(qt::winapi::ToQString(column.header), qt::winapi::ToPixels(column.width),
            qt::winapi::ToQtAlignment(column.alignment));
    connect(
        ListView, &qt::winapi::ListView::ColumnClick, this, [this](int column) { list_.ListViewColumnClick(column); });
    new qt::find::ListFinder(this, [this] { return ListView; });

    resize(qt::winapi::ToPixels(form.clientWidth), qt::winapi::ToPixels(form.clientHeight));
    ListView->setGeometry(rect());
}

void DetailListWindow::resizeEvent(QResizeEvent* event)
{
    ListView->setGeometry(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void DetailListWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void DetailListWindow::SynchroData()
{
    list_.SynchroData();
}

void DetailListWindow::ShowRows(viewer::ListRows& rows)
{
    ListView->BeginUpdate();
    ListView->Clear();
    const int count = rows.RowCount();
    if (count > 0) {
        ListView->SetItemCount(count);
        for (int i = 0; i < count; ++i) {
            const std::span<const std::u16string_view> cells = rows.Cells(i);
            const int row = ListView->AddItem(cells.front(), iconKey_);
            for (std::size_t column = 1; column < cells.size(); ++column)
                ListView->SetSubItemText(row, static_cast<int>(column), cells[column]);
        }
    }
    ListView->EndUpdate();
}

void DetailListWindow::SortListView(int key, int kind, int order)
{
    qt::details::SortListView(ListView, key, kind, order);
    ListView->viewport()->update();
}

void DetailListWindow::ShowSortArrow(int column, int order)
{
    ListView->SetSortArrow(column, order);
}

void DetailListWindow::ScrollToFirstSelected()
{
    ListView->EnsureFirstSelectedVisible();
}

} // namespace qt::details
