/*
 * Turns an outline into Box2D polygon fixtures. CreateFixture places the points in body space,
 * removes near-duplicates and makes the order counter-clockwise, which the convexity test and
 * Triangulate both rely on. A convex outline within Box2D's vertex limit becomes one fixture;
 * anything else becomes one fixture per usable triangle.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/data/Registry.h"

#include <algorithm>
#include <array>
#include <box2d/box2d.h>
#include <cmath>

namespace eng {

void PolygonCollider2D::Register(Registry& r) {
    r.Add<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Field("points", &PolygonCollider2D::points);
}

Vec2 PolygonCollider2D::ShapeSize() const {
    // The list starts out compared with an empty copy, so the default square reports {1, 4} at
    // first; moving one corner then gives {2, 4}, although the count is the same.
    if (points != _seenPoints) {
        _seenPoints = points;
        ++_shapeVersion;
    }
    return {float(_shapeVersion), float(points.size())};
}

// Positive when the path from `o` through `a` to `b` turns left, zero when it runs straight.
static float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

// Shoelace sum: positive for counter-clockwise order, so the default square gives 1 and the same
// points reversed give -1.
static float SignedArea(const std::vector<b2Vec2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i)
        area += b2Cross(p[i], p[(i + 1) % p.size()]);
    return area * 0.5f;
}

// Box2D welds points closer than half a slop and turns a degenerate hull into a unit box: keep clear of both.
static bool Usable(const b2Vec2* p, int n) {
    for (int i = 0; i < n; ++i)
        if ((p[(i + 1) % n] - p[i]).Length() <= b2_linearSlop) return false;
    std::vector<b2Vec2> v(p, p + n);
    return std::fabs(SignedArea(v)) > b2_linearSlop * b2_linearSlop;
}

static bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    // Expects counter-clockwise corners. A point on an edge counts as inside, so it blocks the
    // ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
static void Triangulate(std::vector<b2Vec2> p, std::vector<std::array<b2Vec2, 3>>& out) {
    // Each pass removes exactly one corner, so the loop ends; an L shape with 6 corners yields 4
    // triangles.
    while (p.size() > 3) {
        size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            b2Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            // A corner that turns right or runs straight cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j)
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n) empty = !InTriangle(p[j], a, b, c);
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + long(i));
            clipped = true;
        }
        if (!clipped) {
            // Only straight-through corners left, or the outline crosses itself: drop the flattest corner.
            size_t flattest = 0;
            for (size_t i = 1; i < n; ++i)
                if (std::fabs(Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) <
                    std::fabs(Cross(p[(flattest + n - 1) % n], p[flattest], p[(flattest + 1) % n])))
                    flattest = i;
            p.erase(p.begin() + long(flattest));
        }
    }
    if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
}

b2Fixture* PolygonCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle,
                                            Vec2 scale) {
    float cs = std::cos(angle), sn = std::sin(angle);
    std::vector<b2Vec2> p;
    for (Vec2 q : points) {
        Vec2 s{q.x * scale.x, q.y * scale.y};
        b2Vec2 v(center.x + cs * s.x - sn * s.y, center.y + sn * s.x + cs * s.y);
        if (p.empty() || (v - p.back()).Length() > b2_linearSlop) p.push_back(v);
    }
    // The outline closes on itself, so a last point repeating the first is a duplicate too.
    while (p.size() > 1 && (p.front() - p.back()).Length() <= b2_linearSlop)
        p.pop_back();
    if (p.size() < 3) return nullptr;
    // A scale that is negative on one axis mirrors the outline and flips its order, as does a list
    // entered clockwise.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());

    bool convex = true;
    for (size_t i = 0; i < p.size() && convex; ++i)
        convex = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) >= 0;
    std::vector<std::array<b2Vec2, 3>> triangles;
    b2Fixture* first = nullptr;
    b2PolygonShape shape;
    def.shape = &shape;
    // Convex outlines with too many vertices for one Box2D polygon go through Triangulate as well.
    if (convex && p.size() <= size_t(b2_maxPolygonVertices)) {
        if (!Usable(p.data(), int(p.size()))) return nullptr;
        shape.Set(p.data(), int(p.size()));
        return body.CreateFixture(&def);
    }
    Triangulate(p, triangles);
    for (auto& t : triangles) {
        if (!Usable(t.data(), 3)) continue;
        // CreateFixture clones the shape, so one local can serve every triangle.
        shape.Set(t.data(), 3);
        b2Fixture* f = body.CreateFixture(&def);
        if (!first) first = f;
    }
    return first;
}

} // namespace eng
