#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace analysis {

namespace details {

/// Hands job to one of the threads kept for work beside the caller's; false
/// when there is none and none can be started.
bool RunBeside(std::function<void()> job);

} // namespace details

/// Starts task on a thread kept for such work; its result is the future's.
/// The threads wait between tasks, as starting one anew can cost a tenth of
/// an analysis. Where no thread can be started, the task runs at once on the
/// caller. A task must not wait for another task started this way.
template <typename Task> std::future<std::invoke_result_t<Task&>> StartBeside(Task task)
{
    auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Task&>()>>(std::move(task));
    auto result = job->get_future();
    if (!details::RunBeside([job] { (*job)(); }))
        (*job)();
    return result;
}

} // namespace analysis
