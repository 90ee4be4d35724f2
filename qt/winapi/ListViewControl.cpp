#include "qt/winapi/ListViewControl.h"

#include "locale/CodePage.h"
#include "qt/winapi/ListViewModel.h"
#include "viewer/CopyText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <vector>

namespace qt::winapi {

ListView::ListView(QWidget* parent)
    : QTreeView(parent)
    , model_(new ListViewModel(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) { emit ColumnClick(section + 1); });
    header()->viewport()->installEventFilter(this);
}

QString ListView::CutCellText(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (!index.data(Qt::DecorationRole).isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = iconSize();
    }
    // The style draws the text inside this rectangle, less a margin each side.
    const QRect room = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1;
    return option.fontMetrics.horizontalAdvance(option.text) > room.width() - 2 * margin ? option.text : QString();
}

QString ListView::CutHeaderText(const QPoint& point) const
{
    const int section = header()->logicalIndexAt(point);
    if (section < 0)
        return {};
    const QString text = model()->headerData(section, Qt::Horizontal).toString();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    int room = header()->sectionSize(section) - 2 * margin;
    if (header()->isSortIndicatorShown() && header()->sortIndicatorSection() == section)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header()) + margin;
    return header()->fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

bool ListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = CutCellText(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(indexAt(help->pos())));
        return true;
    }
    return QTreeView::viewportEvent(event);
}

bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header()->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = CutHeaderText(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, header()->viewport());
        return true;
    }
    return QTreeView::eventFilter(watched, event);
}

void ListView::AddColumn(const QString& header, int width, Qt::Alignment alignment)
{
    model_->AddColumn(header, alignment);
    setColumnWidth(model_->columnCount() - 1, width);
}

void ListView::SetSmallIcons(ImageList* icons)
{
    model_->SetSmallIcons(icons);
}

void ListView::BeginUpdate()
{
    model_->BeginUpdate();
}

void ListView::EndUpdate()
{
    model_->EndUpdate();
}

void ListView::Clear()
{
    model_->Clear();
}

void ListView::SetItemCount(int rows)
{
    model_->SetItemCount(rows);
}

int ListView::AddItem(std::u16string_view text, const QString& smallIcon)
{
    return model_->AddItem(text, smallIcon);
}

void ListView::SetSubItemText(int row, int subItem, std::u16string_view text)
{
    model_->SetSubItemText(row, subItem, text);
}

int ListView::ItemCount() const
{
    return model_->ItemCount();
}

QString ListView::ItemText(int row, int subItem) const
{
    return model_->Text(row, subItem).ToQString();
}

LPARAM ListView::ItemData(int row) const
{
    return row >= 0 && row < model_->ItemCount() ? model_->ItemData(row) : 0;
}

QString ListView::SelectedRowsText() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<std::u16string> headers;
    for (int column = 0; column < model_->columnCount(); ++column)
        headers.push_back(model_->ColumnHeader(column).toStdU16String());
    return QString::fromStdU16String(viewer::CopyText(
        headers, rows, [this](int row, int column) { return ItemText(row, column).toStdU16String(); }, u"\n"));
}

void ListView::SetSortArrow(int column, int order)
{
    header()->setSortIndicatorShown(column > 0);
    if (column > 0)
        header()->setSortIndicator(column - 1, order == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ListView::EnsureFirstSelectedVisible()
{
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    if (first >= 0)
        scrollTo(model()->index(first, 0));
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString text = SelectedRowsText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ListView::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first row current when the list takes the focus, and draws
    // its focus box; the system's list shows none until the user moves to a
    // row, and the first arrow key then selects the first row.
    const bool hadCurrent = currentIndex().isValid();
    QTreeView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
        selectionModel()->clearCurrentIndex();
}

LRESULT ListView::WindowMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LVM_SORTITEMS:
        return model_->SortItems(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam)) ? 1 : 0;
    case LVM_GETITEMTEXTA:
        return GetItemText(wParam, reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMA: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        return item && item->mask == LVIF_PARAM && model_->SetItemData(item->iItem, item->lParam) ? 1 : 0;
    }
    default:
        return 0;
    }
}

LRESULT ListView::GetItemText(WPARAM row, LVITEM* item) const
{
    if (!item || !item->pszText || item->cchTextMax <= 0)
        return 0;
    const auto index = static_cast<LPARAM>(row);
    const CellText text = index < 0 || index >= model_->ItemCount()
        ? CellText()
        : model_->Text(static_cast<int>(index), item->iSubItem);
    // Only what fits is encoded: a sort asks for 31 bytes of a cell at most.
    const std::size_t length = text.EncodeInto(item->pszText, static_cast<std::size_t>(item->cchTextMax) - 1);
    item->pszText[length] = '\0';
    return static_cast<LRESULT>(length);
}

QString TypeName(const QObject* control)
{
    if (!control)
        return {};
    const QString name = QString::fromLatin1(control->metaObject()->className());
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

} // namespace qt::winapi
