#pragma once
#include "engine/anim/AnimatedProperty.h"
#include "engine/data/MethodArg.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

/// Loads an asset of a kind by path for a clip being parsed; null with `error` set when it cannot.
using AssetFetch =
    std::function<std::shared_ptr<void>(std::type_index kind, const std::string& path, std::string& error)>;

/// One keyframe: a time, the value as channels, and the curve of the segment that starts here.
struct ClipKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    bool step = false; // hold this value until the next key
    Ease::Type ease = Ease::Linear;
};

/// The keys of one property of the animated object or of a descendant named by path.
struct ClipTrack {
    std::string path; // "" is the animated object itself, "Door/Left" a descendant
    const AnimatedProperty* property = nullptr;
    int channel = -1;          // -1: the whole value; else one channel (position.x, color.a)
    std::vector<ClipKey> keys; // by time
    std::vector<std::shared_ptr<void>> pictures; // picture tracks: key value[0] indexes this list

    /// Channels this track writes: 1 for a single channel, else the property's count.
    int Width() const { return channel >= 0 ? 1 : ChannelCount(property->kind); }
    /// The value at `time` (clamped to the first and last keys).
    void Sample(float time, float* out) const;
    /// A one-line name for messages: "Door/Left Transform.position.x".
    std::string Describe() const;
};

/// A call placed at a time of a clip: a method of the animated object's components, with an optional
/// constant.
struct ClipEvent {
    float time = 0;
    std::string method;
    bool hasArg = false;
    MethodArg arg;
};

/// A clip: keyframe tracks on properties of an object and its descendants, and events at times.
///
/// JSON: {"length": seconds (default: the last key or event), "loop": bool (default false),
///  "tracks": [{"path": "Door/Left" (default ""), "property": "Transform.position.x", "ease": "Linear",
///              "keys": [[time, value], [time, value, "OutBack"], ...]}],
///  "events": [[time, "Method"], [time, "Method", constant], {"time": t, "method": "M", "arg": c}]}.
/// Properties are "Type.name" with an optional channel (".x/.y/.z" of a vector, ".r/.g/.b/.a" of a colour).
/// Values: a number; a vector [x, y, z] (or one number for all three); a colour [r, g, b(, a)] or
/// "#rrggbb(aa)"; true/false; a picture path (or null). A key's third item is the curve from it to the next
/// key (a Penner name or "Step"); the track's "ease" is the default. Flags and pictures always step.
class AnimationClip {
public:
    /// Reads a clip; null with `error` listing every problem.
    static std::shared_ptr<AnimationClip> Parse(const nlohmann::json& j, const std::string& name,
                                                const AssetFetch& fetch, std::string& error);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    /// Events in time order (equal times keep their written order).
    const std::vector<ClipEvent>& Events() const { return _events; }

private:
    std::string _name;
    float _length = 0;
    bool _loop = false;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

} // namespace eng
