#pragma once

namespace tolvan {

class Engine;
class Window;

/// Runs the engine in a window at sixty steps a second until the window is closed or the process is told
/// to end.
void runMainLoop(Engine& engine, Window& window);

} // namespace tolvan
