// Statement files that are cut short, edited by hand, not statements at all or
// made to break the reader. Each must end in a result or one clear message,
// keeping what was read before it.
#include "statement/StatementReader.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;
using namespace statement;

// The heap in use, counted through the global allocation functions, so that a
// test can state how much a load may take at its peak.
namespace {

std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

// What a block takes from the heap, as its allocator counts it.
std::size_t BlockSize(void* block)
{
#ifdef _WIN32
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

void* Allocate(std::size_t size) noexcept
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block) {
        const std::size_t now = heapInUse += BlockSize(block);
        std::size_t peak = heapPeak;
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) { }
    }
    return block;
}

void Release(void* block) noexcept
{
    if (block) {
        heapInUse -= BlockSize(block);
        std::free(block);
    }
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* block = Allocate(size))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}

namespace {

const std::filesystem::path kBadDir = std::filesystem::path(MARROWICK_TEST_DATA_DIR) / "bad";

// Every summary value starts as this, so a test sees which values a load set.
const char* const kEarlierValue = "前のファイルの値";

using SummaryField = std::u16string StatementSummary::*;

const std::pair<SummaryField, const char*> kSummaryFields[] = {
    {&StatementSummary::txtTelNum, "txtTelNum"},
    {&StatementSummary::txtDateStart, "txtDateStart"},
    {&StatementSummary::txtDateEnd, "txtDateEnd"},
    {&StatementSummary::txtTotal, "txtTotal"},
    {&StatementSummary::txtCountTel, "txtCountTel"},
    {&StatementSummary::txtTimeTel, "txtTimeTel"},
    {&StatementSummary::txtSubtotalTel, "txtSubtotalTel"},
    {&StatementSummary::txtCountDup, "txtCountDup"},
    {&StatementSummary::txtTimeDup, "txtTimeDup"},
    {&StatementSummary::txtSubtotalDup, "txtSubtotalDup"},
};

Statement StatementWithEarlierValues()
{
    Statement statement;
    for (const auto& [field, name] : kSummaryFields)
        statement.summary.*field = U16(kEarlierValue);
    return statement;
}

// Inputs too large to keep in the repository are written when the test runs.
std::string MillionCommas()
{
    return Cp932("02,ご請求金額,1500\r\n") + std::string(1'000'000, ',') + Cp932("\r\n10,電話小計,3,1:00,240\r\n");
}

constexpr std::size_t kLargeField = 50'000'000;

std::string OneLargeField()
{
    return std::string(kLargeField, 'A');
}

std::string OneLargeQuotedField()
{
    // A doubled quote makes the reader build the field's text rather than view it.
    return "\"\"\"" + std::string(kLargeField, 'A') + "\"\r\n";
}

std::string LargeTotal()
{
    return "02,x," + std::string(kLargeField, '9') + "\r\n";
}

std::string LargeNumber()
{
    return "01,x," + std::string(kLargeField, '\xB1')
        + ",x,2003/03/01\x81\x60"
          "2003/03/31\r\n";
}

std::string LargeDateAndTime()
{
    return "12,a," + std::string(kLargeField / 2, ' ') + "2003/04/01," + std::string(kLargeField / 2, ' ')
        + "09:05:03,b,c,1:00,10,k\r\n";
}

std::string CallRecords(int count)
{
    const std::string call = Cp932("12,03-1234-5678,2003/03/31,23:59:00,06-6123-4567,大阪,3:07,80,県外\r\n");
    std::string text;
    text.reserve(call.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += call;
    return text;
}

std::string AtTheSizeLimit()
{
    return "02,x,1500\r\n" + std::string(kMaxStatementBytes - 11, ',');
}

std::string OverTheSizeLimit()
{
    return std::string(kMaxStatementBytes + 1, ',');
}

std::string OneCallOverTheLimit()
{
    return CallRecords(TelDetails::kMaxRows + 1);
}

// No text file holds a 0x00 byte: one is enough to refuse the file before
// anything is read.
constexpr const char* kNotAStatementFile = "は明細書のファイルではありません。\n文字のファイルにはない NUL のバイト";

constexpr std::optional<int> kReadsAll; // the load reads the whole file

using SummaryValues = std::vector<std::pair<SummaryField, std::string>>;

// The statement saved as UTF-16, in either byte order.
const SummaryValues kUtf16Summary
    = {{&StatementSummary::txtTelNum, "03-1234-5678"}, {&StatementSummary::txtDateStart, "2003/03/01"},
        {&StatementSummary::txtDateEnd, "2003/03/31"}, {&StatementSummary::txtTotal, "1,500"}};

struct BadInput {
    const char* file; // in tests/data/bad/, or the name a generated input is written under
    std::string (*generate)(); // the bytes of a generated input; nullptr for a file in the repository
    std::optional<int> failureLine; // the line where the load stops, 0 when before reading
    const char* messagePart; // a part of the failure's message that names what was wrong
    int telRows;
    int dupRows;
    SummaryValues summary; // the values set; the others keep kEarlierValue
};

const BadInput kBadInputs[] = {
    {"empty.csv", nullptr, kReadsAll, "", 0, 0, {}},
    {"header-only.csv", nullptr, kReadsAll, "", 0, 0, {}},
    {"binary-noise.bin", nullptr, 0, kNotAStatementFile, 0, 0, {}},
    // The quote never closes, so everything after it would be one field and no record.
    {"unterminated-quote.csv", nullptr, 1, "1 行目で読み込みを中止しました。\nこの行で始まる項目の引用符", 0, 0, {}},
    {"no-statement-records.csv", nullptr, kReadsAll, "", 0, 0, {}},
    // Valid UTF-8 by accident (Ŷɼ), but a carrier's code page 932.
    {"half-width-kana.csv", nullptr, kReadsAll, "", 0, 0,
        {{&StatementSummary::txtCountDup, "1"}, {&StatementSummary::txtTimeDup, "0:10"},
            {&StatementSummary::txtSubtotalDup, "ﾅｶﾉｼ"}}},
    {"utf16le-bom.csv", nullptr, kReadsAll, "", 0, 0, kUtf16Summary},
    {"utf16be-bom.csv", nullptr, kReadsAll, "", 0, 0, kUtf16Summary},
    {"utf16-without-bom.csv", nullptr, 0, "読み込めない文字コード（UTF-32、または BOM のない UTF-16）", 0, 0, {}},
    {"utf32.csv", nullptr, 0, "読み込めない文字コード（UTF-32、または BOM のない UTF-16）", 0, 0, {}},
    {"lone-lead-byte.csv", nullptr, kReadsAll, "", 0, 0, {{&StatementSummary::txtTotal, "3500\xEF\xBF\xBD"}}},
    {"nul-in-field.csv", nullptr, 0, kNotAStatementFile, 0, 0, {}},
    {"nul-in-charge.csv", nullptr, 0, kNotAStatementFile, 0, 0, {}},
    {"date-feb-30.csv", nullptr, 2, "通話開始日時", 1, 0, {}},
    {"date-month-13.csv", nullptr, 2, "接続開始日時", 0, 1, {}},
    {"charge-32768.csv", nullptr, 2, "「32768」", 1, 0, {}},
    {"charge-minus-32769.csv", nullptr, 2, "「-32769」", 1, 0, {}},
    {"charge-1e3.csv", nullptr, 2, "「1e3」", 1, 0, {}},
    {"charge-space.csv", nullptr, 2, "通話料金には -32,768 から 32,767 までの金額が必要ですが、「」", 1, 0, {}},
    {"period-without-tilde.csv", nullptr, 1, "利用期間", 0, 0,
        {{&StatementSummary::txtTelNum, "03-1234-5678"}, {&StatementSummary::txtDateStart, "2003/03/01"}}},
    // The cut call is not kept as a row.
    {"cut-record.csv", nullptr, 2, "4 個でファイルが終わっています", 0, 0, {{&StatementSummary::txtTotal, "1,500"}}},
    {"million-commas.csv", MillionCommas, kReadsAll, "", 0, 0,
        {{&StatementSummary::txtTotal, "1,500"}, {&StatementSummary::txtCountTel, "3"},
            {&StatementSummary::txtTimeTel, "1:00"}, {&StatementSummary::txtSubtotalTel, "240"}}},
    {"at-the-size-limit.csv", AtTheSizeLimit, kReadsAll, "", 0, 0, {{&StatementSummary::txtTotal, "1,500"}}},
    {"over-the-size-limit.csv", OverTheSizeLimit, 0, "64 MiB（67,108,864 バイト）までのファイルを開けます", 0, 0, {}},
    {"calls-over-the-limit.csv", OneCallOverTheLimit, TelDetails::kMaxRows + 1, "32,767 件", TelDetails::kMaxRows, 0,
        {}},
};

// Names the case in test output.
void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.file;
}

// Generated inputs go to a folder of their own that the suite removes afterwards.
class GeneratedInputs : public testing::Test {
public:
    static void SetUpTestSuite()
    {
        folder_ = std::filesystem::temp_directory_path() / ("marrowick-bad-input-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

protected:
    static std::filesystem::path Write(const char* file, std::string (*generate)())
    {
        const std::filesystem::path path = folder_ / file;
        std::ofstream(path, std::ios::binary) << generate();
        return path;
    }

    static std::filesystem::path folder_;
};

std::filesystem::path GeneratedInputs::folder_;

class BadInputTest : public GeneratedInputs, public testing::WithParamInterface<BadInput> {
protected:
    static std::filesystem::path PathOf(const BadInput& input)
    {
        return input.generate ? Write(input.file, input.generate) : kBadDir / input.file;
    }
};

TEST_P(BadInputTest, EndsInAResultOrOneMessageKeepingWhatWasRead)
{
    const BadInput& input = GetParam();
    const std::filesystem::path path = PathOf(input);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;

    Statement statement = StatementWithEarlierValues();
    const LoadResult failure = LoadStatement(path, statement);

    if (!input.failureLine) {
        EXPECT_FALSE(failure) << locale::utf8::Encode(failure->message);
    } else {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->line, *input.failureLine);
        EXPECT_NE(failure->message.find(U16(input.messagePart)), std::u16string::npos)
            << locale::utf8::Encode(failure->message);
    }
    EXPECT_EQ(statement.telDetails.Count(), input.telRows);
    EXPECT_EQ(statement.dupDetails.Count(), input.dupRows);
    for (const auto& [field, name] : kSummaryFields) {
        std::string expected = kEarlierValue;
        for (const auto& [setField, value] : input.summary) {
            if (setField == field)
                expected = value;
        }
        EXPECT_EQ(statement.summary.*field, U16(expected)) << name;
    }
}

// A load holds the file's bytes and the UTF-16 text it keeps, three bytes of
// heap per byte of file at most, wherever the text lies: it never copies a
// field only to look at it, nor a value it keeps.
constexpr double kBytesAndText = 3.0;
// The rows the tables reserve for the most a file of this size can hold.
constexpr double kReservedRows = 8 * 1024 * 1024;

using LargeInputTest = GeneratedInputs;

TEST_F(LargeInputTest, AFiftyMegabyteFieldLoadsWithinThreeTimesItsSize)
{
    struct Case {
        const char* file;
        std::string (*generate)();
    };
    const Case cases[] = {
        {"large-bare-field.csv", OneLargeField},
        {"large-quoted-field.csv", OneLargeQuotedField},
        {"large-total.csv", LargeTotal},
        {"large-number.csv", LargeNumber},
        {"large-date-and-time.csv", LargeDateAndTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path path = Write(c.file, c.generate);
        const auto fileSize = static_cast<double>(std::filesystem::file_size(path));

        Statement statement;
        const std::size_t before = heapInUse;
        heapPeak = before;
        const LoadResult failure = LoadStatement(path, statement);
        const auto peak = static_cast<double>(heapPeak - before);

        EXPECT_FALSE(failure);
        EXPECT_LE(peak, kBytesAndText * fileSize + kReservedRows) << peak / fileSize << " bytes per byte of file";
        std::filesystem::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, testing::ValuesIn(kBadInputs), [](const auto& info) {
    std::string name = info.param.file;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
});

} // namespace
