#pragma once

#include "viewer/Find.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace qt::winapi {
class ListView;
} // namespace qt::winapi

namespace qt::find {

class FindDialog;

/// Find in a window's lists: Ctrl+F shows the Find dialog, F3 and Shift+F3
/// find the next and the previous row that holds its text (or show it while
/// it holds none). A row found is selected alone, made current and scrolled
/// into view.
class ListFinder : public QObject {
    Q_OBJECT

public:
    /// list names the list that a search goes through at the time: the
    /// window's only one, or the one on a page that is shown.
    ListFinder(QWidget* window, std::function<winapi::ListView*()> list);

    void showDialog();
    void findAgain(viewer::FindDirection direction);
    /// The dialog once Ctrl+F has made it, else nullptr.
    FindDialog* dialog() const;

private:
    bool search(const viewer::FindText& text, viewer::FindDirection direction);

    QWidget* window_;
    std::function<winapi::ListView*()> list_;
    QPointer<FindDialog> dialog_;
};

/// Finds text in list from its current row on and, where a row holds it,
/// selects that row alone, makes it current and scrolls it into view; false
/// when no row holds it.
bool FindInList(winapi::ListView& list, const viewer::FindText& text, viewer::FindDirection direction);

} // namespace qt::find
