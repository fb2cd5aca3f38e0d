/*
 * Turns clip JSON into keyframe tracks and events, and samples tracks at a given time. Parse
 * drives a ClipReader, which carries on past most mistakes and collects messages, so one load can
 * report many problems; a single message is enough to make Parse return null. Each track resolves
 * its property before its keys are read, because the property's kind decides how a value is parsed
 * and how many channels it fills.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/data/JsonData.h"
#include "engine/data/Registry.h"

#include <algorithm>
#include <cstring>

namespace eng {

// Finds the first key later than `time` and blends towards it from the key before. Keys at 0, 1
// and 3 sampled at 1.5 pick the segment from 1 to 3 with a raw fraction of 0.25. An empty track
// leaves `out` untouched.
void ClipTrack::Sample(float time, float* out) const {
    int width = Width();
    if (keys.empty()) return;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    if (next == keys.begin() || next == keys.end()) {
        const ClipKey& k = next == keys.begin() ? keys.front() : keys.back();
        std::copy(k.value, k.value + width, out);
        return;
    }
    // The search guarantees a.time <= time < b.time, so the division below never has a zero
    // divisor, even when keys share a time.
    const ClipKey& a = *(next - 1);
    const ClipKey& b = *next;
    if (a.step) {
        std::copy(a.value, a.value + width, out);
        return;
    }
    float u = Ease::Evaluate(a.ease, (time - a.time) / (b.time - a.time));
    for (int i = 0; i < width; ++i)
        out[i] = Lerp(a.value[i], b.value[i], u);
}

std::string ClipTrack::Describe() const {
    // Row 0 names vector channels and row 1 colour channels; the comparison with Color below picks
    // the row.
    static const char* kChannels[2][4] = {{"x", "y", "z", ""}, {"r", "g", "b", "a"}};
    std::string s =
        (path.empty() ? std::string("(self)") : path) + " " + property->typeName + "." + property->name;
    if (channel >= 0) s += std::string(".") + kChannels[property->kind == PropertyKind::Color][channel];
    return s;
}

namespace {

/// Collects the problems of one clip, each prefixed with where it was found.
struct ClipReader {
    const std::string& name;
    const AssetFetch& fetch;
    std::vector<std::string> errors;

    void Error(const std::string& where, const std::string& msg) { errors.push_back(where + msg); }

    // Tries the text after the first dot as a complete property name, and only then splits off a
    // last one-letter part as a channel. "Transform.position.x" is looked up as "position.x"
    // first, then as "position" with channel 0. On failure `track.property` is null, which makes
    // Parse drop the track.
    bool ReadProperty(const Json& j, ClipTrack& track, const std::string& where) {
        if (!j.is_string())
            return Error(where, "'property' must be a string like \"Transform.position.x\""), false;
        std::string full = j.get<std::string>();
        size_t dot = full.find('.');
        if (dot == std::string::npos)
            return Error(where, "property '" + full + "' must be written Type.name"), false;
        std::string type = full.substr(0, dot), rest = full.substr(dot + 1);
        auto& props = AnimatedProperties::Instance();
        if ((track.property = props.Find(type, rest))) return true;
        size_t last = rest.rfind('.');
        if (last != std::string::npos) {
            track.property = props.Find(type, rest.substr(0, last));
            std::string ch = rest.substr(last + 1);
            if (track.property && ch.size() == 1) {
                const char* names = track.property->kind == PropertyKind::Vec3    ? "xyz"
                                    : track.property->kind == PropertyKind::Color ? "rgba"
                                                                                  : "";
                // strchr also matches the terminating zero, so the test of `*at` is needed to turn
                // away a NUL character.
                const char* at = std::strchr(names, ch[0]);
                if (at && *at) {
                    track.channel = int(at - names);
                    return true;
                }
            }
        }
        std::string known;
        for (auto& p : props.All())
            if (p->typeName == type) known += (known.empty() ? "" : ", ") + p->name;
        Error(where, "unknown animated property '" + full + "'" +
                         (known.empty() ? " (no animated properties on " + type + ")"
                                        : " (" + type + " has: " + known + ")"));
        // A property that was found but whose channel was not must not count as resolved.
        track.property = nullptr;
        return false;
    }

    // Reads one value into `key` as the property's kind demands; a single channel of a vector or
    // colour is read as a plain number. Returns false after recording an error, and the caller
    // then leaves the key out.
    bool ReadValue(const Json& v, ClipTrack& track, ClipKey& key, const std::string& where) {
        PropertyKind kind = track.channel >= 0 ? PropertyKind::Float : track.property->kind;
        switch (kind) {
        case PropertyKind::Float:
            if (!v.is_number()) return Error(where, "expected a number"), false;
            key.value[0] = v.get<float>();
            return true;
        case PropertyKind::Vec3:
            // One number fills all three axes: 2 becomes (2, 2, 2).
            if (v.is_number()) {
                key.value[0] = key.value[1] = key.value[2] = v.get<float>();
                return true;
            }
            if (!detail::ReadVec(v, key.value, 3, 3))
                return Error(where, "expected [x, y, z] or a number"), false;
            return true;
        case PropertyKind::Color: {
            Color c;
            if (!detail::ReadColor(v, c))
                return Error(where, "expected [r, g, b(, a)] or \"#rrggbb(aa)\""), false;
            key.value[0] = c.r, key.value[1] = c.g, key.value[2] = c.b, key.value[3] = c.a;
            return true;
        }
        case PropertyKind::Bool:
            if (!v.is_boolean()) return Error(where, "expected true or false"), false;
            key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
            return true;
        case PropertyKind::Picture: {
            std::shared_ptr<void> picture;
            // A JSON null is a valid key: it skips loading but still takes a slot in the list,
            // holding a null pointer.
            if (!v.is_null()) {
                if (!v.is_string()) return Error(where, "expected a picture path or null"), false;
                std::string error;
                picture = fetch ? fetch(track.property->pictureKind, v.get<std::string>(), error) : nullptr;
                if (!picture)
                    return Error(where, error.empty() ? "cannot load '" + v.get<std::string>() + "'" : error),
                           false;
            }
            // The key carries an index instead of the picture itself: the first picture key gets
            // 0, the second 1. Picture tracks always step, so these indices are never blended.
            key.value[0] = float(track.pictures.size());
            track.pictures.push_back(std::move(picture));
            return true;
        }
        }
        return false;
    }

    // Fills `track` key by key. A malformed key is reported and skipped so that later ones are
    // still checked, while a bad path, property or track ease ends the track at once.
    void ReadTrack(const Json& j, ClipTrack& track, const std::string& where) {
        if (!j.is_object()) return Error(where, "a track must be an object");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "path" && it.key() != "property" && it.key() != "ease" && it.key() != "keys")
                Error(where, "unknown key '" + it.key() + "'");
        if (j.contains("path")) {
            if (!j["path"].is_string()) return Error(where, "'path' must be an object path");
            track.path = j["path"].get<std::string>();
        }
        if (!ReadProperty(JsonMember(j, "property"), track, where)) return;
        std::string at = where + track.Describe() + ": ";
        // Flags and pictures have nothing between two values, so their keys hold until the next
        // one, and any ease written for them is ignored.
        bool stepped = track.channel < 0 && (track.property->kind == PropertyKind::Bool ||
                                             track.property->kind == PropertyKind::Picture);
        // Each key starts as a copy of this, so it carries the track's ease unless its own third
        // item replaces it.
        ClipKey defaults;
        defaults.step = stepped;
        if (j.contains("ease") && !stepped && !ReadEase(j["ease"], defaults, at)) return;
        const Json& keys = JsonMember(j, "keys");
        if (!keys.is_array() || keys.empty())
            return Error(at, "'keys' must be a non-empty array of [time, value]");
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string kw = at + "key " + std::to_string(i) + ": ";
            const Json& k = keys[i];
            if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number()) {
                Error(kw, "expected [time, value] or [time, value, ease]");
                continue;
            }
            ClipKey key = defaults;
            key.time = k[0].get<float>();
            if (key.time < 0) Error(kw, "time must not be negative");
            // The binary search in Sample needs ascending times. Equal times pass and give a jump,
            // because the later key wins from that time on.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                Error(kw, "keys must be in time order");
            if (!ReadValue(k[1], track, key, kw)) continue;
            if (k.size() == 3 && !stepped && !ReadEase(k[2], key, kw)) continue;
            track.keys.push_back(key);
        }
    }

    bool ReadEase(const Json& j, ClipKey& key, const std::string& where) {
        if (j.is_string() && j.get<std::string>() == "Step") {
            key.step = true;
            return true;
        }
        if (j.is_string())
            if (auto type = Ease::FromName(j.get<std::string>()); type && *type != Ease::Unset) {
                // Clears a "Step" inherited from the track's default, so that a single key can
                // still blend.
                key.step = false;
                key.ease = *type;
                return true;
            }
        Error(where, "unknown ease " + j.dump() + " (a Penner name such as \"OutBack\", or \"Step\")");
        return false;
    }

    // Brings the array and object forms to the same three pointers, then validates them once.
    // Input of neither form leaves the pointers null and gets the general error.
    void ReadEvent(const Json& j, ClipEvent& e, const std::string& where) {
        const Json *time = nullptr, *method = nullptr, *arg = nullptr;
        if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
            time = &j[0];
            method = &j[1];
            if (j.size() == 3) arg = &j[2];
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.key() != "time" && it.key() != "method" && it.key() != "arg")
                    Error(where, "unknown key '" + it.key() + "'");
            if (j.contains("time")) time = &j["time"];
            if (j.contains("method")) method = &j["method"];
            if (j.contains("arg")) arg = &j["arg"];
        }
        if (!time || !time->is_number() || !method || !method->is_string())
            return Error(where, "expected [time, \"Method\"(, constant)] or {\"time\", \"method\", \"arg\"}");
        e.time = time->get<float>();
        e.method = method->get<std::string>();
        if (e.time < 0) Error(where, "time must not be negative");
        if (arg && !(e.hasArg = ReadScalarArg(*arg, e.arg)))
            Error(where, "'arg' must be a number, bool or string");
    }
};

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Json& j, const std::string& name,
                                                    const AssetFetch& fetch, std::string& error) {
    ClipReader r{name, fetch, {}};
    auto clip = std::make_shared<AnimationClip>();
    clip->_name = name;
    std::string where = name + ": ";
    if (!j.is_object()) {
        error = where + "a clip must be a JSON object";
        return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "length" && it.key() != "loop" && it.key() != "tracks" && it.key() != "events")
            r.Error(where, "unknown key '" + it.key() + "'");
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean())
            r.Error(where, "'loop' must be true or false");
        else
            clip->_loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
        const Json& tracks = j["tracks"];
        if (!tracks.is_array())
            r.Error(where, "'tracks' must be an array");
        else
            for (size_t i = 0; i < tracks.size(); ++i) {
                ClipTrack track;
                r.ReadTrack(tracks[i], track, where + "track " + std::to_string(i) + ": ");
                if (track.property && !track.keys.empty()) clip->_tracks.push_back(std::move(track));
            }
    }
    if (j.contains("events")) {
        const Json& events = j["events"];
        if (!events.is_array())
            r.Error(where, "'events' must be an array");
        else
            for (size_t i = 0; i < events.size(); ++i) {
                ClipEvent e;
                r.ReadEvent(events[i], e, where + "event " + std::to_string(i) + ": ");
                // An event that failed to parse is stored too, but its recorded error rejects the
                // whole clip at the end.
                clip->_events.push_back(std::move(e));
            }
        // Events may be written in any order, unlike keys, which must already be sorted.
        std::stable_sort(clip->_events.begin(), clip->_events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // Without a "length" the clip ends at its latest key or event: keys up to 1.5 and an event at
    // 2 give 2. Calling back() is valid because tracks without keys were not stored above.
    float last = 0;
    for (auto& t : clip->_tracks)
        last = std::max(last, t.keys.back().time);
    for (auto& e : clip->_events)
        last = std::max(last, e.time);
    clip->_length = last;
    // An explicit length replaces the computed one, even when it is shorter than the last key.
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() < 0)
            r.Error(where, "'length' must be a number of seconds");
        else
            clip->_length = j["length"].get<float>();
    }
    if (!r.errors.empty()) {
        // Messages are joined one per line; the inline controller reader in Animator splits its
        // error text at newlines.
        error.clear();
        for (auto& m : r.errors)
            error += (error.empty() ? "" : "\n") + m;
        return nullptr;
    }
    return clip;
}

} // namespace eng
