#pragma once

#include <string>

namespace tolvan {

/// The bytes of an MP3 file holding a steady tone. The encoder pads it by about a tenth of a second.
std::string toneMp3(float seconds);

} // namespace tolvan
