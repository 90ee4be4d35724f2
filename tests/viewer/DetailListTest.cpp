#include "viewer/DetailList.h"
#include "viewer/ListRows.h"

#include "statement/Model.h"
#include "tests/support/StatementLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sortrules::DetailWindow;

class RecordingList : public viewer::DetailListView {
public:
    std::vector<std::string> calls;

    void ShowRows(viewer::ListRows& rows) override
    {
        calls.push_back("ShowRows " + std::to_string(rows.RowCount()) + "x" + std::to_string(rows.ColumnCount()));
    }
    void SortListView(int key, int kind, int order) override
    {
        calls.push_back(
            "SortListView " + std::to_string(key) + " " + std::to_string(kind) + " " + std::to_string(order));
    }
    // What shows once a sort is done, apart from the calls above.
    std::vector<std::string> shown;
    void ShowSortArrow(int column, int order) override
    {
        shown.push_back("arrow " + std::to_string(column) + (order == 0 ? " up" : " down"));
    }
    void ScrollToFirstSelected() override { shown.push_back("scroll"); }
};

TEST(DetailListTest, SynchroDataShowsTheWindowsTable)
{
    statement::Statement statement;
    LoadLines(statement,
        {Call("2003/04/01", "09:05:03", "府中", "5:58", "120"), Call("2003/04/02", "09:05:03", "府中", "5:58", "120"),
            Connection("user01", "2003/04/03", "21:00:00", "30:00", "610")});
    RecordingList tel;
    RecordingList dup;
    viewer::DetailList(DetailWindow::Tel, statement, tel).SynchroData();
    viewer::DetailList(DetailWindow::Dup, statement, dup).SynchroData();
    EXPECT_EQ(tel.calls, std::vector<std::string>{"ShowRows 2x7"});
    EXPECT_EQ(dup.calls, std::vector<std::string>{"ShowRows 1x4"});
}

struct ClicksCase {
    const char* name;
    DetailWindow window;
    std::vector<int> columns;
    std::vector<std::string> sorts; // key, kind, order of each click's sort
};

class DetailListClicksTest : public ::testing::TestWithParam<ClicksCase> { };

TEST_P(DetailListClicksTest, AHeaderClickSortsByTheClickRuleAndTheColumnsKind)
{
    statement::Statement statement;
    RecordingList view;
    viewer::DetailList list(GetParam().window, statement, view);
    for (const int column : GetParam().columns)
        list.ListViewColumnClick(column);
    std::vector<std::string> expected;
    for (const std::string& sort : GetParam().sorts)
        expected.push_back("SortListView " + sort);
    EXPECT_EQ(view.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, DetailListClicksTest,
    ::testing::Values(ClicksCase{"ChargeTwiceThenAgain", DetailWindow::Tel, {6, 6, 6}, {"6 1 0", "6 1 1", "6 1 0"}},
        ClicksCase{"AnotherColumnStartsAscending", DetailWindow::Tel, {3, 5, 3}, {"3 0 0", "5 3 0", "3 0 0"}},
        ClicksCase{"StartTimeIsADate", DetailWindow::Tel, {2}, {"2 2 0"}},
        ClicksCase{"CallKindIsText", DetailWindow::Tel, {7, 7}, {"7 0 0", "7 0 1"}},
        ClicksCase{"DialUpKinds", DetailWindow::Dup, {1, 2, 3, 4}, {"1 0 0", "2 2 0", "3 3 0", "4 1 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DetailListTest, TheSortStateIsTheListsOwnAndStartsAfresh)
{
    statement::Statement statement;
    RecordingList view;
    {
        viewer::DetailList list(DetailWindow::Tel, statement, view);
        list.ListViewColumnClick(6);
        EXPECT_EQ(list.sortState().SortKey, 6);
        EXPECT_TRUE(list.sortState().IsSorted);
    }
    viewer::DetailList reopened(DetailWindow::Tel, statement, view);
    EXPECT_EQ(reopened.sortState().SortKey, 0);
    EXPECT_FALSE(reopened.sortState().IsSorted);
    reopened.ListViewColumnClick(6);
    EXPECT_EQ(view.calls.back(), "SortListView 6 1 0");
}

TEST(DetailListTest, ASortShowsItsDirectionOnItsHeaderAndKeepsTheSelectionInView)
{
    statement::Statement statement;
    RecordingList view;
    viewer::DetailList list(DetailWindow::Tel, statement, view);
    for (const int column : {6, 6, 3})
        list.ListViewColumnClick(column);
    EXPECT_EQ(view.shown,
        (std::vector<std::string>{"arrow 6 up", "scroll", "arrow 6 down", "scroll", "arrow 3 up", "scroll"}));
}

} // namespace
