// Opening statement files, the cases only POSIX systems make: FIFOs, sockets,
// devices and symbolic links.
#include "statement/RecordMessages.h"
#include "tests/statement/StatementFileTest.h"
#include "tests/support/Text.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace statement;

namespace statementfile {
namespace {

// A named pipe with no writer would keep a reading open waiting for ever; the
// load must come back at once. Should it wait, opening the pipe for writing
// lets it go on.
TEST_F(StatementFile, RefusesANamedPipeAtOnce)
{
    const auto fifo = folder_ / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const LoadResult failure = LoadWithoutWaiting(fifo, [&] {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    });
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

    std::filesystem::create_symlink(folder_ / "loop-b.csv", folder_ / "loop-a.csv");
    std::filesystem::create_symlink(folder_ / "loop-a.csv", folder_ / "loop-b.csv");
    ExpectRefusals({
        {socketPath, "ファイルではなく、開けない装置やソケットです。"},
        {"/dev/zero", "通常のファイルではなく、装置（デバイス）です。"},
        {"/dev/null", "通常のファイルではなく、装置（デバイス）です。"},
        {folder_ / "loop-a.csv", "シンボリックリンクがたどりきれません"},
    });
    ::close(listener);
}

TEST(RecordMessages, KeepTheSystemsWordsForAnErrorWithoutWordsOfTheirOwn)
{
    EXPECT_EQ(RecordMessages(u"a.csv").CannotOpen({EDOM, std::generic_category()}).message,
        U16("ファイル「a.csv」を開けませんでした。\n"
            "システムのエラーです（Numerical argument out of domain、エラー番号 33）。"));
}

} // namespace
} // namespace statementfile
