#include "viewer/SortRows.h"

#include "viewer/SortValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using sortrules::SortDirection;
using sortrules::SortKind;

struct Row {
    std::intptr_t itemData;
    std::u16string text;
};

// A list view of one sorted column: its sort hands the comparator of the
// running sort each row's item data, as LVM_SORTITEMS does, and keeps the
// rows the comparator finds equal in their order.
class FakeList final : public viewer::SortableList {
public:
    FakeList(SortKind kind, std::vector<Row> rows)
        : kind_(kind)
        , rows_(std::move(rows))
    {
    }

    std::uintptr_t Handle() const override { return kHandle; }
    int ItemCount() const override { return static_cast<int>(rows_.size()); }
    std::intptr_t ItemData(int row) const override { return rows_.at(static_cast<std::size_t>(row)).itemData; }
    void SetItemData(int row, std::intptr_t itemData) override
    {
        rows_.at(static_cast<std::size_t>(row)).itemData = itemData;
    }
    RowRead ReadRow(int row) override
    {
        const Row& read = rows_.at(static_cast<std::size_t>(row));
        itemDataWhileReading.push_back(read.itemData);
        return {read.itemData, read.text};
    }
    void SortItems() override
    {
        const viewer::SortValues* values = viewer::SortValues::Of(kHandle);
        for (const Row& row : rows_)
            itemDataWhileSorting.push_back(row.itemData);
        if (!values)
            return;
        std::stable_sort(rows_.begin(), rows_.end(),
            [&](const Row& first, const Row& second) { return Compare(*values, first, second) < 0; });
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Row& row : rows_)
            texts.emplace_back(row.text.begin(), row.text.end());
        return texts;
    }
    std::vector<std::intptr_t> ItemData() const
    {
        std::vector<std::intptr_t> itemData;
        for (const Row& row : rows_)
            itemData.push_back(row.itemData);
        return itemData;
    }

    std::vector<std::intptr_t> itemDataWhileReading;
    std::vector<std::intptr_t> itemDataWhileSorting;

private:
    static constexpr std::uintptr_t kHandle = 0x5678;

    int Compare(const viewer::SortValues& values, const Row& first, const Row& second) const
    {
        switch (kind_) {
        case SortKind::Text:
            return values.Compare<SortKind::Text>(first.itemData, second.itemData);
        case SortKind::Number:
            return values.Compare<SortKind::Number>(first.itemData, second.itemData);
        case SortKind::DateTime:
            return values.Compare<SortKind::DateTime>(first.itemData, second.itemData);
        case SortKind::Duration:
            return values.Compare<SortKind::Duration>(first.itemData, second.itemData);
        case SortKind::HoursMinutesSeconds:
            break;
        }
        return values.Compare<SortKind::HoursMinutesSeconds>(first.itemData, second.itemData);
    }

    SortKind kind_;
    std::vector<Row> rows_;
};

struct SortCase {
    const char* name;
    SortKind kind;
    SortDirection direction;
    std::vector<Row> rows;
    std::vector<std::string> sortedTexts;
    std::vector<std::intptr_t> sortedItemData;
};

class SortRowsTest : public ::testing::TestWithParam<SortCase> { };

TEST_P(SortRowsTest, RowsSortByTheirOwnCellsAndKeepTheirItemData)
{
    const SortCase& c = GetParam();
    FakeList list(c.kind, c.rows);
    viewer::SortRows(list, c.kind, c.direction);
    EXPECT_EQ(list.Texts(), c.sortedTexts);
    EXPECT_EQ(list.ItemData(), c.sortedItemData);
}

INSTANTIATE_TEST_SUITE_P(Lists, SortRowsTest,
    ::testing::Values(SortCase{"RowsSharingItemData", SortKind::Number, SortDirection::Ascending,
                          {{7, u"30"}, {7, u"10"}, {3, u"20"}}, {"10", "20", "30"}, {7, 3, 7}},
        SortCase{"RowsSharingItemDataDescending", SortKind::Number, SortDirection::Descending,
            {{7, u"30"}, {7, u"10"}, {3, u"20"}}, {"30", "20", "10"}, {7, 3, 7}},
        SortCase{"ItemDataFarApart", SortKind::Number, SortDirection::Ascending,
            {{1'000'000, u"3"}, {-5, u"1"}, {42, u"2"}}, {"1", "2", "3"}, {-5, 42, 1'000'000}},
        // 1:00 and 0:60 are one duration.
        SortCase{"TiesKeepTheirOrder", SortKind::Duration, SortDirection::Ascending,
            {{5, u"1:00"}, {3, u"0:60"}, {4, u"0:30"}}, {"0:30", "1:00", "0:60"}, {4, 5, 3}},
        SortCase{"TiesKeepTheirOrderDescending", SortKind::Duration, SortDirection::Descending,
            {{5, u"0:30"}, {3, u"1:00"}, {4, u"0:60"}}, {"1:00", "0:60", "0:30"}, {3, 4, 5}},
        SortCase{"AnEmptyList", SortKind::Text, SortDirection::Ascending, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LendCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<std::intptr_t> whileReading; // the rows' own, by which a list may find their cells
    std::vector<std::intptr_t> whileSorting;
};

class SortRowsLendTest : public ::testing::TestWithParam<LendCase> { };

TEST_P(SortRowsLendTest, WhileTheListSortsARowSharingItemDataCarriesOnesNoRowCarries)
{
    const LendCase& c = GetParam();
    FakeList list(SortKind::Text, c.rows);
    viewer::SortRows(list, SortKind::Text, SortDirection::Ascending);
    EXPECT_EQ(list.itemDataWhileReading, c.whileReading);
    EXPECT_EQ(list.itemDataWhileSorting, c.whileSorting);
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"a", "b", "c"})) << "sorted only if the list found the sort";
    EXPECT_EQ(viewer::SortValues::Of(list.Handle()), nullptr) << "the sort is over";
}

INSTANTIATE_TEST_SUITE_P(Lists, SortRowsLendTest,
    ::testing::Values(LendCase{"NoneShared", {{7, u"b"}, {9, u"c"}, {3, u"a"}}, {7, 9, 3}, {7, 9, 3}},
        LendCase{"TheSecondOfTwo", {{7, u"b"}, {7, u"c"}, {3, u"a"}}, {7, 7, 3}, {7, 0, 3}},
        LendCase{"PastThoseCarried", {{0, u"c"}, {0, u"b"}, {1, u"a"}}, {0, 0, 1}, {0, 2, 1}},
        LendCase{"OnePerSharer", {{5, u"a"}, {5, u"b"}, {5, u"c"}}, {5, 5, 5}, {5, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
