// Any bytes at all, read as a statement file.
#include "fuzz/FuzzSupport.h"

#include "statement/StatementReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace statement;
    Statement statement;
    int starts = 0;
    int ends = 0;
    const LoadCallbacks callbacks{[&] { ++starts; }, [&] { ++ends; }};
    const LoadResult failure = LoadStatementFromBytes(fuzz::Bytes(data, size), u"fuzz.csv", statement, callbacks);

    FUZZ_CHECK(starts == 1 && ends == 1);
    FUZZ_CHECK(statement.telDetails.Count() <= TelDetails::kMaxRows);
    FUZZ_CHECK(statement.dupDetails.Count() <= DupDetails::kMaxRows);
    if (failure) {
        FUZZ_CHECK(!failure->message.empty());
        FUZZ_CHECK(failure->line >= 1);
    }
    return 0;
}
