#pragma once

#include "statement/StatementReader.h"

#include <QObject>
#include <QPointer>

namespace qt::analysis {

class AnalysisWindow;

/// Opens and closes the totals window of a statement: shown without owner and
/// without modality; an open window is only brought forward. Closing it
/// discards it, so the next opening analyses the statement afresh. It has no
/// signals or slots of its own, so it goes without Q_OBJECT (and moc).
class AnalysisWindowOpener : public QObject {
public:
    explicit AnalysisWindowOpener(const statement::Statement& statement, QObject* parent = nullptr);
    ~AnalysisWindowOpener() override;

    /// How the statement's last load ended, for the next opening.
    void loadEnded(const statement::LoadResult& load);

    void show();
    /// Closes the window if it is open.
    void close();

    /// The open window, or nullptr.
    AnalysisWindow* window() const;

private:
    const statement::Statement& statement_;
    statement::LoadResult lastLoad_;
    QPointer<AnalysisWindow> window_;
};

} // namespace qt::analysis
