#include "analysis/Beside.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Beside, TasksRunOnAnotherThreadAndHandBackTheirResults)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::future<std::thread::id> ranOn = analysis::StartBeside([] { return std::this_thread::get_id(); });
    std::future<std::string> text = analysis::StartBeside([] { return std::string(40, 'x'); });

    EXPECT_NE(ranOn.get(), caller);
    EXPECT_EQ(text.get(), std::string(40, 'x'));
}

TEST(Beside, TasksStartedTogetherRunAtTheSameTime)
{
    // The first task can only end in time once the second has started beside
    // it; the threads the test before started are waiting by now.
    std::promise<void> secondStarted;
    std::future<bool> first = analysis::StartBeside([started = secondStarted.get_future()] {
        return started.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    });
    std::future<void> second = analysis::StartBeside([&secondStarted] { secondStarted.set_value(); });

    EXPECT_TRUE(first.get());
    second.get();
}

TEST(Beside, ATaskThatThrowsThrowsWhereItsResultIsAskedFor)
{
    std::future<int> failing = analysis::StartBeside([]() -> int { throw std::runtime_error("task failed"); });

    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(Beside, MoreTasksAtOnceThanThreadsAllRunToTheEnd)
{
    // Each task holds its thread until every task has been handed over, so
    // that the later ones wait for a thread to come free.
    std::promise<void> allStarted;
    const std::shared_future<void> started = allStarted.get_future().share();
    std::vector<std::future<int>> results;
    for (int i = 0; i < 12; ++i)
        results.push_back(analysis::StartBeside([started, i] {
            started.wait();
            return i * i;
        }));
    allStarted.set_value();

    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i) << "task " << i;
}

} // namespace
