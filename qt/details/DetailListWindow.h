#pragma once

#include "sortrules/SortRules.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace platform {
class ImageList;
class ListView;
} // namespace platform

namespace details {

/// What the two detail windows share: a sizable window without owner, filled
/// by one list view whose column headers sort it.
class DetailListWindow : public QWidget {
    Q_OBJECT

public:
    platform::ListView* listView() const { return listView_; }
    platform::ImageList* imageList() const { return ilsIcon_; }
    const SortState& sortState() const { return sortState_; }

    /// Rebuilds the list from the window's table, in table order.
    virtual void SynchroData() = 0;

signals:
    /// The window has closed; it is deleted soon after.
    void Closed();

protected:
    struct Column {
        std::u16string_view header;
        int widthTwips;
        Qt::Alignment alignment;
    };

    DetailListWindow(DetailWindow window, const QString& objectName, const QString& caption, int clientWidthTwips,
        int clientHeightTwips, const QString& iconKey, const std::vector<Column>& columns);

    const QString& iconKey() const { return iconKey_; }

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ListViewColumnClick(int column);

    DetailWindow window_;
    QString iconKey_;
    platform::ImageList* ilsIcon_;
    platform::ListView* listView_;
    SortState sortState_;
};

} // namespace details
