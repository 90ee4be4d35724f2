#pragma once

#include "statement/StatementReader.h"

#include <iosfwd>

namespace dump {

/// Writes the export of a statement to out as one JSON object in UTF-8:
/// {"summary": {...}, "TelDetails": [...], "DupDetails": [...], "error": null
/// or {"message": ...}, "statementRecords": ..., "replaced": ...} (LoadFacts.h), the fields in the order the viewer
/// shows them and the rows in table order. The text is written as it is made, a few rows at a time, so a statement at
/// the tables' limit is never held whole as JSON.
void WriteStatementJson(std::ostream& out, const statement::Statement& statement, const statement::LoadResult& failure);

} // namespace dump
