#include "qt/winapi/ListViewModel.h"

#include "qt/winapi/ImageList.h"

#include <algorithm>
#include <utility>

namespace qt::winapi {

ListViewModel::ListViewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ListViewModel::AddColumn(const QString& header, Qt::Alignment alignment)
{
    const int column = static_cast<int>(columns_.size());
    beginInsertColumns({}, column, column);
    columns_.push_back({header, alignment});
    cells_.resize(std::max(cells_.size(), columns_.size()));
    endInsertColumns();
}

QString ListViewModel::ColumnHeader(int column) const
{
    return columns_.at(static_cast<std::size_t>(column)).header;
}

void ListViewModel::SetSmallIcons(ImageList* icons)
{
    smallIcons_ = icons;
    if (ItemCount() > 0)
        emit dataChanged(index(0, 0), index(ItemCount() - 1, 0), {Qt::DecorationRole});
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
    for (std::vector<Cell>& column : cells_)
        std::vector<Cell>().swap(column);
    texts_.Clear();
    std::vector<std::uint32_t>().swap(rowSlots_);
    std::vector<std::int16_t>().swap(slotIcons_);
    std::vector<LPARAM>().swap(slotItemData_);
    if (!updating_)
        endResetModel();
}

void ListViewModel::SetItemCount(int rows)
{
    const auto count = static_cast<std::size_t>(std::max(rows, 0));
    rowSlots_.reserve(count);
    slotIcons_.reserve(count);
    slotItemData_.reserve(count);
    for (std::vector<Cell>& column : cells_)
        column.reserve(count);
}

int ListViewModel::AddItem(std::u16string_view text, const QString& smallIcon)
{
    const int row = ItemCount();
    if (!updating_)
        beginInsertRows({}, row, row);
    const auto slot = static_cast<std::uint32_t>(slotItemData_.size());
    std::int16_t icon = -1;
    if (!smallIcon.isEmpty()) {
        auto key = std::find(iconKeys_.begin(), iconKeys_.end(), smallIcon);
        if (key == iconKeys_.end())
            key = iconKeys_.insert(iconKeys_.end(), smallIcon);
        icon = static_cast<std::int16_t>(key - iconKeys_.begin());
    }
    rowSlots_.push_back(slot);
    slotIcons_.push_back(icon);
    slotItemData_.push_back(nextItemData_++);
    SetCell(slot, 0, text);
    if (!updating_)
        endInsertRows();
    return row;
}

void ListViewModel::SetSubItemText(int row, int subItem, std::u16string_view text)
{
    if (!IsRow(row) || subItem < 1 || subItem >= columnCount())
        return; // a list view has no cells outside its columns
    SetCell(SlotOf(row), subItem, text);
    if (!updating_)
        emit dataChanged(index(row, subItem), index(row, subItem));
}

bool ListViewModel::SetItemData(int row, LPARAM itemData)
{
    if (!IsRow(row))
        return false;
    slotItemData_[SlotOf(row)] = itemData;
    return true;
}

void ListViewModel::SetCell(std::size_t slot, int subItem, std::u16string_view text)
{
    if (static_cast<std::size_t>(subItem) >= cells_.size()) {
        if (subItem != 0)
            return;
        cells_.resize(1); // a list without columns still has its items' texts
    }
    std::vector<Cell>& column = cells_[static_cast<std::size_t>(subItem)];
    if (column.size() <= slot)
        column.resize(slot + 1);
    // A replaced text stays unused in the store until the list is cleared.
    column[slot] = texts_.Add(text);
}

CellText ListViewModel::Text(int row, int subItem) const
{
    if (!IsRow(row) || subItem < 0 || static_cast<std::size_t>(subItem) >= cells_.size())
        return {};
    const std::vector<Cell>& column = cells_[static_cast<std::size_t>(subItem)];
    const std::size_t slot = SlotOf(row);
    return slot < column.size() ? texts_.Text(column[slot]) : CellText();
}

bool ListViewModel::SortItems(PFNLVCOMPARE compare, LPARAM lParamSort)
{
    if (!compare || sorting_)
        return false;
    sorting_ = true;
    // The comparisons see item data; the rows stay where they are until the end.
    std::vector<std::uint32_t> order = rowSlots_;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t first, std::uint32_t second) {
        return compare(slotItemData_[first], slotItemData_[second], lParamSort) < 0;
    });
    sorting_ = false;

    if (!updating_)
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> oldRowOfSlot(rowSlots_.size());
    for (std::size_t row = 0; row < rowSlots_.size(); ++row)
        oldRowOfSlot[rowSlots_[row]] = static_cast<int>(row);
    std::vector<int> newRow(order.size());
    for (std::size_t row = 0; row < order.size(); ++row)
        newRow[static_cast<std::size_t>(oldRowOfSlot[order[row]])] = static_cast<int>(row);
    rowSlots_ = std::move(order);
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
    return true;
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ItemCount();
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
    case Qt::DisplayRole:
        return Text(index.row(), index.column()).ToQString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[static_cast<std::size_t>(index.column())].alignment | Qt::AlignVCenter);
    case Qt::DecorationRole: {
        const int icon = slotIcons_[SlotOf(index.row())];
        if (index.column() == 0 && smallIcons_ && icon >= 0)
            return smallIcons_->Image(iconKeys_[static_cast<std::size_t>(icon)]);
        return {};
    }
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
        return QVariant::fromValue(columns_[static_cast<std::size_t>(section)].alignment | Qt::AlignVCenter);
    return {};
}

} // namespace qt::winapi
