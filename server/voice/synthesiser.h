#pragma once

#include <string>

namespace tolvan::server {

/// Zarel also reads the questions and the hints.
enum class Speaker { Zarel, Quarn };

/// The words, spoken, as an MP3 file. Not for two threads at once.
std::string synthesise(Speaker speaker, const std::string& words);

} // namespace tolvan::server
