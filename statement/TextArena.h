#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace statement {

/// Holds the texts of one table's rows in a few large blocks instead of one
/// allocation per field. A text once kept stays where it is until Clear, so
/// rows can hold views of it.
class TextArena {
public:
    TextArena() = default;
    TextArena(TextArena&&) noexcept = default;
    TextArena& operator=(TextArena&&) noexcept = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    /// Frees every text.
    void Clear();

    /// Makes the next block hold at least units units, so that texts known to
    /// add up to no more than that all go into one allocation. Pages of it
    /// that are never written are never touched.
    void Reserve(std::size_t units);

    /// Room for up to units units after the last text kept; Keep(n) then keeps
    /// the first n of them. The room is valid until the next call.
    char16_t* Room(std::size_t units);
    std::u16string_view Keep(std::size_t units);

    /// A copy of text that lives as long as the arena.
    std::u16string_view Add(std::u16string_view text);

    /// True when text is a view of a text this arena keeps.
    bool Holds(std::u16string_view text) const;

private:
    struct Block {
        std::unique_ptr<char16_t[]> units;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    std::vector<Block> blocks_;
    std::size_t nextCapacity_ = 0;
};

} // namespace statement
