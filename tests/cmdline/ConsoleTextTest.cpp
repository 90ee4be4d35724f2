/*
 * Checks how many UTF-16 units ConsolePiece takes from the front of a text under a given limit,
 * with surrogate pairs placed before, on and after that limit.
 */
#include "cmdline/ConsoleText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// 𠮷 (U+20BB7) takes two UTF-16 units, a surrogate pair; every other
// character here takes one.
TEST(ConsolePiece, EndsAtMostUnitsButNeverBetweenTheHalvesOfAPair)
{
    struct Case {
        const char* what;
        std::u16string text;
        std::size_t most;
        std::size_t piece;
    };
    // In u"abc𠮷d" the pair fills units 3 and 4, so a cut at 4 would split it and the piece is 3.
    // In u"ab𠮷cd" it fills units 2 and 3, and the piece stays 4.
    const Case cases[] = {
        {"no text", u"", 4, 0},
        {"a text shorter than a piece", u"ab", 4, 2},
        {"a text of one piece", u"abcd", 4, 4},
        {"a pair ending a text of one piece", u"ab𠮷", 4, 4},
        {"a pair just before the piece's end", u"ab𠮷cd", 4, 4},
        {"a pair across the piece's end", u"abc𠮷d", 4, 3},
        {"a pair across the piece's end, ending the text", u"abc𠮷", 4, 3},
        {"a pair just after the piece's end", u"abcd𠮷", 4, 4},
        {"pairs in a row across the piece's end", u"a𠮷𠮷", 4, 3},
        {"a console's piece, a pair ending it", std::u16string(8190, u'a') + u"𠮷b", 8192, 8192},
        {"a console's piece, a pair across its end", std::u16string(8191, u'a') + u"𠮷", 8192, 8191},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmdline::ConsolePiece(c.text, c.most), c.piece) << c.what;
}

} // namespace
