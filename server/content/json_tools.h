#pragma once

#include "engine/json/json.h"

#include <initializer_list>
#include <utility>

namespace tolvan::server {

/// `object({{"id", 3}, {"name", "Ratios"}})`
Json object(std::initializer_list<std::pair<std::string_view, Json>> members);

/// `base` with the members of `changes` written over it, at every depth.
Json merged(Json base, const Json& changes);

// Strict readers for the curriculum's files. Each throws a reason that an author can act on.

Json readJsonFile(const std::string& file);
std::string requireText(const Json& record, std::string_view key);
int requireInteger(const Json& record, std::string_view key);
std::string requireOneOf(const Json& record, std::string_view key,
                         std::initializer_list<std::string_view> words);
/// Catches misspelt keys.
void allowOnly(const Json& record, std::initializer_list<std::string_view> keys);

} // namespace tolvan::server
