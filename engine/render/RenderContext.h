#pragma once
#include <cstdint>

namespace eng::render_detail {

/// The id of the live SDL renderer; textures made under another id are gone with their renderer.
uint64_t CurrentContext();
/// Starts a new renderer's context on the thread that draws, and returns its id.
uint64_t BeginContext();
/// Whether the calling thread is the one that draws (the main thread).
bool OnDrawingThread();
/// Ends a context: textures made under it are not freed again.
void EndContext(uint64_t id);

} // namespace eng::render_detail
