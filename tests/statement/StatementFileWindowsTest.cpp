// Opening statement files, the cases only Windows makes: devices by their
// reserved names, named pipes, files other programs hold open, and Windows'
// error codes and long paths.
#include "statement/RecordMessages.h"
#include "statement/WindowsError.h"
#include "statement/WindowsPath.h"
#include "tests/statement/StatementFileTest.h"
#include "tests/support/Text.h"

#include <windows.h>

#include <string>

using namespace statement;

namespace statementfile {
namespace {

const char* const kNamedPipe = "通常のファイルではなく、名前付きパイプ（FIFO）です。";
const char* const kDevice = "通常のファイルではなく、装置（デバイス）です。";

class Handle {
public:
    explicit Handle(HANDLE handle)
        : handle_(handle)
    {
    }
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Nobody writes to the pipe: reading it would wait for ever. The first load
// connects to it and the second finds its one instance taken; both come back
// at once. Should one wait, disconnecting the pipe lets it go on.
TEST_F(StatementFile, RefusesANamedPipeThatNobodyWritesToAtOnce)
{
    const std::wstring name = L"\\\\.\\pipe\\marrowick-" + std::to_wstring(GetCurrentProcessId()) + L"-statement";
    const Handle server(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
    ASSERT_NE(server.get(), INVALID_HANDLE_VALUE);
    for (const char* load : {"connected", "busy"}) {
        const LoadResult failure = LoadWithoutWaiting(name, [&] { DisconnectNamedPipe(server.get()); });
        ASSERT_TRUE(failure) << load;
        EXPECT_EQ(failure->line, 0);
        EXPECT_NE(failure->message.find(U16(kNamedPipe)), std::u16string::npos) << load << ": " << Message(failure);
    }
}

TEST_F(StatementFile, RefusesADeviceByItsReservedName)
{
    // The console (CON) opens only where the program has one; either way it
    // is told as a device.
    ExpectRefusals({{L"NUL", kDevice}, {L"\\\\.\\NUL", kDevice}, {L"CON", kDevice}});
}

// Windows checks the sharing of every open, whichever program holds the
// other; a handle of this test's own stands for another program's.
TEST_F(StatementFile, ReadsAFileAnotherProgramHoldsUnlessItLetsNobodyRead)
{
    const auto path = Write("held.csv", Cp932(kStatement));
    {
        // As a spreadsheet holds the file it shows: written by it, read by others.
        const Handle writer(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(writer.get(), INVALID_HANDLE_VALUE);
        Statement statement;
        const LoadResult failure = LoadStatement(path, statement);
        EXPECT_FALSE(failure) << Message(failure);
        EXPECT_EQ(statement.telDetails.Count(), 1);
    }
    const Handle owner(
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(owner.get(), INVALID_HANDLE_VALUE);
    ExpectRefusals({{path, "ファイルがほかのプログラムに使われています。"}});
}

TEST(WindowsFilePath, GivesAPathOverTheClassicLimitInItsExtendedForm)
{
    const std::wstring name = std::wstring(250, L'x') + L"\\明細.csv";
    const std::pair<std::wstring, std::wstring> cases[] = {
        // A short path is left as given.
        {L"C:\\short\\明細.csv", L"C:\\short\\明細.csv"},
        {L"C:/short/明細.csv", L"C:/short/明細.csv"},
        {L"C:\\folder\\" + name, L"\\\\?\\C:\\folder\\" + name},
        // The extended form takes no other separator and no "." or "..".
        {L"C:/folder/./sub/../" + std::wstring(250, L'x') + L"/明細.csv", L"\\\\?\\C:\\folder\\" + name},
        {L"\\\\server\\share\\" + name, L"\\\\?\\UNC\\server\\share\\" + name},
        {L"\\\\?\\C:\\" + name, L"\\\\?\\C:\\" + name},
        // A full path of 259 units and its NUL fit the classic limit of 260;
        // 260 and 261 units do not.
        {L"C:\\" + std::wstring(256, L'x'), L"C:\\" + std::wstring(256, L'x')},
        {L"C:\\" + std::wstring(257, L'x'), L"\\\\?\\C:\\" + std::wstring(257, L'x')},
        {L"C:\\" + std::wstring(258, L'x'), L"\\\\?\\C:\\" + std::wstring(258, L'x')},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(WindowsFilePath(given), expected) << Utf8(std::filesystem::path(given).u16string());
}

TEST(WindowsErrors, AreToldInTheWordsOfThePosixErrorOfTheSameMeaning)
{
    const std::pair<DWORD, const char*> cases[] = {
        {ERROR_FILE_NOT_FOUND, "ファイルが見つかりません。"},
        {ERROR_PATH_NOT_FOUND, "ファイルが見つかりません。"},
        {ERROR_ACCESS_DENIED, "ファイルを読む権限がありません。"},
        {ERROR_SHARING_VIOLATION, "ファイルがほかのプログラムに使われています。"},
        {ERROR_LOCK_VIOLATION, "ファイルがほかのプログラムに使われています。"},
        {ERROR_CANT_RESOLVE_FILENAME, "シンボリックリンクがたどりきれません（循環しているか、つながりが長すぎます）。"},
        {ERROR_FILENAME_EXCED_RANGE, "パスまたはファイル名が長すぎます。"},
        {ERROR_TOO_MANY_OPEN_FILES, "開いているファイルが多すぎます。"},
        {ERROR_NOT_ENOUGH_MEMORY, "メモリーが足りません。"},
    };
    const RecordMessages messages(u"a.csv");
    for (const auto& [error, reason] : cases)
        EXPECT_EQ(messages.CannotOpen(WindowsError(error)).message,
            U16(std::string("ファイル「a.csv」を開けませんでした。\n") + reason))
            << error;
}

TEST(WindowsErrors, WithoutAPosixEquivalentKeepTheSystemsWords)
{
    // The words are the system's, Japanese or English by its language: whole
    // characters, without the line end that ends them.
    const std::u16string message = RecordMessages(u"a.csv").CannotOpen(WindowsError(ERROR_INVALID_NAME)).message;
    const std::u16string start = U16("ファイル「a.csv」を開けませんでした。\nシステムのエラーです（");
    const std::u16string end = U16("、エラー番号 123）。");
    ASSERT_TRUE(message.starts_with(start) && message.ends_with(end)) << Utf8(message);
    const std::u16string words = message.substr(start.size(), message.size() - start.size() - end.size());
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(words.find_first_of(u"\r\n\uFFFD"), std::u16string::npos) << Utf8(message);
}

} // namespace
} // namespace statementfile
