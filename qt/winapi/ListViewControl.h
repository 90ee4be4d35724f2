#pragma once

#include "qt/winapi/ListViewMessages.h"

#include <QString>
#include <QTreeView>

#include <string_view>

class QObject;

namespace qt::winapi {

class ImageList;
class ListViewModel;

/// The report-style list view: one row per item, one column per field, column
/// headers that report clicks; the list never sorts itself. It answers the
/// list-view messages through SendMessageA.
class ListView : public QTreeView {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent = nullptr);

    /// Adds a column at the right; width in pixels.
    void AddColumn(const QString& header, int width, Qt::Alignment alignment);

    void SetSmallIcons(ImageList* icons);

    /// Rows added between these two calls reach the screen in one step.
    void BeginUpdate();
    void EndUpdate();

    void Clear();
    /// Makes room for rows rows before they are added.
    void SetItemCount(int rows);
    /// Appends a row showing text and the small icon under smallIcon; gives its index.
    int AddItem(std::u16string_view text, const QString& smallIcon = {});
    /// Sets the text of sub-item subItem (1 for the second column) of a row.
    void SetSubItemText(int row, int subItem, std::u16string_view text);

    int ItemCount() const;
    /// The text of a cell as shown, for row and column from 0.
    QString ItemText(int row, int subItem) const;
    /// The control's own per-row value.
    LPARAM ItemData(int row) const;

    /// The header of the 1-based column shows the sort arrow for order (0
    /// ascending, 1 descending); 0 for column shows none.
    void SetSortArrow(int column, int order);
    /// Scrolls the first selected row, if any, into view.
    void EnsureFirstSelectedVisible();

    /// Answers a message sent to the control.
    LRESULT WindowMessage(unsigned message, WPARAM wParam, LPARAM lParam);

signals:
    /// A column header was clicked; column counts from 1.
    void ColumnClick(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// A cell or a header cut by its column shows its whole text in a tooltip.
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    /// The whole text of the cell at a point of the viewport when its column
    /// cuts it, else empty.
    QString CutCellText(const QPoint& point) const;
    /// The same for a header, at a point of the header's viewport.
    QString CutHeaderText(const QPoint& point) const;
    /// The selected rows, in list order, as tab-separated lines after a line of
    /// column headers; empty when nothing is selected.
    QString SelectedRowsText() const;
    LRESULT GetItemText(WPARAM row, LVITEM* item) const;

    ListViewModel* model_;
};

/// The type name of a control, its class name without namespaces ("ListView").
QString TypeName(const QObject* control);

} // namespace qt::winapi
