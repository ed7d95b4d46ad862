/*
 * Reads PNG and JPEG pictures into premultiplied bitmaps and writes bitmaps back out. The size is
 * first read from the header by hand, so that decode can turn down an oversized picture before the
 * decoder allocates anything for it. Whatever the decoder returns is brought to plain bytes of
 * colour and then converted pixel by pixel. Writing goes the other way, through a surface that
 * borrows the bitmap's memory.
 */
#include "engine/gfx/image_file.h"

#include "engine/gfx/sdl_handle.h"

#include <SDL_image.h>

#include <algorithm>

namespace tolvan::image_file {
namespace {

using namespace std::string_view_literals;
using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// The side and the area are limited separately: 4096 by 2048 is exactly the most pixels allowed,
// while 8192 by 2048 passes on its sides but fails on its area.
constexpr std::size_t mostBytes = 8 << 20;
constexpr float longestSide = 8192;
constexpr float mostPixels = 8 << 20;
/// Every scan of a progressive JPEG costs a pass over the picture, however few bytes it takes.
constexpr int mostJpegScans = 64;

// The first byte weighs most: 0x01 0x2C gives 300. More than four bytes would push the first ones
// out.
unsigned bigEndian(std::string_view bytes) {
    unsigned value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

Vec2 sizeFrom(std::string_view width, std::string_view height) {
    return {static_cast<float>(bigEndian(width)), static_cast<float>(bigEndian(height))};
}

bool isPng(std::string_view bytes) {
    // The length check lets size read up to byte 24 without looking again. The sv suffix matters,
    // as a plain C string would end at the first zero byte.
    return bytes.size() >= pngHeaderBytes && bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv);
}

/// The decoder would fill a file that is cut short with grey, and call that a success.
bool hasSoundScans(std::string_view jpeg) {
    constexpr auto scan = "\xFF\xDA"sv;
    int scans = 0;
    for (auto at = jpeg.find(scan); at != jpeg.npos; at = jpeg.find(scan, at + 1))
        ++scans;
    // If there is no scan, rfind gives npos, the search from there finds nothing, and the file is
    // refused.
    return scans <= mostJpegScans && jpeg.find("\xFF\xD9", jpeg.rfind(scan)) != jpeg.npos;
}

std::optional<Vec2> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    // Walks from segment to segment. The 9 bytes asked for reach to the end of a frame header's
    // width, the furthest that is read here.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const unsigned char marker = bytes[at + 1];
        const bool isFrame = marker >= 0xC0 && marker <= 0xC2;
        const bool isTable = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
        // The scans are counted only from the frame on, so a preview inside an earlier segment
        // does not matter. A frame that fails the test matches no branch below and ends the walk
        // without a size.
        if (isFrame && hasSoundScans(bytes.substr(at)))
            return sizeFrom(bytes.substr(at + 7, 2), bytes.substr(at + 5, 2));
        // A repeated 0xFF is padding before a marker. It must be tested before the next branch,
        // which would take it for a segment with a length.
        if (marker == 0xFF)
            ++at;
        else if (isTable || marker >= 0xE0)
            at += 2 + bigEndian(bytes.substr(at + 2, 2));
        else
            break;
    }
    return std::nullopt;
}

Pixel premultiplied(Pixel straight) {
    const Pixel alpha = straight >> 24;
    if (alpha == 255 || alpha == 0)
        return alpha ? straight : 0;
    // Adding 127 rounds to the nearest: 200 at alpha 130 gives 26127 / 255 = 102, where 26000 /
    // 255 would give 101.
    const auto channel = [&](int shift) { return ((straight >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Whether its pixels are plain bytes of red, green, blue and perhaps opacity.
bool isPlain(SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    // A colour key marks one colour as transparent, which three bytes cannot show, so such a
    // picture is left to be converted to one with opacity.
    return format == SDL_PIXELFORMAT_RGBA32 ||
           (format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface));
}

Bitmap toBitmap(const SDL_Surface& plain) {
    Bitmap bitmap(plain.w, plain.h);
    const int bytes = plain.format->BytesPerPixel;
    for (int y = 0; y < plain.h; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond width times bytes.
        const auto* from = static_cast<const std::uint8_t*>(plain.pixels) + y * plain.pitch;
        for (Pixel& pixel : std::span(bitmap.row(y), plain.w)) {
            const Pixel alpha = bytes == 4 ? from[3] : 255;
            pixel = premultiplied(alpha << 24 | from[0] << 16 | from[1] << 8 | from[2]);
            from += bytes;
        }
    }
    return bitmap;
}

} // namespace

std::optional<Vec2> size(std::string_view bytes) {
    return isPng(bytes) ? sizeFrom(bytes.substr(16, 4), bytes.substr(20, 4)) : jpegSize(bytes);
}

std::optional<Bitmap> decode(std::string_view bytes) {
    const auto claimed = bytes.size() <= mostBytes ? size(bytes) : std::nullopt;
    if (!claimed || std::max(claimed->x, claimed->y) > longestSide || claimed->x * claimed->y > mostPixels)
        return std::nullopt;
    // SDL reads straight from the caller's bytes without copying them, and the loaders leave the
    // source open, so the handle closes it. The limit on bytes keeps the size within an int.
    const SdlHandle<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(isPng(bytes) ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
    if (surface && !isPlain(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    return toBitmap(*surface);
}

namespace {

// The surface does not own the pixels, so the bitmap must outlive it. The format ignores the top
// byte: a half-transparent pixel, being premultiplied, comes out as if laid over black.
Surface opaqueSurface(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.row(0)), bitmap.width(),
                                                      bitmap.height(), 32, bitmap.width() * 4,
                                                      SDL_PIXELFORMAT_XRGB8888));
}

} // namespace

bool writePng(const Bitmap& bitmap, const std::string& file) {
    const Surface surface = opaqueSurface(bitmap);
    // An empty bitmap counts as a failure, and no file is written for it.
    return surface && !bitmap.pixels().empty() && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool writeJpeg(const Bitmap& bitmap, const std::string& file, int quality) {
    const Surface surface = opaqueSurface(bitmap);
    return surface && !bitmap.pixels().empty() && IMG_SaveJPG(surface.get(), file.c_str(), quality) == 0;
}

} // namespace tolvan::image_file
