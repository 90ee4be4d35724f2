#pragma once

#include <cstdio>
#include <streambuf>
#include <string_view>

namespace dump {

/// A stream buffer that writes through cmdline::WriteText a few kilobytes at a time,
/// never cutting a character in two.
class TextOutputBuffer : public std::streambuf {
public:
    explicit TextOutputBuffer(std::FILE* stream);
    ~TextOutputBuffer() override;
    TextOutputBuffer(const TextOutputBuffer&) = delete;
    TextOutputBuffer& operator=(const TextOutputBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes the whole characters held; the start of one whose end has not
    // come yet stays, unless all is to go.
    bool Drain(bool all);

    std::FILE* stream_;
    char bytes_[16 * 1024];
};

} // namespace dump
