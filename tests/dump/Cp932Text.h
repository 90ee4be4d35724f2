#pragma once

#include "locale/CodePage.h"

#include <string>
#include <string_view>

// Statement fixtures are written as UTF-8 text here and stored as the CP932
// bytes a carrier's file holds.
inline std::string Cp932(std::string_view utf8Text)
{
    return platform::cp932::Encode(platform::utf8::Decode(utf8Text));
}

inline std::string Utf8(std::u16string_view text)
{
    return platform::utf8::Encode(text);
}
