#pragma once

#include "engine/json/json.h"

#include <functional>

namespace tolvan {

struct Damage {
    std::string description;
    /// Makes the damaged text.
    std::function<std::string()> text;
};

/// Ways to spoil a document: each key removed, each value of a wrong type or absurd size, each array
/// empty and huge, and the whole cut short. Of an array, only the first element is gone into.
std::vector<Damage> damagesOf(const Json& document);

/// That many of them, always the same ones; all of them in the long form.
std::vector<Damage> sample(std::vector<Damage> damages, std::size_t count);

} // namespace tolvan
