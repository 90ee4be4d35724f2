#pragma once

#include "locale/CodePage.h"
#include "statement/StatementEncoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Fuzz bytes as text, decoded the way a statement file is (code page 932,
/// UTF-8 or UTF-16), and as code page 932 where a statement would be refused.
/// The ways together reach every character a cell can hold, and plain ASCII
/// stays itself, so seeds taken from files work as they are.
inline std::u16string Text(std::string_view bytes)
{
    std::optional<std::u16string> text = statement::DecodeStatementText(bytes);
    return text ? std::move(*text) : locale::cp932::Decode(bytes);
}

/// Fuzz bytes as several texts separated by 0x00 bytes; missing texts are empty.
inline std::vector<std::u16string> Texts(std::string_view bytes, std::size_t count)
{
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = i + 1 < count ? bytes.find('\0') : std::string_view::npos;
        texts.push_back(Text(bytes.substr(0, end)));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return texts;
}

[[noreturn]] inline void Fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::abort();
}

} // namespace fuzz

/// A property every input must keep; a broken one is a finding like a crash.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::fuzz::Fail(#condition, __FILE__, __LINE__))
