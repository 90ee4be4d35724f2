#include "viewer/Find.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using viewer::FindDirection;
using viewer::FindRow;
using viewer::FindText;

namespace {

struct MatchCase {
    const char* name;
    std::u16string_view text;
    bool matchCase;
    std::u16string_view cell;
    bool found;
};

class FindTextMatch : public testing::TestWithParam<MatchCase> { };

TEST_P(FindTextMatch, FindsTheTextInTheCellAsAUserReadsIt)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(FindText(c.text, c.matchCase).FoundIn(c.cell), c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindTextMatch,
    testing::Values(MatchCase{"PlainPart", u"0142", false, u"03-0142-7777", true},
        MatchCase{"WholeCell", u"市内", false, u"市内", true},
        MatchCase{"NoMatch", u"0143", false, u"03-0142-7777", false},
        MatchCase{"LongerThanTheCell", u"市内通話", false, u"市内", false},
        MatchCase{"FullWidthDigitsFindHalfWidth", u"０１４２", false, u"03-0142-7777", true},
        MatchCase{"HalfWidthDigitsFindFullWidth", u"0142", false, u"０３－０１４２", true},
        MatchCase{"FullWidthHyphenIsAHyphen", u"03－0142", false, u"03-0142-7777", true},
        MatchCase{"NumberWithoutHyphensFindsOneWithThem", u"0301427777", false, u"03-0142-7777", true},
        MatchCase{"NumberWithHyphensMustMatchThem", u"030-142", false, u"03-0142-7777", false},
        MatchCase{"HyphensInTheTextAreKept", u"3-01", false, u"03-0142-7777", true},
        MatchCase{"CaseIgnoredByDefault", u"abc", false, u"ID ABC-1", true},
        MatchCase{"FullWidthLettersFoldToo", u"ａｂｃ", false, u"ID ABC-1", true},
        MatchCase{"FullWidthCapitalsFindSmall", u"ＡＢＣ", false, u"abc", true},
        MatchCase{"MatchCaseTellsCasesApart", u"abc", true, u"ID ABC-1", false},
        MatchCase{"MatchCaseStillFoldsWidth", u"ＡＢＣ", true, u"ID ABC-1", true},
        MatchCase{"HalfWidthKanaFindFullWidth", u"ｹｲﾀｲ", false, u"携帯ケイタイ", true},
        MatchCase{"FullWidthKanaFindHalfWidth", u"ケイタイ", false, u"ｹｲﾀｲ", true},
        MatchCase{"HalfWidthVoicedMarkJoinsItsKana", u"ガイ", false, u"ｶﾞｲｺｸ", true},
        MatchCase{"HalfWidthSemiVoicedMarkJoinsItsKana", u"ｲﾝﾀｰﾈｯﾄﾌﾟﾛ", false, u"インターネットプロ", true},
        MatchCase{"UnvoicedKanaIsNotTheVoicedOne", u"カイ", false, u"ｶﾞｲｺｸ", false},
        MatchCase{"HiraganaIsNotKatakana", u"けいたい", false, u"ケイタイ", false},
        MatchCase{"IdeographicSpaceIsASpace", u"東京　都", false, u"東京 都", true},
        MatchCase{"EmptyTextFindsNothing", u"", false, u"03-0142-7777", false},
        MatchCase{"EmptyCell", u"0", false, u"", false}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

// Rows of two cells, as a list shows them.
const std::vector<std::vector<std::u16string>> kRows = {
    {u"03-0142-7777", u"市内"}, // 0
    {u"06-1111-2222", u"県外"}, // 1
    {u"03-0142-8888", u"携帯"}, // 2
    {u"045-333-4444", u"市内"}, // 3
};

std::optional<int> Find(std::u16string_view text, int from, FindDirection direction, bool matchCase = false)
{
    return FindRow(FindText(text, matchCase), static_cast<int>(kRows.size()), 2, from, direction,
        [](int row, int column) { return kRows.at(row).at(column); });
}

struct RowCase {
    const char* name;
    std::u16string_view text;
    int from;
    FindDirection direction;
    std::optional<int> row;
};

class FindRowCases : public testing::TestWithParam<RowCase> { };

TEST_P(FindRowCases, FindsTheNextRowHoldingTheText)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(Find(c.text, c.from, c.direction), c.row);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindRowCases,
    testing::Values(RowCase{"NoCurrentRowStartsAtTheTop", u"市内", -1, FindDirection::Next, 0},
        RowCase{"NoCurrentRowPreviousStartsAtTheBottom", u"市内", -1, FindDirection::Previous, 3},
        RowCase{"NextSkipsTheCurrentRow", u"市内", 0, FindDirection::Next, 3},
        RowCase{"PreviousSkipsTheCurrentRow", u"市内", 3, FindDirection::Previous, 0},
        RowCase{"NextWrapsPastTheEnd", u"0142", 2, FindDirection::Next, 0},
        RowCase{"PreviousWrapsPastTheStart", u"0142", 0, FindDirection::Previous, 2},
        RowCase{"AnyColumnCounts", u"携帯", 0, FindDirection::Next, 2},
        RowCase{"OnlyTheCurrentRowHoldsItAndIsFoundAgain", u"県外", 1, FindDirection::Next, 1},
        RowCase{"FullWidthTextFindsTheRow", u"０４５", -1, FindDirection::Next, 3},
        RowCase{"NoRowHoldsIt", u"東京", 1, FindDirection::Next, std::nullopt},
        RowCase{"CurrentRowPastTheEndStartsAtTheTop", u"市内", 9, FindDirection::Next, 0},
        RowCase{"EmptyTextFindsNoRow", u"", -1, FindDirection::Next, std::nullopt}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(FindRowEmptyList, FindsNoRow)
{
    EXPECT_EQ(FindRow(FindText(u"0"), 0, 2, -1, FindDirection::Next, [](int, int) { return std::u16string(); }),
        std::nullopt);
}

} // namespace
