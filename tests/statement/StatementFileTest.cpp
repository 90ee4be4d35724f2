// Opening statement files: what is no regular file is refused at once, and
// what the system reports is told in words.
#include "statement/RecordMessages.h"
#include "statement/StatementReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>

using namespace statement;

namespace {

const char* const kStatement = "01,ご利用明細,03-1234-5678,テスト様,2003/03/01～2003/03/31\r\n"
                               "12,03-1234-5678,2003/03/31,23:59:00,06-6123-4567,大阪,3:07,80,県外\r\n";

std::string Message(const LoadResult& failure)
{
    return failure ? platform::utf8::Encode(failure->message) : std::string("(no failure)");
}

class StatementFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path()
            / ("marrowick-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes)
    {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(StatementFile, OpensAPathWhateverItsCharacters)
{
    // A name that CP932 cannot hold, and a path longer than any fixed buffer would take.
    const std::filesystem::path name = std::u8string(u8"明細_Ω_\U0001F4DE_") + std::u8string(200, u8'x') + u8".csv";
    const auto path = Write(name, Cp932(kStatement));
    Statement statement;
    EXPECT_FALSE(LoadStatement(path, statement));
    EXPECT_EQ(statement.telDetails.Count(), 1);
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

// A named pipe with no writer would keep a reading open waiting for ever; the
// load must come back at once. Should it wait, the test opens the pipe for
// writing, which lets it go on, and fails.
TEST_F(StatementFile, RefusesANamedPipeAtOnce)
{
    const auto fifo = folder_ / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto load = std::async(std::launch::async, [&] {
        Statement statement;
        return LoadStatement(fifo, statement);
    });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        FAIL() << "the load waited for a writer";
    }
    const LoadResult failure = load.get();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 0);
    EXPECT_NE(failure->message.find(U16("通常のファイルではなく、名前付きパイプ（FIFO）です。")), std::u16string::npos)
        << Message(failure);
}

TEST_F(StatementFile, RefusesWhatIsNoRegularFile)
{
    // A socket cannot be opened at all; a device opens but is refused before a
    // byte is read (/dev/zero would never end).
    const auto socketPath = folder_ / "socket.csv";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::pair<std::filesystem::path, const char*> cases[] = {
        {socketPath, "ファイルではなく、開けない装置やソケットです。"},
        {"/dev/zero", "通常のファイルではなく、装置（デバイス）です。"},
        {"/dev/null", "通常のファイルではなく、装置（デバイス）です。"},
        {folder_, "ファイルではなくフォルダーです。"},
    };
    for (const auto& [path, reason] : cases) {
        Statement statement;
        const LoadResult failure = LoadStatement(path, statement);
        ASSERT_TRUE(failure) << path;
        EXPECT_EQ(failure->line, 0);
        EXPECT_NE(failure->message.find(U16(reason)), std::u16string::npos) << Message(failure);
    }
    ::close(listener);
}

TEST_F(StatementFile, TellsWhySystemRefusedThePathInWords)
{
    std::filesystem::create_symlink(folder_ / "loop-b.csv", folder_ / "loop-a.csv");
    std::filesystem::create_symlink(folder_ / "loop-a.csv", folder_ / "loop-b.csv");
    const auto file = Write("plain.csv", "");
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder_ / "loop-a.csv", "シンボリックリンクがたどりきれません"},
        {file / "child.csv", "パスの途中にフォルダーではないものがあります。"},
        {folder_ / (std::string(300, 'x') + ".csv"), "パスまたはファイル名が長すぎます。"},
    };
    for (const auto& [path, reason] : cases) {
        Statement statement;
        const LoadResult failure = LoadStatement(path, statement);
        ASSERT_TRUE(failure) << path;
        EXPECT_NE(failure->message.find(U16(reason)), std::u16string::npos) << Message(failure);
        EXPECT_EQ(failure->message.find(U16("エラー番号")), std::u16string::npos) << Message(failure);
    }
}

TEST_F(StatementFile, NamesALongPathShortened)
{
    std::filesystem::path path = folder_;
    for (int i = 0; i < 40; ++i)
        path /= std::string(100, static_cast<char>('a' + i % 26));
    path /= "明細.csv";
    Statement statement;
    const LoadResult failure = LoadStatement(path, statement);
    ASSERT_TRUE(failure);
    EXPECT_LT(failure->message.size(), 200u) << Message(failure);
    EXPECT_NE(failure->message.find(U16("…" + std::string(29, 'n') + "/明細.csv」")), std::u16string::npos)
        << Message(failure);
}

TEST(RecordMessages, TellSystemErrorsInWords)
{
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "ファイルが見つかりません。"},
        {EACCES, "ファイルを読む権限がありません。"},
        {EISDIR, "ファイルではなくフォルダーです。"},
        {ENOTDIR, "パスの途中にフォルダーではないものがあります。"},
        {ELOOP, "シンボリックリンクがたどりきれません（循環しているか、つながりが長すぎます）。"},
        {ENAMETOOLONG, "パスまたはファイル名が長すぎます。"},
        {ENXIO, "ファイルではなく、開けない装置やソケットです。"},
        {EMFILE, "開いているファイルが多すぎます。"},
        // One without words of ours keeps the system's.
        {EDOM, "システムのエラーです（Numerical argument out of domain、エラー番号 33）。"},
    };
    const RecordMessages messages(u"a.csv");
    for (const auto& [error, reason] : cases)
        EXPECT_EQ(
            messages.CannotOpen(error).message, U16(std::string("ファイル「a.csv」を開けませんでした。\n") + reason));
}

TEST(RecordMessages, ShortenTheFoldersOfALongPath)
{
    const std::string folders30 = "/home/user/" + std::string(19, 'f');
    const std::pair<std::string, std::string> cases[] = {
        {"/home/user/明細.csv", "/home/user/明細.csv"},
        {folders30 + std::string(100, 'm') + "/end/" + std::string(30, 'e') + "/明細.csv",
            folders30 + "…" + std::string(29, 'e') + "/明細.csv"},
        // A name is never cut, however long.
        {"/" + std::string(120, 'n') + ".csv", "/" + std::string(120, 'n') + ".csv"},
        // Nor is a character that takes two UTF-16 units.
        {std::string(29, 'a') + "📞" + std::string(100, 'm') + "/x.csv",
            std::string(29, 'a') + "…" + std::string(29, 'm') + "/x.csv"},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(ShortenedPath(U16(path)), U16(shown)) << path;
}

} // namespace
