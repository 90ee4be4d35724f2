#include "viewer/SortRows.h"

#include "viewer/SortValues.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace viewer {

void SortRows(SortableList& list, sortrules::SortKind kind, sortrules::SortDirection direction)
{
    // The texts are read while every row still carries its own item data, by
    // which a list may find a row's cells.
    const int rows = list.ItemCount();
    SortValues values(list.Handle(), kind, direction, rows);
    std::vector<std::intptr_t> itemData(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const SortableList::RowRead read = list.ReadRow(row);
        itemData[static_cast<std::size_t>(row)] = read.itemData;
        values.Read(row, read.itemData, read.sortText);
    }

    // A row whose item data an earlier row carries too is lent item data that
    // no row carries for the sort: by item data alone the two could not be
    // told apart.
    std::unordered_map<std::intptr_t, std::intptr_t> lent; // the lent item data: the row's own
    std::vector<int> lentRows;
    std::unordered_set<std::intptr_t> seen;
    seen.reserve(itemData.size());
    std::unordered_set<std::intptr_t> carried;
    std::intptr_t unused = 0;
    for (int row = 0; row < rows; ++row) {
        std::intptr_t& data = itemData[static_cast<std::size_t>(row)];
        if (seen.insert(data).second)
            continue;
        if (carried.empty())
            carried.insert(itemData.begin(), itemData.end());
        while (carried.contains(unused))
            ++unused;
        carried.insert(unused);
        lent.emplace(unused, data);
        lentRows.push_back(row);
        data = unused;
        values.Lend(row, unused);
    }
    for (const int row : lentRows)
        list.SetItemData(row, itemData[static_cast<std::size_t>(row)]);
    list.SortItems();

    if (lent.empty())
        return;
    for (int row = 0; row < rows; ++row) {
        const auto own = lent.find(list.ItemData(row));
        if (own != lent.end())
            list.SetItemData(row, own->second);
    }
}

} // namespace viewer
