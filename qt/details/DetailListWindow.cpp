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

#include <QCloseEvent>
#include <QResizeEvent>

namespace qt::details {

DetailListWindow::DetailListWindow(sortrules::DetailWindow window, const forms::Form& form)
    : QWidget(nullptr, Qt::Window)
    , window_(window)
    , iconKey_(qt::winapi::ToQString(form.iconKey))
    , ilsIcon(new qt::winapi::ImageList(QSize(16, 16), this))
    , ListView(new qt::winapi::ListView(this))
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
    connect(ListView, &qt::winapi::ListView::ColumnClick, this, &DetailListWindow::ListViewColumnClick);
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

void DetailListWindow::ListViewColumnClick(int column)
{
    sortrules::ApplyColumnClick(sortState_, column);
    const sortrules::SortKind kind = sortrules::ColumnSortKind(window_, column);
    SortListView(ListView, sortState_.SortKey, static_cast<int>(kind), sortState_.SortOrder);
    ListView->viewport()->update();
}

} // namespace qt::details
