#include "dump/TextOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32

namespace {

// Each piece the buffer hands to its stream, as a console would take it: a
// stream whose every write is kept apart (glibc's fopencookie).
std::vector<std::string> pieces;

ssize_t KeepPiece(void*, const char* bytes, std::size_t size)
{
    pieces.emplace_back(bytes, size);
    return static_cast<ssize_t>(size);
}

// A text of many characters of one, two, three and four bytes, so that the
// buffer's end falls inside each kind of character somewhere.
const std::string kCharacters = "a\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x93\x9E"; // a é 東 📞

// True when bytes start and end at character boundaries.
bool IsWhole(const std::string& bytes)
{
    const auto isTrail = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (bytes.empty() || isTrail(bytes.front()))
        return bytes.empty();
    std::size_t last = bytes.size() - 1;
    while (last > 0 && isTrail(bytes[last]))
        --last;
    const auto lead = static_cast<unsigned char>(bytes[last]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return bytes.size() - last == length;
}

TEST(TextOutputBuffer, NeverCutsACharacterAtTheBuffersEnd)
{
    cookie_io_functions_t functions{};
    functions.write = KeepPiece;
    std::FILE* stream = fopencookie(nullptr, "w", functions);
    ASSERT_NE(stream, nullptr);
    std::setvbuf(stream, nullptr, _IONBF, 0);

    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += kCharacters; // 40,000 bytes: two buffers and more
    pieces.clear();
    {
        dump::TextOutputBuffer buffer(stream);
        std::ostream out(&buffer);
        // One byte at a time, so that the buffer fills wherever it fills.
        for (const char c : text)
            out.put(c);
        out.flush();
    }
    std::fclose(stream);

    ASSERT_GT(pieces.size(), 2u);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(IsWhole(piece)) << "a piece of " << piece.size() << " bytes";
        joined += piece;
    }
    EXPECT_EQ(joined, text);
}

} // namespace

#endif
