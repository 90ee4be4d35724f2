#include "analysis/Grouping.h"

#include "analysis/ReadBack.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace analysis {
namespace {

using details::kFirstSlots;
using details::kKeyMultiplier;
using details::kMaxUnitsInWord;
using details::SlotOf;

// Four code units at a time, mixed by multiplication.
std::uint64_t Hash(std::u16string_view key)
{
    std::uint64_t hash = key.size() * kKeyMultiplier;
    std::size_t i = 0;
    for (; i + 4 <= key.size(); i += 4) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + i, sizeof word);
        hash = (hash ^ word) * kKeyMultiplier;
        hash ^= hash >> 32;
    }
    std::uint64_t rest = 0;
    for (; i < key.size(); ++i)
        rest = rest << 16 | key[i];
    hash = (hash ^ rest) * kKeyMultiplier;
    return hash ^ (hash >> 29);
}

// A key of up to four units as one word, which with the key's size tells it
// from every other such key; the hash of a longer key.
std::uint64_t KeyWord(std::u16string_view key)
{
    const std::size_t size = key.size();
    if (size >= 2 && size <= kMaxUnitsInWord)
        return details::ShortKeyWord(key);
    if (size < 2)
        return size == 0 ? 0 : key[0];
    return Hash(key);
}

} // namespace

BreakdownEntry Tally::Entry(std::u16string_view key) const
{
    BreakdownEntry entry;
    Fill(entry, key);
    return entry;
}

BreakdownEntry& Tally::AppendEntry(std::vector<BreakdownEntry>& entries, std::u16string_view key) const
{
    BreakdownEntry& entry = entries.emplace_back();
    Fill(entry, key);
    return entry;
}

void Tally::Fill(BreakdownEntry& entry, std::u16string_view key) const
{
    entry.key = key;
    entry.count = count;
    if (!std::isnan(seconds))
        entry.seconds = WholeSeconds(seconds);
    entry.charge = charge;
}

TextGroups::TextGroups()
    : slots_(kFirstSlots)
{
}

Tally& TextGroups::Find(std::u16string_view key)
{
    const std::uint64_t word = KeyWord(key);
    const auto size = static_cast<std::uint32_t>(key.size());
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(word, key.size(), mask);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.group == 0) {
            groups_.push_back({key, word, {}});
            slot = {word, size, static_cast<std::uint32_t>(groups_.size())};
            Tally& tally = groups_.back().tally;
            if (groups_.size() * 2 > slots_.size())
                Grow();
            return tally;
        }
        if (slot.word == word && slot.size == size
            && (key.size() <= kMaxUnitsInWord || groups_[slot.group - 1].key == key))
            return groups_[slot.group - 1].tally;
    }
}

void TextGroups::Grow()
{
    std::vector<Slot> slots(slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const Group& group = groups_[g];
        std::size_t i = SlotOf(group.word, group.key.size(), mask);
        while (slots[i].group != 0)
            i = (i + 1) & mask;
        slots[i] = {group.word, static_cast<std::uint32_t>(group.key.size()), static_cast<std::uint32_t>(g + 1)};
    }
    slots_ = std::move(slots);
}

Breakdown TextGroups::ByCharge() const
{
    std::vector<const Group*> order;
    order.reserve(groups_.size());
    for (const Group& group : groups_)
        order.push_back(&group);
    std::sort(order.begin(), order.end(), [](const Group* a, const Group* b) {
        return a->tally.charge != b->tally.charge ? a->tally.charge > b->tally.charge : a->key < b->key;
    });
    std::vector<BreakdownEntry> entries;
    entries.reserve(groups_.size());
    for (const Group* group : order)
        group->tally.AppendEntry(entries, group->key);
    return {std::move(entries), nullptr};
}

Tally& DayGroups::Find(std::int64_t dayNumber)
{
    const auto [found, added] = index_.try_emplace(dayNumber, groups_.size());
    if (added)
        groups_.emplace_back(dayNumber, Tally{});
    last_ = found->second;
    return groups_[last_].second;
}

Breakdown DayGroups::ByDate()
{
    std::sort(groups_.begin(), groups_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    index_.clear();
    last_ = groups_.size();
    // All the keys' texts in one string, which the breakdown keeps.
    auto texts = std::make_shared<std::u16string>();
    texts->reserve(groups_.size() * 10);
    std::vector<std::size_t> ends;
    ends.reserve(groups_.size());
    for (const auto& [day, tally] : groups_) {
        *texts += DayKey(day);
        ends.push_back(texts->size());
    }
    std::vector<BreakdownEntry> entries;
    entries.reserve(groups_.size());
    const std::u16string_view keys = *texts;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const std::size_t start = i == 0 ? 0 : ends[i - 1];
        groups_[i].second.AppendEntry(entries, keys.substr(start, ends[i] - start)).dayNumber = groups_[i].first;
    }
    return {std::move(entries), std::move(texts)};
}

} // namespace analysis
