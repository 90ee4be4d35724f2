#pragma once

#include "analysis/Analysis.h"
#include "tests/support/Text.h"

#include <string>
#include <string_view>

namespace analysistest {

/// A statement read from its text (written here in UTF-8, stored as CP932).
struct LoadedStatement {
    statement::Statement statement;
    statement::LoadResult load;
    analysis::StatementAnalysis analysis;

    explicit LoadedStatement(std::string_view utf8Text)
        : LoadedStatement({}, utf8Text)
    {
    }

    /// Read after an earlier statement, whose summary values the viewer keeps
    /// where the second does not set them.
    LoadedStatement(std::string_view earlierUtf8Text, std::string_view utf8Text)
    {
        if (!earlierUtf8Text.empty())
            (void)statement::LoadStatementFromBytes(Cp932(earlierUtf8Text), u"earlier.csv", statement);
        load = statement::LoadStatementFromBytes(Cp932(utf8Text), u"test.csv", statement);
        analysis = analysis::AnalyseStatement(statement, load);
    }
};

} // namespace analysistest
