#pragma once

namespace eng {

/// How a looping tween repeats: from the start again, there and back, or onward from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };
/// How a rotation tween reads its end angle.
enum class RotateMode {
    Fast,          // the shortest way to the angle, never more than half a turn
    FastBeyond360, // from the current angle to exactly the given one, several turns if it says so
    WorldAxisAdd,  // adds the angle to the current world rotation
    LocalAxisAdd   // adds the angle to the current local rotation
};
/// The shape of a path between its points.
enum class PathType { Linear, CatmullRom };
/// How a path spends its time: at constant speed along its length, or the same time on every segment.
enum class PathSpeed { Constant, PerSegment };

} // namespace eng
