#include "qt/winapi/WindowProps.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using qt::winapi::GetPropA;
using qt::winapi::PropNames;
using qt::winapi::RemovePropA;
using qt::winapi::SetPropA;

TEST(WindowProps, AValueStaysUntilRemovedAndRemovingGivesIt)
{
    QWidget window;
    EXPECT_EQ(GetPropA(&window, "SORT_KEY"), 0);
    EXPECT_TRUE(SetPropA(&window, "SORT_KEY", 5));
    EXPECT_TRUE(SetPropA(&window, "SORT_KEY", 0));
    EXPECT_TRUE(SetPropA(&window, "SORT_ORDER", -1));
    EXPECT_EQ(PropNames(&window), (std::vector<std::string>{"SORT_KEY", "SORT_ORDER"}));
    EXPECT_EQ(GetPropA(&window, "SORT_KEY"), 0);
    EXPECT_EQ(GetPropA(&window, "SORT_ORDER"), -1);

    EXPECT_EQ(RemovePropA(&window, "SORT_ORDER"), -1);
    EXPECT_EQ(RemovePropA(&window, "SORT_ORDER"), 0);
    EXPECT_EQ(PropNames(&window), std::vector<std::string>{"SORT_KEY"});
}

TEST(WindowProps, EachWindowHasItsOwnValuesAndTheyGoWithIt)
{
    QWidget first;
    auto second = std::make_unique<QWidget>();
    SetPropA(&first, "SORT_KEY", 1);
    SetPropA(second.get(), "SORT_KEY", 2);
    EXPECT_EQ(GetPropA(&first, "SORT_KEY"), 1);
    EXPECT_EQ(GetPropA(second.get(), "SORT_KEY"), 2);

    const QObject* gone = second.get();
    second.reset();
    EXPECT_TRUE(PropNames(gone).empty());
    EXPECT_EQ(GetPropA(&first, "SORT_KEY"), 1);
}

TEST(WindowProps, ANameIsNotAPropertyOfTheWidget)
{
    QWidget window;
    SetPropA(&window, "enabled", 0);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(GetPropA(&window, "enabled"), 0);
    EXPECT_EQ(PropNames(&window), std::vector<std::string>{"enabled"});
    EXPECT_FALSE(SetPropA(nullptr, "SORT_KEY", 1));
    EXPECT_FALSE(SetPropA(&window, "", 1));
}
