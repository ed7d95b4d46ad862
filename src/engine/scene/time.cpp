/*
 * Breaks the system time down into the local calendar date.
 */
#include "engine/scene/time.h"

#include <ctime>

namespace tolvan {

Date systemDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_yday + 1};
}

} // namespace tolvan
