#pragma once

#include "engine/base/failure.h"

namespace tolvan {

/// The base of the engine's parts of which there is one at a time, reached through a free function.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        if (!current_)
            fail("the engine is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Current() { current_ = this; }
    ~Current() { current_ = nullptr; }

private:
    static inline Current* current_ = nullptr;
};

} // namespace tolvan
