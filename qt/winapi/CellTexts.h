#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace qt::winapi {

/// A list cell's text as CellTexts keeps it: ASCII at one byte a character,
/// any other text in UTF-16.
class CellText {
public:
    CellText() = default;
    explicit CellText(std::string_view ascii)
        : ascii_(ascii)
    {
    }
    explicit CellText(std::u16string_view wide)
        : wide_(wide)
    {
    }

    bool empty() const { return ascii_.empty() && wide_.empty(); }
    QString ToQString() const;
    /// Writes as much of the text as fits in limit bytes, in code page 932,
    /// without cutting a double-byte character; gives the bytes written.
    std::size_t EncodeInto(char* out, std::size_t limit) const;

private:
    std::string_view ascii_;
    std::u16string_view wide_;
};

/// The texts of a list's cells, back to back in blocks that never move, so
/// that a list grows without copying what it holds. Most cells of a statement
/// (numbers, dates, times) are ASCII and take one byte a character.
class CellTexts {
public:
    struct Ref {
        std::uint32_t start = 0; // block << kBlockBits | offset in the block
        std::uint32_t length = 0; // the top bit marks a UTF-16 text
    };

    Ref Add(std::u16string_view text);
    CellText Text(Ref ref) const;
    void Clear();

private:
    static constexpr unsigned kBlockBits = 16;
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
    static constexpr std::uint32_t kWide = 0x80000000u;

    // Blocks of one kind of unit; a text longer than a block gets one of its own.
    template <typename Unit> class Blocks {
    public:
        /// Room for size units, where Commit(size) then keeps them.
        Unit* Reserve(std::size_t size);
        std::uint32_t Commit(std::size_t size);
        std::uint32_t Add(const Unit* units, std::size_t size);
        const Unit* At(std::uint32_t start) const
        {
            return blocks_[start >> kBlockBits].get() + (start & (kBlockSize - 1));
        }
        void Clear();

    private:
        std::vector<std::unique_ptr<Unit[]>> blocks_;
        std::size_t used_ = kBlockSize; // of the last block
    };

    Blocks<char> ascii_;
    Blocks<char16_t> wide_;
};

} // namespace qt::winapi
