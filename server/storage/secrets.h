#pragma once

#include <string>
#include <string_view>

/// Random values and one-way functions.
namespace tolvan::server::secrets {

/// 256 random bits, in hexadecimal.
std::string newToken();
/// Six random digits.
std::string newCode();

/// A quick hash, in hexadecimal, for what cannot be guessed or need not be hidden.
std::string digest(std::string_view text);

std::string hashPassword(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);

} // namespace tolvan::server::secrets
