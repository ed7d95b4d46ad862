#pragma once

#include <exception>
#include <string>

namespace tolvan {

/// Abandons the running task or callback. The engine logs the reason and the app goes on.
[[noreturn]] void fail(const std::string& reason);

/// Logs and counts a failure that was caught, or one that needs no unwinding.
void reportFailure(const std::string& reason);

/// Failures since the program started. A healthy run has none.
int failureCount();

/// Runs a callback so that a failure inside it ends only that callback.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportFailure(error.what());
    }
}

} // namespace tolvan
