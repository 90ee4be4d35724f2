#include "qt/details/DetailListWindow.h"

#include "forms/Form.h"
#include "qt/details/ListSortDriver.h"
#include "qt/resources/Resources.h"
#include "qt/winapi/FormControls.h"
#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewControl.h"
#include "qt/winapi/Twips.h"
#include "qt/winapi/WindowFont.h"

#include <QCloseEvent>
#include <QResizeEvent>

namespace details {

DetailListWindow::DetailListWindow(DetailWindow window, const forms::Form& form)
    : QWidget(nullptr, Qt::Window)
    , window_(window)
    , iconKey_(platform::ToQString(form.iconKey))
    , ilsIcon(new platform::ImageList(QSize(16, 16), this))
    , ListView(new platform::ListView(this))
{
    setObjectName(platform::ToQString(form.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::ToQString(form.caption));
    setFont(platform::WindowFont());
    setWindowIcon(resources::formIcon(form.icon));

    ilsIcon->setObjectName(QStringLiteral("ilsIcon"));
    ilsIcon->Add(iconKey_, QPixmap(QString::fromLatin1(resources::kDetailIcon16)));

    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->SetSmallIcons(ilsIcon);
    for (const forms::Column& column : forms::ListColumns(form, "ListView"))
        ListView->AddColumn(platform::ToQString(column.header), platform::ToPixels(column.width),
            platform::ToQtAlignment(column.alignment));
    connect(ListView, &platform::ListView::ColumnClick, this, &DetailListWindow::ListViewColumnClick);

    resize(platform::ToPixels(form.clientWidth), platform::ToPixels(form.clientHeight));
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
    ApplyColumnClick(sortState_, column);
    const SortKind kind = ColumnSortKind(window_, column);
    SortListView(ListView, sortState_.SortKey, static_cast<int>(kind), sortState_.SortOrder);
    ListView->viewport()->update();
}

} // namespace details
