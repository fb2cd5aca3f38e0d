#pragma once

namespace vr {

class ScriptRunner;

/// Adds the guide hand's script verbs: expect hand at TARGET (the fingertip is on the target's collider, or
/// near its centre without one) and expect hand hidden.
void RegisterHelpVerbs(ScriptRunner& runner);

} // namespace vr
