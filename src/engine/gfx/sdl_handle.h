#pragma once

#include <memory>

namespace tolvan {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* object) const { destroy(object); }
};

/// Owns an SDL object: `SdlHandle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<destroy>>;

} // namespace tolvan
