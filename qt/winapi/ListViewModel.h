#pragma once

#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewMessages.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The rows of a report-style list view: per row the control's own item data,
/// a small icon key and the cell texts, each kept both as shown and in code
/// page 932, so that the text messages answer without converting.
class ListViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListViewModel(QObject* parent = nullptr);

    void AddColumn(const QString& header, int width, Qt::Alignment alignment);
    QString ColumnHeader(int column) const;
    int ColumnWidth(int column) const;
    Qt::Alignment ColumnAlignment(int column) const;

    void SetSmallIcons(ImageList* icons);
    ImageList* SmallIcons() const { return smallIcons_; }

    /// Rows added between these two calls reach the view in one step.
    void BeginUpdate();
    void EndUpdate();

    void Clear();
    /// Appends a row with text as its first cell; gives its index.
    int AddItem(std::u16string_view text, const QString& smallIcon = {});
    /// Sets cell subItem (1 for the second column) of a row.
    void SetSubItemText(int row, int subItem, std::u16string_view text);

    int RowCount() const { return static_cast<int>(rowSlots_.size()); }
    LPARAM ItemData(int row) const { return firstItemData_ + static_cast<LPARAM>(SlotOf(row)); }
    /// The row holding itemData, or -1.
    int FindItemData(LPARAM itemData) const;
    /// A cell's text, empty for a cell that was never set.
    std::u16string_view Text(int row, int subItem) const;
    std::string_view AnsiText(int row, int subItem) const;
    QString SmallIconKey(int row) const;

    /// Puts the rows in the order compare gives, keeping equal rows in their
    /// order. The rows keep their places until all comparisons are made, so a
    /// comparison may read any row. False when a sort is already running.
    bool SortItems(PFNLVCOMPARE compare, LPARAM lParamSort);

    /// The list's own sort: by the texts of a column, code unit by code unit.
    void sort(int column, Qt::SortOrder order) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Column {
        QString header;
        int width = 0;
        Qt::Alignment alignment;
    };

    // Each row owns a slot, numbered in the order the rows were added; a
    // row's item data is firstItemData_ + its slot. The cells are kept per
    // column and by slot, so that sorting moves only the row-to-slot table.
    struct Span {
        std::uint32_t textStart = 0;
        std::uint32_t textLength = 0;
        std::uint32_t ansiStart = 0;
        std::uint32_t ansiLength = 0;
    };
    struct ColumnCells {
        std::u16string texts;
        std::string ansiTexts;
        std::vector<Span> cells; // by slot; a cell never set is empty
    };

    bool IsRow(int row) const { return row >= 0 && row < RowCount(); }
    std::size_t SlotOf(int row) const { return rowSlots_[static_cast<std::size_t>(row)]; }
    const Span* CellOf(int row, int subItem) const;
    void SetCell(std::size_t slot, int subItem, std::u16string_view text);
    // Moves the row at order[i] to position i.
    void Reorder(const std::vector<int>& order);

    std::vector<Column> columns_;
    std::vector<ColumnCells> cells_; // by sub-item
    std::vector<std::uint32_t> rowSlots_; // by row
    std::vector<int> rowOfSlot_; // by slot
    std::vector<int> slotIcons_; // by slot: index into iconKeys_, or -1
    // Item data are handed out in order and never reused, so an item's row is
    // found by position: rowOfSlot_[itemData - firstItemData_].
    LPARAM firstItemData_ = 1;
    LPARAM nextItemData_ = 1;
    std::vector<QString> iconKeys_;
    QPointer<ImageList> smallIcons_;
    bool updating_ = false;
    bool sorting_ = false;
};

} // namespace platform
