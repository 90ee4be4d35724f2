#pragma once

#include "viewer/Find.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qt::find {

/// frmFind: the text to look for, whether case counts, and a button for each
/// direction, modeless beside the list window that owns it. It searches
/// through the callback it is given and says in itself when no row holds the
/// text.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    /// find looks for text in the owner's list and says whether a row holds it.
    using Search = std::function<bool(const viewer::FindText& text, viewer::FindDirection direction)>;

    FindDialog(QWidget* owner, Search search);

    /// Looks again for the dialog's text; false when it holds none.
    bool findAgain(viewer::FindDirection direction);

private:
    void find(viewer::FindDirection direction);
    void textChanged();

    Search search_;
    QLineEdit* txtFind;
    QCheckBox* chkIgnoreCase;
    QLabel* lblResult;
    QPushButton* cmdFindNext;
    QPushButton* cmdFindPrevious;
};

} // namespace qt::find
