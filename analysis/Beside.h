#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace analysis {

/// Starts task on a thread of its own; its result is the future's. Where no
/// thread can be started, the task runs when its result is asked for.
template <typename Task> auto StartBeside(Task task)
{
    try {
        return std::async(std::launch::async, task);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(task));
    }
}

} // namespace analysis
