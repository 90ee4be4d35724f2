#pragma once

#include "sortrules/SortRules.h"

#include <string_view>

#include <QString>
#include <QWidget>

namespace forms {
struct Form;
} // namespace forms

namespace qt::winapi {
class ImageList;
class ListView;
} // namespace qt::winapi

namespace qt::details {

/// What the two detail windows share: a sizable window without owner, filled
/// by one list view whose column headers sort it.
class DetailListWindow : public QWidget {
    Q_OBJECT

public:
    qt::winapi::ListView* listView() const { return ListView; }
    qt::winapi::ImageList* imageList() const { return ilsIcon; }
    const sortrules::SortState& sortState() const { return sortState_; }

    /// Rebuilds the list from the window's table, in table order.
    virtual void SynchroData() = 0;

signals:
    /// The window has closed; it is deleted soon after.
    void closed();

protected:
    /// form gives the window's name, caption, size, columns and icon key.
    DetailListWindow(sortrules::DetailWindow window, const forms::Form& form);

    const QString& iconKey() const { return iconKey_; }

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ListViewColumnClick(int column);

    sortrules::DetailWindow window_;
    QString iconKey_;
    qt::winapi::ImageList* ilsIcon;
    qt::winapi::ListView* ListView;
    sortrules::SortState sortState_;
};

} // namespace qt::details
