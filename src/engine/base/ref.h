#pragma once

#include "engine/base/failure.h"

#include <concepts>
#include <memory>

namespace tolvan {

/// The base of everything that others may outlive. A `Ref` to it reads as empty once it is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that never dangles. Using an empty one fails, which ends only the running callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), alive_(static_cast<const Lifetime&>(target).alive_) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!get())
            fail("an empty reference was used");
        return *target_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace tolvan
