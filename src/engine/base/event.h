#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <vector>

namespace tolvan {

/// A list of callbacks, called in the order they were added. Listeners may come and go during a raise:
/// one that left is not called, and one that came waits for the next raise.
template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    /// Listens for as long as `owner` lives.
    void add(const Lifetime& owner, Callback callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    template <class Owner, class Class>
    void add(Owner& owner, void (Class::*method)(Arguments...)) {
        add(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    void remove(const Lifetime& owner) {
        for (const auto& listener : listeners_)
            if (listener->owner.get() == &owner)
                listener->owner = nullptr;
    }

    bool hasListeners() const {
        for (const auto& listener : listeners_)
            if (listener->owner)
                return true;
        return false;
    }

    void raise(Arguments... arguments) const {
        const auto present = listeners_;
        for (const auto& listener : present)
            if (listener->owner)
                guarded([&] { listener->callback(arguments...); });
    }

private:
    struct Listener {
        Ref<const Lifetime> owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace tolvan
