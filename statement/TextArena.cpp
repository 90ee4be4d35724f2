#include "statement/TextArena.h"

#include <algorithm>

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

void TextArena::AddBlock(std::size_t units)
{
    Block block;
    block.capacity = std::max({units, kBlockUnits, nextCapacity_});
    // Left uninitialised: only the units written are ever touched.
    block.units.reset(new char16_t[block.capacity]);
    blocks_.push_back(std::move(block));
    nextCapacity_ = 0;
}

std::u16string_view TextArena::Add(std::u16string_view text)
{
    if (text.empty())
        return {};
    std::copy(text.begin(), text.end(), Room(text.size()));
    return Keep(text.size());
}

bool TextArena::HoldsInEarlierBlock(std::u16string_view text) const
{
    return std::any_of(blocks_.begin(), blocks_.end() - 1, [&](const Block& block) { return block.Holds(text); });
}

} // namespace statement
