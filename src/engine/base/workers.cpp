#include "engine/base/workers.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <thread>
#include <vector>

namespace tolvan {

/// Each thread sleeps until a run needs it. Waiting is left to the system rather than spun on, so that
/// threads which have nothing to do take no time from the processor.
struct Workers::Threads {
    explicit Threads(int count) {
#ifdef __GLIBC__
        // What one thread frees goes back where every thread allocates, so that another can take it
        // again: a heap of each thread's own would hold on to what it once took.
        mallopt(M_ARENA_MAX, 1);
#endif
        for (int i = 0; i < count; ++i)
            all.emplace_back([this, i] { serve(i + 1); });
    }

    ~Threads() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        woken.notify_all();
        for (std::thread& thread : all)
            thread.join();
    }

    void serve(int number) {
        long done = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            {
                std::unique_lock lock(mutex);
                woken.wait(lock, [&] { return stopping || (run > done && number < wanted); });
                if (stopping)
                    return;
                done = run;
                job = part;
            }
            (*job)(number);
            const std::scoped_lock lock(mutex);
            if (--unfinished == 0)
                finished.notify_one();
        }
    }

    std::vector<std::thread> all;
    std::mutex mutex;
    std::condition_variable woken;
    std::condition_variable finished;
    /// The run under way: its number, how many parts it has, and those of them not yet done by a thread.
    long run = 0;
    int wanted = 0;
    int unfinished = 0;
    const std::function<void(int)>* part = nullptr;
    bool stopping = false;
};

Workers::Workers(int count) : count_(std::max(count, 0)) {}

Workers::~Workers() = default;

void Workers::run(int count, const std::function<void(int)>& part) {
    count = std::clamp(count, 0, parts());
    if (count <= 1) {
        if (count == 1)
            part(0);
        return;
    }
    if (!threads_)
        threads_ = std::make_unique<Threads>(count_);
    {
        const std::scoped_lock lock(threads_->mutex);
        ++threads_->run;
        threads_->wanted = count;
        threads_->unfinished = count - 1;
        threads_->part = &part;
    }
    threads_->woken.notify_all();
    // The other parts go on with `part`, so they are waited for even if this one throws.
    std::exception_ptr failure;
    try {
        part(0);
    } catch (...) {
        failure = std::current_exception();
    }
    std::unique_lock lock(threads_->mutex);
    threads_->finished.wait(lock, [&] { return threads_->unfinished == 0; });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tolvan
