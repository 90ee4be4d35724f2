// The export of each statement in tests/data/export must stay byte for byte
// the .json file beside it: those files were written by the export as it was
// when the statements were made, so a faster reader or writer that alters a
// single byte fails here.

#include "dump/StatementJson.h"
#include "locale/CodePage.h"
#include "statement/StatementReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ExportReference : public testing::TestWithParam<const char*> { };

TEST_P(ExportReference, IsByteForByteTheKeptExport)
{
    const std::string name = GetParam();
    const std::string folder = MARROWICK_TEST_DATA_DIR "/export/";
    const std::string bytes = ReadFile(folder + name + ".csv");
    const std::string expected = ReadFile(folder + name + ".json");

    statement::Statement statement;
    // Named as the file was when its export was written, for the messages.
    const statement::LoadResult failure
        = statement::LoadStatementFromBytes(bytes, locale::utf8::Decode(name + ".csv"), statement);
    std::ostringstream out;
    dump::WriteStatementJson(out, statement, failure);
    out << '\n';
    const std::string written = out.str();

    ASSERT_EQ(written.size(), expected.size());
    const auto differs = std::mismatch(written.begin(), written.end(), expected.begin());
    EXPECT_TRUE(differs.first == written.end())
        << "first difference at byte " << (differs.first - written.begin()) << ": \""
        << written.substr(static_cast<std::size_t>(differs.first - written.begin()), 60) << "\" instead of \""
        << expected.substr(static_cast<std::size_t>(differs.second - expected.begin()), 60) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Statements, ExportReference,
    testing::Values("generated-500", "varied", "varied-utf8", "stops-at-a-charge"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string name;
        for (const char c : std::string(info.param))
            if (c != '-')
                name += c;
        return name;
    });

} // namespace
