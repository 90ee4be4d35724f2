/*
 * Searches list cells for a text after bringing both to one common form. The sought text is folded
 * once, when FindText is built, and each cell is folded with the same settings as it is tested, so
 * a plain substring search decides the match. The row search walks the list as a ring, asks for
 * one cell text at a time and stops at the first row that matches.
 */
#include "viewer/Find.h"

#include <array>

namespace viewer {
namespace {

// Full-width forms of the half-width katakana and signs U+FF61 to U+FF9F, in order.
constexpr std::array<char16_t, 63> kFullWidthKana = {
    u'。',
    u'「',
    u'」',
    u'、',
    u'・',
    u'ヲ',
    u'ァ',
    u'ィ',
    u'ゥ',
    u'ェ',
    u'ォ',
    u'ャ',
    u'ュ',
    u'ョ',
    u'ッ',
    u'ー',
    u'ア',
    u'イ',
    u'ウ',
    u'エ',
    u'オ',
    u'カ',
    u'キ',
    u'ク',
    u'ケ',
    u'コ',
    u'サ',
    u'シ',
    u'ス',
    u'セ',
    u'ソ',
    u'タ',
    u'チ',
    u'ツ',
    u'テ',
    u'ト',
    u'ナ',
    u'ニ',
    u'ヌ',
    u'ネ',
    u'ノ',
    u'ハ',
    u'ヒ',
    u'フ',
    u'ヘ',
    u'ホ',
    u'マ',
    u'ミ',
    u'ム',
    u'メ',
    u'モ',
    u'ヤ',
    u'ユ',
    u'ヨ',
    u'ラ',
    u'リ',
    u'ル',
    u'レ',
    u'ロ',
    u'ワ',
    u'ン',
    u'゛',
    u'゜',
};
constexpr char16_t kHalfWidthVoiced = u'\uFF9E';
constexpr char16_t kHalfWidthSemiVoiced = u'\uFF9F';

// From ハ to ホ the code points run in threes, plain, voiced and semi-voiced (ハ, バ, パ), so remainder
// 0 picks the plain kana: ヒ is 3 after ハ and passes, バ is 1 after and fails.
bool IsHaRow(char16_t kana)
{
    return kana >= u'ハ' && kana <= u'ホ' && (kana - u'ハ') % 3 == 0;
}

// The voiced form of a full-width katakana (ガ for カ), or 0 where it has none.
char16_t Voiced(char16_t kana)
{
    if (kana >= u'カ' && kana <= u'チ' && (kana - u'カ') % 2 == 0)
        return static_cast<char16_t>(kana + 1);
    // The small ッ before ツ shifts the pairs by one, so ツ, テ and ト fall outside the even-offset
    // rule above.
    if (kana == u'ツ' || kana == u'テ' || kana == u'ト' || IsHaRow(kana))
        return static_cast<char16_t>(kana + 1);
    switch (kana) {
    case u'ウ':
        return u'ヴ';
    case u'ワ':
        return u'ヷ';
    case u'ヲ':
        return u'ヺ';
    default:
        return 0;
    }
}

// The text as Find compares it: half-width letters, digits and signs,
// full-width katakana with a half-width voiced mark joined to its kana, lower
// case unless matchCase, and without hyphens where skipHyphens.
std::u16string Fold(std::u16string_view text, bool matchCase, bool skipHyphens)
{
    std::u16string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit >= u'\uFF01' && unit <= u'\uFF5E') {
            unit = static_cast<char16_t>(unit - 0xFEE0);
        } else if (unit == u'\u3000') {
            unit = u' ';
        } else if (unit >= u'\uFF61' && unit <= u'\uFF9F') {
            unit = kFullWidthKana[unit - u'\uFF61'];
            // A mark that can't join stays for the next pass: ｶﾞ gives the single unit ガ, but ｱﾞ
            // gives ア and then ゛.
            const char16_t mark = i + 1 < text.size() ? text[i + 1] : 0;
            char16_t joined = 0;
            if (mark == kHalfWidthVoiced)
                joined = Voiced(unit);
            else if (mark == kHalfWidthSemiVoiced && IsHaRow(unit))
                joined = static_cast<char16_t>(unit + 2);
            if (joined != 0) {
                unit = joined;
                ++i;
            }
        }
        // Comes after the width step, so a full-width Ａ is already A here and also ends up as a.
        if (!matchCase && unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        if (skipHyphens && unit == u'-')
            continue;
        folded.push_back(unit);
    }
    return folded;
}

} // namespace

// skipHyphens_ is worked out from folded_, so folded_ must stay declared before it in the class.
FindText::FindText(std::u16string_view text, bool matchCase)
    : folded_(Fold(text, matchCase, false))
    , matchCase_(matchCase)
    , skipHyphens_(folded_.find(u'-') == std::u16string::npos)
{
}

bool FindText::FoundIn(std::u16string_view cell) const
{
    // An empty text would be found at position 0 of every cell, hence the test before the search.
    return !folded_.empty() && Fold(cell, matchCase_, skipHyphens_).find(folded_) != std::u16string::npos;
}

std::optional<int> FindRow(
    const FindText& text, int rowCount, int columnCount, int from, FindDirection direction, const CellTextOf& cellText)
{
    if (text.empty() || rowCount <= 0)
        return std::nullopt;
    const int step = direction == FindDirection::Next ? 1 : -1;
    int start = from;
    // One step from these starting points lands on row 0 for Next and on rowCount - 1 for
    // Previous.
    if (from < 0 || from >= rowCount)
        start = direction == FindDirection::Next ? -1 : rowCount;
    for (int passed = 1; passed <= rowCount; ++passed) {
        // The remainder can be negative, so rowCount is added before the second one: with 5 rows,
        // going back from row 0 gives -1, then 4.
        const int row = ((start + step * passed) % rowCount + rowCount) % rowCount;
        for (int column = 0; column < columnCount; ++column) {
            if (text.FoundIn(cellText(row, column)))
                return row;
        }
    }
    return std::nullopt;
}

std::u16string NotFoundText(std::u16string_view text)
{
    return std::u16string(u"「").append(text).append(u"」は見つかりませんでした。");
}

} // namespace viewer
