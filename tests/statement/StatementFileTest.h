#pragma once

#include "statement/StatementReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace statementfile {

// A statement of one call, in UTF-8.
extern const char* const kStatement;

// A path that is no statement, and a part of the message that must say why.
struct Refusal {
    std::filesystem::path path;
    const char* reason;
};

// A folder of the test's own for the files it makes, gone when it ends.
class StatementFile : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

    std::filesystem::path folder_;
};

// The failure's message in UTF-8, for a test's output.
std::string Message(const statement::LoadResult& failure);

// Each path fails to load before its first line, with the reason told in
// words and no bare error number.
void ExpectRefusals(const std::vector<Refusal>& refusals);

// Loads path on a thread of its own. Should the load wait, release is called
// to let it go on, and the test fails.
statement::LoadResult LoadWithoutWaiting(const std::filesystem::path& path, const std::function<void()>& release);

} // namespace statementfile
