/*
 * Measures a path once at construction and then maps progress to points on it. The constructor
 * samples each segment into a table of running lengths, which At searches to turn distance into a
 * segment and a local position. Curve lengths are sums of short chords, so constant speed is
 * approximate there.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kSamples = 16;
}

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, PathSpeed speed)
    : _points(std::move(points)), _type(type), _speed(speed) {
    if (_points.size() < 2) return;
    const size_t segments = _points.size() - 1;
    const int per = _type == PathType::Linear ? 1 : kSamples;
    _cumulative.push_back(0);
    Vec3 last = _points.front();
    for (size_t s = 0; s < segments; ++s)
        for (int i = 1; i <= per; ++i) {
            Vec3 p = OnSegment(s, float(i) / float(per));
            _length += (p - last).Length();
            _cumulative.push_back(_length);
            last = p;
        }
}

Vec3 TweenPath::OnSegment(size_t segment, float s) const {
    const Vec3& p1 = _points[segment];
    const Vec3& p2 = _points[segment + 1];
    if (_type == PathType::Linear) return Lerp(p1, p2, s);
    // The ends have no outer neighbour, so the end point itself is repeated. The curve passes
    // through p1 at s = 0 and p2 at s = 1.
    const Vec3& p0 = segment > 0 ? _points[segment - 1] : p1;
    const Vec3& p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2;
    const float s2 = s * s, s3 = s2 * s;
    return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * s3) *
           0.5f;
}

Vec3 TweenPath::At(float t) const {
    if (_points.empty()) return {};
    if (_points.size() == 1 || t <= 0) return _points.front();
    if (t >= 1) return _points.back();
    const size_t segments = _points.size() - 1;
    // A path with no length cannot be divided by distance, so it uses equal time per segment.
    if (_speed == PathSpeed::PerSegment || _length <= 1e-9f) {
        float x = t * float(segments);
        size_t seg = std::min(size_t(x), segments - 1);
        return OnSegment(seg, x - float(seg));
    }
    const float want = t * _length;
    auto it = std::lower_bound(_cumulative.begin(), _cumulative.end(), want);
    // Keeps i - 1 valid. For a linear table {0, 3, 10} and t = 0.5, want = 5 gives i = 2, f = 2/7,
    // so segment 1 at 2/7.
    size_t i = std::max<size_t>(1, size_t(it - _cumulative.begin()));
    float a = _cumulative[i - 1], b = _cumulative[i];
    float f = b > a ? (want - a) / (b - a) : 0;
    const int per = _type == PathType::Linear ? 1 : kSamples;
    float sample = float(i - 1) + f; // in samples along the whole path
    size_t seg = std::min(size_t(sample / float(per)), segments - 1);
    return OnSegment(seg, sample / float(per) - float(seg));
}

} // namespace eng
