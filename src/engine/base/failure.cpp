/*
 * Throws, logs and counts failures; a thrown one enters the count only when its catcher calls
 * `reportFailure`.
 */
#include "engine/base/failure.h"

#include "engine/base/log.h"

#include <stdexcept>

namespace tolvan {
namespace {

int failures = 0;

} // namespace

void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

void reportFailure(const std::string& reason) {
    ++failures;
    log::warning("failure: {}", reason);
}

int failureCount() {
    return failures;
}

} // namespace tolvan
