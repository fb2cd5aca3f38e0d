#pragma once

namespace eng {
class Engine;
}

namespace vr {

/// The one headless engine a fuzz target builds its inputs in: the build's asset root, a store kept in
/// memory, the manual clock; the game's component types too when the target links the game.
eng::Engine& FuzzEngine();

} // namespace vr
