#include "qt/find/ListFinder.h"

#include "qt/find/FindDialog.h"
#include "qt/winapi/ListViewControl.h"

#include <QItemSelectionModel>
#include <QKeySequence>
#include <QShortcut>

namespace qt::find {

ListFinder::ListFinder(QWidget* window, std::function<winapi::ListView*()> list)
    : QObject(window)
    , window_(window)
    , list_(std::move(list))
{
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window), &QShortcut::activated, this,
        &ListFinder::showDialog);
    connect(new QShortcut(Qt::Key_F3, window), &QShortcut::activated, this,
        [this] { findAgain(viewer::FindDirection::Next); });
    connect(new QShortcut(Qt::SHIFT | Qt::Key_F3, window), &QShortcut::activated, this,
        [this] { findAgain(viewer::FindDirection::Previous); });
}

void ListFinder::showDialog()
{
    if (!dialog_) {
        dialog_ = new FindDialog(window_,
            [this](const viewer::FindText& text, viewer::FindDirection direction) { return search(text, direction); });
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void ListFinder::findAgain(viewer::FindDirection direction)
{
    if (!dialog_ || !dialog_->findAgain(direction))
        showDialog();
}

FindDialog* ListFinder::dialog() const
{
    return dialog_;
}

bool ListFinder::search(const viewer::FindText& text, viewer::FindDirection direction)
{
    winapi::ListView* list = list_();
    return list && FindInList(*list, text, direction);
}

bool FindInList(winapi::ListView& list, const viewer::FindText& text, viewer::FindDirection direction)
{
    const QModelIndex current = list.currentIndex();
    const std::optional<int> row
        = viewer::FindRow(text, list.ItemCount(), list.model()->columnCount(), current.isValid() ? current.row() : -1,
            direction, [&list](int r, int column) { return list.ItemText(r, column).toStdU16String(); });
    if (!row)
        return false;
    const QModelIndex found = list.model()->index(*row, 0);
    list.selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list.scrollTo(found);
    return true;
}

} // namespace qt::find
