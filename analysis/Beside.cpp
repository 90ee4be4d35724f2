#include "analysis/Beside.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace analysis::details {
namespace {

// Threads that take jobs in the order they come; a thread is added while
// every one is busy, up to a few, so that the jobs of one analysis run side
// by side.
class Helpers {
public:
    Helpers() = default;
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    ~Helpers()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        jobCame_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    bool Run(std::function<void()> job)
    {
        {
            std::lock_guard lock(mutex_);
            if (jobs_.size() >= idle_ && threads_.size() < kMostThreads)
                Start();
            if (threads_.empty())
                return false;
            jobs_.push_back(std::move(job));
        }
        jobCame_.notify_one();
        return true;
    }

private:
    static constexpr std::size_t kMostThreads = 4;

    void Start()
    {
        try {
            threads_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // The jobs wait for a thread already running, or run on the caller.
        }
    }

    void Serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            jobCame_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty())
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable jobCame_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace

bool RunBeside(std::function<void()> job)
{
    static Helpers helpers;
    return helpers.Run(std::move(job));
}

} // namespace analysis::details
