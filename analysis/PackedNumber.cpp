#include "analysis/PackedNumber.h"

#include "analysis/Lanes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace analysis {
namespace {

constexpr std::size_t kMaxPackedUnits = 16;
constexpr int kUnitBits = 4;

// The units a packed number may hold, "+,-./0123456789", follow each other;
// each is coded as its distance from the unit before the first (1 to 15),
// and 0 follows the end, so that a number that is the start of another
// orders first.
constexpr char16_t kBeforeFirstPacked = u'+' - 1;
constexpr unsigned kPackedUnitCount = u'9' - kBeforeFirstPacked;

std::uint64_t PackEachUnit(std::u16string_view number)
{
    // Each unit is put in its place on its own, and a unit that does not pack
    // is only noted, so that no unit waits for the one before it.
    std::uint64_t packed = 0;
    bool notPacked = false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const unsigned code = number[i] - static_cast<unsigned>(kBeforeFirstPacked);
        notPacked |= code - 1 >= kPackedUnitCount;
        packed |= std::uint64_t{code} << (64 - kUnitBits * (i + 1));
    }
    if (notPacked)
        return kNotPacked;
    return packed;
}

// Four units read as one word (details::LanesOutside).
constexpr std::size_t kLanes = 4;
using details::InEveryLane;

// The codes of the four units from units on, the first in the highest of
// sixteen bits; a lane's top bit is set in notPacked for a unit that does
// not pack.
std::uint64_t PackFour(const char16_t* units, std::uint64_t& notPacked)
{
    std::uint64_t word;
    std::memcpy(&word, units, sizeof word);
    notPacked |= details::LanesOutside(word, InEveryLane(kBeforeFirstPacked + 1), InEveryLane(u'9'));
    const std::uint64_t codes = word - InEveryLane(kBeforeFirstPacked);
    // One multiplication moves the four codes, 16 bits apart, side by side
    // into the top 16 bits, the first lane's highest; the other products fall
    // in bits below, apart from each other, so nothing carries into them.
    constexpr std::uint64_t kGather = 1 | std::uint64_t{1} << 20 | std::uint64_t{1} << 40 | std::uint64_t{1} << 60;
    return (codes * kGather) >> 48;
}

#if defined(__SSE2__)
constexpr std::size_t kUnitsInRead = 8;

// Eight to sixteen units as two reads of eight, the first eight and the last
// eight, which overlap in a number shorter than sixteen.
std::uint64_t PackEights(std::u16string_view number)
{
    const std::size_t size = number.size();
    const auto read = [](const char16_t* units) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(units)); };
    const __m128i before = _mm_set1_epi16(static_cast<short>(kBeforeFirstPacked));
    const __m128i first = _mm_sub_epi16(read(number.data()), before);
    const __m128i last = _mm_sub_epi16(read(number.data() + size - kUnitsInRead), before);
    // Taking the unit before the first away maps the 65536 units one to one
    // onto the signed 16-bit values, and those that pack onto 1 to 15.
    const __m128i zero = _mm_setzero_si128();
    const __m128i highest = _mm_set1_epi16(static_cast<short>(kPackedUnitCount));
    const auto packs = [&](__m128i codes) {
        return _mm_andnot_si128(_mm_cmpgt_epi16(codes, highest), _mm_cmpgt_epi16(codes, zero));
    };
    if (_mm_movemask_epi8(_mm_and_si128(packs(first), packs(last))) != 0xFFFF)
        return kNotPacked;
    // A byte a code, then each pair of codes into one byte, the first high.
    const __m128i codes = _mm_packus_epi16(first, last);
    const __m128i pairs = _mm_and_si128(
        _mm_or_si128(_mm_slli_epi16(codes, kUnitBits), _mm_srli_epi16(codes, 8)), _mm_set1_epi16(0x00FF));
    std::uint64_t bytes;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&bytes), _mm_packus_epi16(pairs, pairs));
    // The first eight units are now the high half, the last eight the low half.
    const std::uint64_t halves = __builtin_bswap64(bytes);
    constexpr std::uint64_t kLowHalf = 0xFFFF'FFFF;
    return (halves & ~kLowHalf) | (halves & kLowHalf) << (64 - kUnitBits * size);
}
#endif

} // namespace

std::uint64_t PackNumber(std::u16string_view number)
{
    const std::size_t size = number.size();
    if (size > kMaxPackedUnits)
        return kNotPacked;
#if defined(__SSE2__)
    if (size >= kUnitsInRead)
        return PackEights(number);
#endif
    if (size < kLanes || std::endian::native != std::endian::little)
        return PackEachUnit(number);
    // Four runs of four units, the last ones moved back to end at the
    // number's end: a unit read twice puts the same code in the same place.
    std::uint64_t packed = 0;
    std::uint64_t notPacked = 0;
    for (std::size_t run = 0; run < kMaxPackedUnits; run += kLanes) {
        const std::size_t start = std::min(run, size - kLanes);
        packed |= PackFour(number.data() + start, notPacked) << (64 - kUnitBits * (start + kLanes));
    }
    if (notPacked != 0)
        return kNotPacked;
    return packed;
}

} // namespace analysis
