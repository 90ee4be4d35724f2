#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace dump {

/// Texts longer than this are written a piece at a time (WriteLongText): the
/// JSON writer would otherwise hold the whole text as UTF-8 and reserve room
/// for six times that to escape it.
constexpr std::size_t kLongTextUnits = 16 * 1024;

/// Writes text as a JSON string, quotes included, handing out the JSON a piece
/// at a time. The bytes are those RapidJSON's writer gives for the same text:
/// UTF-8, with '"', '\\' and the control characters escaped as it escapes them
/// (\b \t \n \f \r, the others as \u00XX) and a lone surrogate as U+FFFD.
void WriteLongText(std::u16string_view text, const std::function<void(std::string_view)>& write);

} // namespace dump
