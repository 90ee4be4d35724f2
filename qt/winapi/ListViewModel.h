#pragma once

#include "qt/winapi/CellTexts.h"
#include "qt/winapi/ImageList.h"
#include "qt/winapi/ListViewMessages.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace qt::winapi {

/// The rows of a report-style list view: per row the control's own item data,
/// a small icon and the cell texts as shown.
class ListViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListViewModel(QObject* parent = nullptr);

    void AddColumn(const QString& header, Qt::Alignment alignment);
    QString ColumnHeader(int column) const;

    void SetSmallIcons(ImageList* icons);

    /// Rows added between these two calls reach the view in one step.
    void BeginUpdate();
    void EndUpdate();

    void Clear();
    /// Makes room for rows rows, so that adding them allocates nothing more.
    void SetItemCount(int rows);
    /// Appends a row with text as its first cell; gives its index.
    int AddItem(std::u16string_view text, const QString& smallIcon = {});
    /// Sets cell subItem (1 for the second column) of a row.
    void SetSubItemText(int row, int subItem, std::u16string_view text);

    int ItemCount() const { return static_cast<int>(rowSlots_.size()); }
    LPARAM ItemData(int row) const { return slotItemData_[SlotOf(row)]; }
    /// Gives a row other item data, which another row may carry too; false
    /// for a row that is not there.
    bool SetItemData(int row, LPARAM itemData);
    /// A cell's text, empty for a cell that was never set.
    CellText Text(int row, int subItem) const;

    /// Puts the rows in the order compare gives, keeping equal rows in their
    /// order. The rows keep their places until all comparisons are made, so a
    /// comparison may read any row. False when a sort is already running.
    bool SortItems(PFNLVCOMPARE compare, LPARAM lParamSort);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Column {
        QString header;
        Qt::Alignment alignment;
    };

    // Each row owns a slot, numbered in the order the rows were added. The
    // cells and the item data are kept by slot, so that sorting moves only
    // the row-to-slot table.
    using Cell = CellTexts::Ref;

    bool IsRow(int row) const { return row >= 0 && row < ItemCount(); }
    std::size_t SlotOf(int row) const { return rowSlots_[static_cast<std::size_t>(row)]; }
    void SetCell(std::size_t slot, int subItem, std::u16string_view text);

    std::vector<Column> columns_;
    std::vector<std::vector<Cell>> cells_; // by sub-item, then by slot; a cell never set is empty
    CellTexts texts_;
    std::vector<std::uint32_t> rowSlots_; // by row
    std::vector<std::int16_t> slotIcons_; // by slot: index into iconKeys_, or -1
    std::vector<LPARAM> slotItemData_; // by slot
    // The item data of a new row, handed out in order and never reused.
    LPARAM nextItemData_ = 1;
    std::vector<QString> iconKeys_;
    QPointer<ImageList> smallIcons_;
    bool updating_ = false;
    bool sorting_ = false;
};

} // namespace qt::winapi
