// Opening statement files, the cases every system has: what is no regular
// file is refused at once, and what the system reports is told in words.
#include "tests/statement/StatementFileTest.h"

#include "statement/RecordMessages.h"
#include "statement/RegularFile.h"
#include "statement/StatementFile.h"
#include "tests/support/Text.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <thread>

using namespace statement;

namespace statementfile {

const char* const kStatement = "01,ご利用明細,03-1234-5678,テスト様,2003/03/01～2003/03/31\r\n"
                               "12,03-1234-5678,2003/03/31,23:59:00,06-6123-4567,大阪,3:07,80,県外\r\n";

void StatementFile::SetUp()
{
    folder_ = std::filesystem::temp_directory_path()
        / ("marrowick-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
}

void StatementFile::TearDown()
{
    std::filesystem::remove_all(folder_);
}

std::filesystem::path StatementFile::Write(const std::filesystem::path& name, std::string_view bytes) const
{
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string Message(const LoadResult& failure)
{
    return failure ? Utf8(failure->message) : std::string("(no failure)");
}

void ExpectRefusals(const std::vector<Refusal>& refusals)
{
    for (const auto& [path, reason] : refusals) {
        Statement statement;
        const LoadResult failure = LoadStatement(path, statement);
        ASSERT_TRUE(failure) << path;
        EXPECT_EQ(failure->line, 0);
        EXPECT_NE(failure->message.find(U16(reason)), std::u16string::npos) << Message(failure);
        EXPECT_EQ(failure->message.find(U16("エラー番号")), std::u16string::npos) << Message(failure);
    }
}

LoadResult LoadWithoutWaiting(const std::filesystem::path& path, const std::function<void()>& release)
{
    // The thread is left behind should the load still wait once released, so
    // that the test fails at once rather than holding up the whole test
    // program until the test runner's own limit.
    auto done = std::make_shared<std::promise<LoadResult>>();
    std::future<LoadResult> load = done->get_future();
    std::thread([path, done] {
        Statement statement;
        done->set_value(LoadStatement(path, statement));
    }).detach();
    // A load that refuses the file comes back at once; the limit only has to
    // be far beyond what a busy machine under Wine takes.
    constexpr auto kLimit = std::chrono::seconds(30);
    if (load.wait_for(kLimit) == std::future_status::ready)
        return load.get();
    ADD_FAILURE() << "the load of " << path << " waited";
    release();
    if (load.wait_for(kLimit) == std::future_status::ready)
        return load.get();
    ADD_FAILURE() << "the load of " << path << " still waits, and is left behind";
    return std::nullopt;
}

namespace {

TEST_F(StatementFile, OpensAPathWhateverItsCharacters)
{
    // A name that CP932 cannot hold, and a path longer than any fixed buffer
    // would take (and than Windows' classic limit of 260).
    const std::filesystem::path name = std::u8string(u8"明細_Ω_\U0001F4DE_") + std::u8string(200, u8'x') + u8".csv";
    const auto path = Write(name, Cp932(kStatement));
    ASSERT_GT(path.native().size(), 260u);
    Statement statement;
    EXPECT_FALSE(LoadStatement(path, statement)) << Message(LoadStatement(path, statement));
    EXPECT_EQ(statement.telDetails.Count(), 1);
}

// A name may have 255 units on every system here: a missing file of so long a
// name is not found, and one unit more is too long.
TEST_F(StatementFile, AMissingFileOfTheLongestNameIsNotFoundAndLongerIsTooLong)
{
    ExpectRefusals({
        {folder_ / (std::string(251, 'x') + ".csv"), "ファイルが見つかりません。"},
        {folder_ / (std::string(252, 'x') + ".csv"), "パスまたはファイル名が長すぎます。"},
    });
}

TEST_F(StatementFile, FileThatCannotBeOpenedIsAFailure)
{
    Statement statement;
    ASSERT_FALSE(LoadStatement(Write("good.csv", Cp932(kStatement)), statement));
    int starts = 0, ends = 0;
    const auto missing = folder_ / u8"ない.csv";
    const LoadResult failure = LoadStatement(missing, statement, {[&] { ++starts; }, [&] { ++ends; }});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 0);
    EXPECT_EQ(failure->message,
        U16("ファイル「") + missing.u16string() + U16("」を開けませんでした。\nファイルが見つかりません。"));
    EXPECT_FALSE(statement.telDetails.HasRows());
    EXPECT_EQ(statement.summary.txtTelNum, u"03-1234-5678");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(StatementFile, RefusesWhatNoSystemCanReadAsAFile)
{
    const auto file = Write("plain.csv", "");
    ExpectRefusals({
        {folder_, "ファイルではなくフォルダーです。"},
        {folder_ / "missing" / "a.csv", "ファイルが見つかりません。"},
        {file / "child.csv", "パスの途中にフォルダーではないものがあります。"},
        {folder_ / (std::string(300, 'x') + ".csv"), "パスまたはファイル名が長すぎます。"},
    });
}

TEST_F(StatementFile, NamesALongPathShortened)
{
    std::filesystem::path path = folder_;
    for (int i = 0; i < 40; ++i)
        path /= std::string(100, static_cast<char>('a' + i % 26));
    path /= u8"明細.csv";
    Statement statement;
    const LoadResult failure = LoadStatement(path, statement);
    ASSERT_TRUE(failure);
    EXPECT_LT(failure->message.size(), 200u) << Message(failure);
    const std::u16string folderEnd
        = U16(std::string(29, 'n')) + static_cast<char16_t>(std::filesystem::path::preferred_separator);
    EXPECT_NE(failure->message.find(u"…" + folderEnd + U16("明細.csv」")), std::u16string::npos) << Message(failure);
}

// The size is checked when the file is opened; what another program writes to
// it after that is held to the limit as it is read.
TEST_F(StatementFile, HoldsAFileThatGrowsAfterItIsOpenedToTheLimit)
{
    struct Case {
        const char* what;
        std::size_t grownTo;
        bool readsWhole;
    };
    const Case cases[] = {
        {"to the limit", 64 * 1024 * 1024, true},
        {"one byte past the limit", 64 * 1024 * 1024 + 1, false},
    };
    const std::string start = Cp932(kStatement);
    for (const Case& c : cases) {
        const auto path = Write("growing.csv", start);
        const RecordMessages messages(u"growing.csv");
        LoadResult failure;
        std::optional<RegularFile> file = RegularFile::Open(path, messages, failure);
        ASSERT_TRUE(file) << Message(failure);
        ASSERT_EQ(file->Size(), start.size());
        const std::string more(c.grownTo - start.size(), ',');
        ASSERT_TRUE(std::ofstream(path, std::ios::binary | std::ios::app)
                        .write(more.data(), static_cast<std::streamsize>(more.size())))
            << c.what;

        const std::optional<std::string> bytes = ReadOpenedFile(*file, messages, failure);
        if (c.readsWhole) {
            ASSERT_TRUE(bytes) << c.what << ": " << Message(failure);
            EXPECT_EQ(bytes->size(), c.grownTo) << c.what;
            EXPECT_TRUE(bytes->starts_with(start) && bytes->ends_with(more)) << c.what;
        } else {
            EXPECT_FALSE(bytes) << c.what << ": " << (bytes ? bytes->size() : 0) << " bytes read";
            EXPECT_EQ(Message(failure),
                "ファイル「growing.csv」は明細書としては大きすぎるため開けません。\n"
                "64 MiB（67,108,864 バイト）までのファイルを開けます。")
                << c.what;
        }
        file.reset();
        std::filesystem::remove(path);
    }
}

TEST(RecordMessages, TellSystemErrorsInWords)
{
    const std::pair<std::errc, const char*> cases[] = {
        {std::errc::no_such_file_or_directory, "ファイルが見つかりません。"},
        {std::errc::permission_denied, "ファイルを読む権限がありません。"},
        {std::errc::is_a_directory, "ファイルではなくフォルダーです。"},
        {std::errc::not_a_directory, "パスの途中にフォルダーではないものがあります。"},
        {std::errc::too_many_symbolic_link_levels,
            "シンボリックリンクがたどりきれません（循環しているか、つながりが長すぎます）。"},
        {std::errc::filename_too_long, "パスまたはファイル名が長すぎます。"},
        {std::errc::no_such_device_or_address, "ファイルではなく、開けない装置やソケットです。"},
        {std::errc::too_many_files_open, "開いているファイルが多すぎます。"},
        {std::errc::text_file_busy, "ファイルがほかのプログラムに使われています。"},
    };
    const RecordMessages messages(u"a.csv");
    for (const auto& [error, reason] : cases)
        EXPECT_EQ(messages.CannotOpen(std::make_error_code(error)).message,
            U16(std::string("ファイル「a.csv」を開けませんでした。\n") + reason));
}

TEST(RecordMessages, ShortenTheFoldersOfALongPath)
{
    const std::string folders30 = "/home/user/" + std::string(19, 'f');
    const std::string longName = std::string("/").append(120, 'n').append(".csv");
    const std::pair<std::string, std::string> cases[] = {
        {"/home/user/明細.csv", "/home/user/明細.csv"},
        {folders30 + std::string(100, 'm') + "/end/" + std::string(30, 'e') + "/明細.csv",
            folders30 + "…" + std::string(29, 'e') + "/明細.csv"},
        // A name is never cut, however long.
        {longName, longName},
        // 100 units are shown whole, 101 are not.
        {"/" + std::string(93, 'f') + "/x.csv", "/" + std::string(93, 'f') + "/x.csv"},
        {"/" + std::string(94, 'f') + "/x.csv", "/" + std::string(29, 'f') + "…" + std::string(29, 'f') + "/x.csv"},
        // Nor is a character that takes two UTF-16 units.
        {std::string(29, 'a') + "📞" + std::string(100, 'm') + "/x.csv",
            std::string(29, 'a') + "…" + std::string(29, 'm') + "/x.csv"},
        {"C:\\Users\\" + std::string(100, 'w') + "\\" + std::string(30, 'e') + "\\明細.csv",
            "C:\\Users\\" + std::string(21, 'w') + "…" + std::string(29, 'e') + "\\明細.csv"},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(ShortenedPath(U16(path)), U16(shown)) << path;
}

} // namespace
} // namespace statementfile
