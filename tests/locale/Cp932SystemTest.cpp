// Our code page 932 against the system's own (MultiByteToWideChar and
// WideCharToMultiByte for code page 932), over every byte, every pair of bytes
// and every code point of the Basic Multilingual Plane. Built for Windows only.

#include "locale/CodePage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace locale;

namespace {

constexpr UINT kCodePage = 932;
constexpr std::size_t kShownMismatches = 20;

// The system's text for bytes, or nothing when it holds a byte or a pair that
// is no character (the system's strict reading; its lenient one gives
// U+30FB or a private-use character there, where ours gives U+FFFD).
std::optional<std::u16string> SystemDecode(const std::string& bytes)
{
    wchar_t units[8];
    const int length = MultiByteToWideChar(
        kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), units, std::size(units));
    if (length == 0)
        return std::nullopt;
    return std::u16string(units, units + length);
}

// The system's bytes for text, with no "best fit" (a look-alike in place of a
// character the code page lacks): what it cannot hold becomes '?'.
std::string SystemEncode(const std::u16string& text)
{
    char bytes[8];
    const int length
        = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(text.data()),
            static_cast<int>(text.size()), bytes, sizeof bytes, "?", nullptr);
    return std::string(bytes, bytes + length);
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    char digits[4];
    for (const char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(byte));
        text += digits;
    }
    return text;
}

std::string Hex(const std::u16string& units)
{
    std::string text;
    char digits[8];
    for (const char16_t unit : units) {
        std::snprintf(digits, sizeof digits, "U+%04X ", static_cast<unsigned>(unit));
        text += digits;
    }
    return text;
}

// Collects the cases where ours and the system's differ and reports how many,
// with the first few.
class Mismatches {
public:
    void Add(std::string what)
    {
        if (shown_.size() < kShownMismatches)
            shown_.push_back(std::move(what));
        ++count_;
    }
    void Report(const char* what) const
    {
        std::string text;
        for (const std::string& line : shown_)
            text += "  " + line + "\n";
        EXPECT_EQ(count_, 0u) << what << " differ; the first of them:\n" << text;
    }

private:
    std::vector<std::string> shown_;
    std::size_t count_ = 0;
};

TEST(Cp932System, TheSystemUsesCodePage932)
{
    ASSERT_EQ(GetACP(), kCodePage) << "the tests of the statement reader assume a Japanese system";
}

TEST(Cp932System, EveryByteAndPairDecodesAsTheSystemReadsIt)
{
    Mismatches mismatches;
    for (int first = 0; first < 0x100; ++first) {
        for (int second = -1; second < 0x100; ++second) {
            std::string bytes(1, static_cast<char>(first));
            if (second >= 0)
                bytes += static_cast<char>(second);
            const std::u16string ours = cp932::Decode(bytes);
            const std::optional<std::u16string> system = SystemDecode(bytes);
            if (system ? ours != *system : ours.find(u'\uFFFD') == std::u16string::npos)
                mismatches.Add(Hex(bytes) + ": ours " + Hex(ours) + ", the system's "
                    + (system ? Hex(*system) : std::string("no character")));
        }
    }
    mismatches.Report("Decoded bytes");
}

TEST(Cp932System, EveryCodePointEncodesAsTheSystemWritesIt)
{
    Mismatches mismatches;
    for (char32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
        const std::u16string text(1, static_cast<char16_t>(codePoint));
        const std::string ours = cp932::Encode(text);
        const std::string system = SystemEncode(text);
        if (ours != system)
            mismatches.Add(Hex(text) + ": ours " + Hex(ours) + ", the system's " + Hex(system));
    }
    mismatches.Report("Encoded code points");
}

} // namespace
