#include "statement/TextArena.h"

#include <algorithm>
#include <functional>

namespace statement {
namespace {

// Blocks small enough that a table of a few rows costs little, large enough
// that a full table needs few of them.
constexpr std::size_t kBlockUnits = 16 * 1024;

} // namespace

void TextArena::Clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    nextCapacity_ = 0;
}

void TextArena::Reserve(std::size_t units)
{
    nextCapacity_ = std::max(nextCapacity_, units);
}

char16_t* TextArena::Room(std::size_t units)
{
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < units) {
        Block block;
        block.capacity = std::max({units, kBlockUnits, nextCapacity_});
        // Left uninitialised: only the units written are ever touched.
        block.units.reset(new char16_t[block.capacity]);
        blocks_.push_back(std::move(block));
        nextCapacity_ = 0;
    }
    Block& last = blocks_.back();
    return last.units.get() + last.used;
}

std::u16string_view TextArena::Keep(std::size_t units)
{
    if (units == 0)
        return {};
    Block& last = blocks_.back();
    const std::u16string_view kept(last.units.get() + last.used, units);
    last.used += units;
    return kept;
}

std::u16string_view TextArena::Add(std::u16string_view text)
{
    if (text.empty())
        return {};
    std::copy(text.begin(), text.end(), Room(text.size()));
    return Keep(text.size());
}

bool TextArena::Holds(std::u16string_view text) const
{
    const std::less_equal<const char16_t*> notAfter;
    return std::any_of(blocks_.rbegin(), blocks_.rend(), [&](const Block& block) {
        const char16_t* begin = block.units.get();
        return notAfter(begin, text.data()) && notAfter(text.data() + text.size(), begin + block.used);
    });
}

} // namespace statement
