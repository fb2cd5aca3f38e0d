#pragma once

namespace vr {

class ScriptRunner;

/// Adds the hint verb: `hint` asks for a hint the way the player does (the hint button, the rewarded video
/// watched to its end) and then performs the gesture the shown hint points at: a tap on each of its masks,
/// a drag along its pointer's slide, a hold for its pointer's press, a tilt, or the use of the item its
/// HintInventory points at on its target. It fails when no hint shows or when the hint does not hide itself
/// once its gesture is done.
void RegisterHintVerbs(ScriptRunner& runner);

} // namespace vr
