#pragma once

#include <string>
#include <string_view>

namespace tolvan::server {

/// The words a teacher would say for a line of typesetter source: `\frac{3}{4} of ₹80` gives
/// "3 quarters of 80 rupees". The result is ASCII; plain numbers stay as digits.
std::string speakable(std::string_view source);

} // namespace tolvan::server
