#pragma once

#include "locale/CodePage.h"

#include <string>
#include <string_view>

// Tests write their expectations in UTF-8 literals; the program holds UTF-16.
inline std::u16string U16(std::string_view utf8)
{
    return locale::utf8::Decode(utf8);
}

// Statement bytes as a carrier writes them: CP932.
inline std::string Cp932(std::string_view utf8)
{
    return locale::cp932::Encode(locale::utf8::Decode(utf8));
}

// The program's UTF-16 text as UTF-8, to compare with a literal or print.
inline std::string Utf8(std::u16string_view text)
{
    return locale::utf8::Encode(text);
}
