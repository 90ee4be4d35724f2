#pragma once

#include <cstddef>
#include <functional>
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
    char16_t* Room(std::size_t units)
    {
        if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < units)
            AddBlock(units);
        Block& last = blocks_.back();
        return last.units.get() + last.used;
    }

    std::u16string_view Keep(std::size_t units)
    {
        if (units == 0)
            return {};
        Block& last = blocks_.back();
        const std::u16string_view kept(last.units.get() + last.used, units);
        last.used += units;
        return kept;
    }

    /// A copy of text that lives as long as the arena.
    std::u16string_view Add(std::u16string_view text);

    /// True when text is a view of a text this arena keeps.
    bool Holds(std::u16string_view text) const
    {
        // A text just kept lies in the last block.
        return !blocks_.empty() && (blocks_.back().Holds(text) || HoldsInEarlierBlock(text));
    }

private:
    struct Block {
        std::unique_ptr<char16_t[]> units;
        std::size_t capacity = 0;
        std::size_t used = 0;

        bool Holds(std::u16string_view text) const
        {
            const std::less_equal<const char16_t*> notAfter;
            const char16_t* begin = units.get();
            return notAfter(begin, text.data()) && notAfter(text.data() + text.size(), begin + used);
        }
    };

    void AddBlock(std::size_t units);
    bool HoldsInEarlierBlock(std::u16string_view text) const;

    std::vector<Block> blocks_;
    std::size_t nextCapacity_ = 0;
};

} // namespace statement
