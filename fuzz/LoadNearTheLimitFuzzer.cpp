// Statements at the tables' limit, built from records: the input's first line
// is repeated to a few rows short of the limit or a few past it, and the rest
// of the input follows as it is. Inputs of bytes alone never grow that large,
// so the limit is reached only this way.
#include "fuzz/FuzzSupport.h"

#include "statement/StatementReader.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    // A repeated line of at most this many bytes keeps each statement to a few megabytes.
    constexpr std::size_t kLongestRepeatedLine = 160;
    if (size < 2)
        return 0;
    const int repeats = TelDetails::kMaxRows - 4 + data[0] % 8;
    const std::string_view input = fuzz::Bytes(data + 1, size - 1);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view line = input.substr(0, lineEnd == std::string_view::npos ? input.size() : lineEnd + 1);
    if (line.size() > kLongestRepeatedLine)
        return 0;

    std::string bytes;
    bytes.reserve(line.size() * static_cast<std::size_t>(repeats) + input.size());
    for (int i = 0; i < repeats; ++i)
        bytes += line;
    bytes += input.substr(line.size());

    Statement statement;
    const LoadResult failure = LoadStatementFromBytes(bytes, u"limit.csv", statement);
    FUZZ_CHECK(statement.telDetails.Count() <= TelDetails::kMaxRows);
    FUZZ_CHECK(statement.dupDetails.Count() <= DupDetails::kMaxRows);
    if (failure) {
        FUZZ_CHECK(!failure->message.empty());
        FUZZ_CHECK(failure->line >= 0);
    }
    return 0;
}
