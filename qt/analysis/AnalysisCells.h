#pragma once

#include "analysis/AnalysisTexts.h"

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <vector>

namespace qt::analysis {

/// The icon a row of the check is marked with: a tick, a cross or a question
/// mark, so that the mark does not rest on colour alone.
QPixmap markIcon(::analysis::CheckMark mark);

/// Draws the rows of the check in the colours of their marks, in list order.
class AnalysisCells : public QStyledItemDelegate {
public:
    explicit AnalysisCells(std::vector<::analysis::CheckMark> marks, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::vector<::analysis::CheckMark> marks_;
};

} // namespace qt::analysis
