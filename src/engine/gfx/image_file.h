#pragma once

#include "engine/gfx/bitmap.h"

#include <optional>
#include <string_view>

/// PNG and JPEG files.
namespace tolvan::image_file {

/// How much of the start of a PNG file tells its size.
inline constexpr std::size_t pngHeaderBytes = 24;

/// The size that a file claims, without decoding it; nothing for any other kind of file.
std::optional<Vec2> size(std::string_view bytes);
/// Nothing when the file is damaged, or too large in bytes or in pixels.
std::optional<Bitmap> decode(std::string_view bytes);
/// Writes an opaque picture.
bool writePng(const Bitmap& bitmap, const std::string& file);
/// Writes an opaque picture, at a quality from 0 to 100.
bool writeJpeg(const Bitmap& bitmap, const std::string& file, int quality);

} // namespace tolvan::image_file
