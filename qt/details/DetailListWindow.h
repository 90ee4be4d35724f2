#pragma once

#include "sortrules/SortRules.h"
#include "viewer/DetailList.h"

#include <string_view>

#include <QString>
#include <QWidget>

namespace forms {
struct Form;
} // namespace forms

namespace statement {
struct Statement;
} // namespace statement

namespace qt::winapi {
class ImageList;
class ListView;
} // namespace qt::winapi

namespace qt::details {

/// What the two detail windows share: a sizable window without owner, filled
/// by one list view whose column headers sort it. What the list shows and how
/// a click sorts it is the viewer's; the window shows what it is told.
class DetailListWindow : public QWidget, private viewer::DetailListView {
    Q_OBJECT

public:
    qt::winapi::ListView* listView() const { return ListView; }
    qt::winapi::ImageList* imageList() const { return ilsIcon; }
    const sortrules::SortState& sortState() const { return list_.sortState(); }

    /// Rebuilds the list from the window's table, in table order.
    void SynchroData();

signals:
    /// The window has closed; it is deleted soon after.
    void closed();

protected:
    /// form gives the window's name, caption, size, columns and icon key;
    /// statement, whose table the list shows, must outlive the window.
    DetailListWindow(sortrules::DetailWindow window, const forms::Form& form, const statement::Statement& statement);

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowRows(viewer::ListRows& rows) override;
    void SortListView(int key, int kind, int order) override;
    void ShowSortArrow(int column, int order) override;
    void ScrollToFirstSelected() override;

    QString iconKey_;
    qt::winapi::ImageList* ilsIcon;
    qt::winapi::ListView* ListView;
    viewer::DetailList list_;
};

} // namespace qt::details
