#include "viewer/SortValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using sortrules::SortDirection;
using sortrules::SortKind;

struct Row {
    std::intptr_t itemData;
    std::u16string text;
};

// The answers of a sort over rows (in the list's order) for each pair of item data.
class SortValuesTest : public ::testing::Test {
protected:
    void Read(SortKind kind, SortDirection direction, const std::vector<Row>& rows)
    {
        kind_ = kind;
        values_.emplace(kList, kind, direction, static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i)
            values_->Read(static_cast<int>(i), rows[i].itemData, rows[i].text);
    }
    // As the sort's callback of its kind asks.
    int Compare(std::intptr_t first, std::intptr_t second) const
    {
        switch (kind_) {
        case SortKind::Text:
            return values_->Compare<SortKind::Text>(first, second);
        case SortKind::Number:
            return values_->Compare<SortKind::Number>(first, second);
        case SortKind::DateTime:
            return values_->Compare<SortKind::DateTime>(first, second);
        case SortKind::Duration:
            return values_->Compare<SortKind::Duration>(first, second);
        case SortKind::HoursMinutesSeconds:
            break;
        }
        return values_->Compare<SortKind::HoursMinutesSeconds>(first, second);
    }

    static constexpr std::uintptr_t kList = 0x1234;
    SortKind kind_ = SortKind::Text;
    std::optional<viewer::SortValues> values_;
};

struct KindCase {
    const char* name;
    SortKind kind;
    std::u16string smaller;
    std::u16string larger;
};

class SortValuesKindTest : public SortValuesTest, public ::testing::WithParamInterface<KindCase> { };

TEST_P(SortValuesKindTest, AnswersAsTheKindsComparatorEitherWay)
{
    const KindCase& c = GetParam();
    // The larger value first in the list, so that the answer is not the rows' order.
    Read(c.kind, SortDirection::Ascending, {{7, c.larger}, {8, c.smaller}, {9, u"?"}});
    EXPECT_EQ(Compare(8, 7), -1);
    EXPECT_EQ(Compare(7, 8), 1);
    Read(c.kind, SortDirection::Descending, {{7, c.larger}, {8, c.smaller}});
    EXPECT_EQ(Compare(8, 7), 1);
    EXPECT_EQ(Compare(7, 8), -1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SortValuesKindTest,
    ::testing::Values(KindCase{"TextIsOrdinal", SortKind::Text, u"ABC", u"abc"},
        KindCase{"NumbersReadGrouped", SortKind::Number, u"980", u"1,500"},
        KindCase{"DatesAcrossMonths", SortKind::DateTime, u"2003/03/31 23:59:00", u"2003/04/01 0:00:05"},
        KindCase{"DurationsAsMinutes", SortKind::Duration, u"1:02", u"10:00"},
        KindCase{"AnUnreadableDurationIsTheSmallest", SortKind::Duration, u"", u"0:00"},
        KindCase{"HoursMinutesSecondsBySeconds", SortKind::HoursMinutesSeconds, u"9:59:59", u"10:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortValuesTest, EqualValuesKeepTheOrderTheyHadBeforeTheSortEitherWay)
{
    for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        // 1:00 and 0:60 are one duration; 5 came before 3 in the list.
        Read(SortKind::Duration, direction, {{5, u"1:00"}, {3, u"0:60"}, {4, u"x"}, {6, u"y"}});
        EXPECT_EQ(Compare(5, 3), -1);
        EXPECT_EQ(Compare(3, 5), 1);
        EXPECT_EQ(Compare(4, 6), -1); // neither reads as a duration
        EXPECT_EQ(Compare(5, 5), 0);
    }
}

TEST_F(SortValuesTest, ItemDataFarApartAreKeptApart)
{
    Read(SortKind::Number, SortDirection::Ascending, {{1'000'000, u"3"}, {-5, u"1"}, {42, u"2"}});
    EXPECT_EQ(Compare(-5, 42), -1);
    EXPECT_EQ(Compare(42, 1'000'000), -1);
    EXPECT_EQ(Compare(1'000'000, -5), 1);
}

TEST_F(SortValuesTest, AnItemDataNotReadIsACellWithoutAValueAfterEveryRow)
{
    Read(SortKind::Number, SortDirection::Ascending, {{0, u"5"}, {1, u"x"}});
    EXPECT_EQ(Compare(1, 2), -1);
    EXPECT_EQ(Compare(2, 0), -1); // without a value, as the smallest
    EXPECT_EQ(Compare(2, 3), 0);
}

TEST_F(SortValuesTest, TheListsCallbacksFindTheRunningSortByTheListOnly)
{
    Read(SortKind::Text, SortDirection::Ascending, {{0, u"a"}, {1, u"b"}});
    EXPECT_EQ(viewer::SortValues::Of(kList), &*values_);
    // A callback of another kind finds no values of its kind: every row ties.
    EXPECT_EQ(values_->Compare<SortKind::Number>(0, 1), 0);
    EXPECT_EQ(viewer::SortValues::Of(kList + 1), nullptr);
    values_.reset();
    EXPECT_EQ(viewer::SortValues::Of(kList), nullptr);
}

} // namespace
