#pragma once

namespace tolvan {

/// True in Debug builds, the only ones in which the diagnostic keys work.
#ifdef NDEBUG
inline constexpr bool debugBuild = false;
#else
inline constexpr bool debugBuild = true;
#endif

} // namespace tolvan
