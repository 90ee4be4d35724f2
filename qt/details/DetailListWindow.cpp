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
    , ilsIcon_(new platform::ImageList(QSize(16, 16), this))
    , listView_(new platform::ListView(this))
{
    setObjectName(platform::ToQString(form.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::ToQString(form.caption));
    setFont(platform::WindowFont());
    // The two detail windows share their icon; the list shows its small picture.
    setWindowIcon(resources::DetailIcon());

    ilsIcon_->setObjectName(QStringLiteral("ilsIcon"));
    ilsIcon_->Add(iconKey_, QPixmap(QString::fromLatin1(resources::kDetailIcon16)));

    listView_->setObjectName(QStringLiteral("ListView"));
    listView_->SetSmallIcons(ilsIcon_);
    for (const forms::Column& column : form.columns)
        listView_->AddColumn(platform::ToQString(column.header), platform::ToPixels(column.width),
            platform::ToQtAlignment(column.alignment));
    connect(listView_, &platform::ListView::ColumnClick, this, &DetailListWindow::ListViewColumnClick);

    resize(platform::ToPixels(form.clientWidth), platform::ToPixels(form.clientHeight));
    listView_->setGeometry(rect());
}

void DetailListWindow::resizeEvent(QResizeEvent* event)
{
    listView_->setGeometry(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void DetailListWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void DetailListWindow::ListViewColumnClick(int column)
{
    ApplyColumnClick(sortState_, column);
    const SortKind kind = ColumnSortKind(window_, column);
    SortListView(listView_, sortState_.SortKey, static_cast<int>(kind), sortState_.SortOrder);
    listView_->viewport()->update();
}

} // namespace details
