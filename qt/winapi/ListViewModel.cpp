#include "qt/winapi/ListViewModel.h"

#include "locale/CodePage.h"
#include "qt/winapi/ImageList.h"

#include <algorithm>
#include <numeric>

namespace platform {

ListViewModel::ListViewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ListViewModel::AddColumn(const QString& header, int width, Qt::Alignment alignment)
{
    const int column = static_cast<int>(columns_.size());
    beginInsertColumns({}, column, column);
    columns_.push_back({header, width, alignment});
    endInsertColumns();
}

QString ListViewModel::ColumnHeader(int column) const
{
    return columns_.at(static_cast<std::size_t>(column)).header;
}

int ListViewModel::ColumnWidth(int column) const
{
    return columns_.at(static_cast<std::size_t>(column)).width;
}

Qt::Alignment ListViewModel::ColumnAlignment(int column) const
{
    return columns_.at(static_cast<std::size_t>(column)).alignment;
}

void ListViewModel::SetSmallIcons(ImageList* icons)
{
    smallIcons_ = icons;
    if (RowCount() > 0)
        emit dataChanged(index(0, 0), index(RowCount() - 1, 0), {Qt::DecorationRole});
}

void ListViewModel::BeginUpdate()
{
    if (updating_)
        return;
    beginResetModel();
    updating_ = true;
}

void ListViewModel::EndUpdate()
{
    if (!updating_)
        return;
    updating_ = false;
    endResetModel();
}

void ListViewModel::Clear()
{
    if (!updating_)
        beginResetModel();
    cells_.clear();
    rowSlots_.clear();
    rowOfSlot_.clear();
    slotIcons_.clear();
    firstItemData_ = nextItemData_;
    if (!updating_)
        endResetModel();
}

int ListViewModel::AddItem(std::u16string_view text, const QString& smallIcon)
{
    const int row = RowCount();
    if (!updating_)
        beginInsertRows({}, row, row);
    const auto slot = static_cast<std::uint32_t>(nextItemData_++ - firstItemData_);
    int icon = -1;
    if (!smallIcon.isEmpty()) {
        auto key = std::find(iconKeys_.begin(), iconKeys_.end(), smallIcon);
        if (key == iconKeys_.end())
            key = iconKeys_.insert(iconKeys_.end(), smallIcon);
        icon = static_cast<int>(key - iconKeys_.begin());
    }
    rowSlots_.push_back(slot);
    rowOfSlot_.push_back(row);
    slotIcons_.push_back(icon);
    SetCell(slot, 0, text);
    if (!updating_)
        endInsertRows();
    return row;
}

void ListViewModel::SetSubItemText(int row, int subItem, std::u16string_view text)
{
    if (!IsRow(row) || subItem < 1)
        return;
    SetCell(SlotOf(row), subItem, text);
    if (!updating_ && subItem < columnCount())
        emit dataChanged(index(row, subItem), index(row, subItem));
}

void ListViewModel::SetCell(std::size_t slot, int subItem, std::u16string_view text)
{
    if (cells_.size() <= static_cast<std::size_t>(subItem))
        cells_.resize(static_cast<std::size_t>(subItem) + 1);
    ColumnCells& column = cells_[static_cast<std::size_t>(subItem)];
    if (column.cells.size() <= slot)
        column.cells.resize(slot + 1);
    // A replaced text stays unused in the buffer until the list is cleared.
    const std::string ansi = cp932::Encode(text);
    Span& cell = column.cells[slot];
    cell.textStart = static_cast<std::uint32_t>(column.texts.size());
    cell.textLength = static_cast<std::uint32_t>(text.size());
    cell.ansiStart = static_cast<std::uint32_t>(column.ansiTexts.size());
    cell.ansiLength = static_cast<std::uint32_t>(ansi.size());
    column.texts += text;
    column.ansiTexts += ansi;
}

int ListViewModel::FindItemData(LPARAM itemData) const
{
    if (itemData < firstItemData_ || itemData >= nextItemData_)
        return -1;
    return rowOfSlot_[static_cast<std::size_t>(itemData - firstItemData_)];
}

const ListViewModel::Span* ListViewModel::CellOf(int row, int subItem) const
{
    if (!IsRow(row) || subItem < 0 || static_cast<std::size_t>(subItem) >= cells_.size())
        return nullptr;
    const std::vector<Span>& cells = cells_[static_cast<std::size_t>(subItem)].cells;
    const std::size_t slot = SlotOf(row);
    return slot < cells.size() ? &cells[slot] : nullptr;
}

std::u16string_view ListViewModel::Text(int row, int subItem) const
{
    const Span* cell = CellOf(row, subItem);
    if (!cell)
        return {};
    return std::u16string_view(cells_[static_cast<std::size_t>(subItem)].texts)
        .substr(cell->textStart, cell->textLength);
}

std::string_view ListViewModel::AnsiText(int row, int subItem) const
{
    const Span* cell = CellOf(row, subItem);
    if (!cell)
        return {};
    return std::string_view(cells_[static_cast<std::size_t>(subItem)].ansiTexts)
        .substr(cell->ansiStart, cell->ansiLength);
}

QString ListViewModel::SmallIconKey(int row) const
{
    if (!IsRow(row))
        return {};
    const int icon = slotIcons_[SlotOf(row)];
    return icon < 0 ? QString() : iconKeys_[static_cast<std::size_t>(icon)];
}

bool ListViewModel::SortItems(PFNLVCOMPARE compare, LPARAM lParamSort)
{
    if (!compare || sorting_)
        return false;
    sorting_ = true;
    std::vector<int> order(rowSlots_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](int first, int second) { return compare(ItemData(first), ItemData(second), lParamSort) < 0; });
    sorting_ = false;
    Reorder(order);
    return true;
}

void ListViewModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount() || sorting_)
        return;
    std::vector<int> rows(rowSlots_.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int first, int second) {
        return order == Qt::AscendingOrder ? Text(first, column) < Text(second, column)
                                           : Text(second, column) < Text(first, column);
    });
    Reorder(rows);
}

void ListViewModel::Reorder(const std::vector<int>& order)
{
    if (!updating_)
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::uint32_t> sorted(order.size());
    std::vector<int> newRow(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto old = static_cast<std::size_t>(order[i]);
        newRow[old] = static_cast<int>(i);
        sorted[i] = rowSlots_[old];
        rowOfSlot_[sorted[i]] = static_cast<int>(i);
    }
    rowSlots_ = std::move(sorted);
    if (!updating_) {
        // The selection and the current row follow their rows.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.push_back(this->index(newRow[static_cast<std::size_t>(index.row())], index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !IsRow(index.row()))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::u16string_view text = Text(index.row(), index.column());
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ColumnAlignment(index.column()) | Qt::AlignVCenter);
    case Qt::DecorationRole:
        if (index.column() == 0 && smallIcons_) {
            const QString key = SmallIconKey(index.row());
            if (!key.isEmpty())
                return smallIcons_->Image(key);
        }
        return {};
    default:
        return {};
    }
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ColumnHeader(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ColumnAlignment(section) | Qt::AlignVCenter);
    return {};
}

} // namespace platform
