/*
 * Emits particles, moves them and draws them as pictures or plain squares. Update passes the frame
 * time to Simulate, which ages and moves the living particles, drops the dead and then, while
 * playing, calls Emit for the bursts and the steady rate of the time passed. Play resets the cycle
 * clock, the fraction of a particle still owed and the next burst, which Simulate carries from
 * step to step. Draw and Bounds read the particle list without changing it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/app/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ParticleSystem::Register(Registry& r) {
    r.Add<ParticleSystem>("ParticleSystem")
        .Base<Drawable>()
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Custom("bursts", FieldKind::Array,
                [](ParticleSystem& p, const Json& j, FieldContext& ctx) {
                    if (!j.is_array()) return ctx.Error("expected an array of {\"time\", \"count\"}");
                    p.bursts.clear();
                    for (auto& b : j) {
                        // A missing count reads as 0 here, not as Burst's default of 10.
                        if (!b.is_object() || !b.value("time", Json(0)).is_number() ||
                            !b.value("count", Json(0)).is_number_integer())
                            return ctx.Error("a burst is {\"time\": seconds, \"count\": particles}");
                        p.bursts.push_back({b.value("time", 0.0f), b.value("count", 0)});
                    }
                    // Simulate walks the bursts with one rising index, so they must be in time
                    // order.
                    std::sort(p.bursts.begin(), p.bursts.end(),
                              [](const Burst& a, const Burst& b) { return a.time < b.time; });
                })
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Enum("shape", &ParticleSystem::shape, {{"Point", Shape::Point}, {"Circle", Shape::Circle}})
        .Field("radius", &ParticleSystem::radius)
        .Field("picture", &ParticleSystem::picture)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Play during a running cycle changes nothing; after Stop it starts a fresh cycle.
    if (!_playing) {
        _time = 0;
        _emitDebt = 0;
        _nextBurst = 0;
    }
    _playing = true;
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

// The engine's shared generator when it has one, so a seeded run gives the same particles.
template <class E> static float RangeFrom(E& engine, Random& own, float a, float b) {
    // Picks the engine's generator only if the engine has one with this call, so the code builds
    // either way.
    if constexpr (requires { engine.GetRandom().Range(a, b); })
        return engine.GetRandom().Range(a, b);
    else
        return own.Range(a, b);
}

float ParticleSystem::RandomRange(float a, float b) {
    if (Engine::Exists()) return RangeFrom(Engine::Get(), _random, a, b);
    return _random.Range(a, b);
}

void ParticleSystem::Emit(int count) {
    Vec2 origin = GetTransform().Position().XY();
    // Particles beyond maxParticles are dropped, not emitted later.
    for (int i = 0; i < count && int(_particles.size()) < maxParticles; ++i) {
        Particle p;
        float angle = RandomRange(0, 2 * kPi);
        Vec2 dir{std::cos(angle), std::sin(angle)};
        p.position = origin;
        // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
        // radius, whose circle holds a quarter of the area.
        if (shape == Shape::Circle) p.position += dir * (radius * std::sqrt(RandomRange(0, 1)));
        p.velocity = dir * RandomRange(startSpeed.x, startSpeed.y);
        // Draw divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(0.001f, RandomRange(startLifetime.x, startLifetime.y));
        p.size = startSize;
        _particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    Simulate(Engine::Exists() ? Engine::Get().GetClock().DeltaTime() : 1.0f / 60.0f);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before the emission below, which frees their room under maxParticles.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    if (!_playing) return;
    // With duration 5, rate 10, looping on and _time 4.5, a step of 1 second first emits the 5
    // particles due up to the cycle's end, then wraps and emits 5 more for the 0.5 seconds left.
    float end = _time + dt;
    while (true) {
        float cycleEnd = std::min(end, duration);
        while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= cycleEnd) {
            Emit(bursts[_nextBurst].count);
            ++_nextBurst;
        }
        _emitDebt += (cycleEnd - _time) * emissionRate;
        // Whole particles are emitted and the fraction is carried on: 10 a second at 60 frames a
        // second adds about 0.17 a frame, so one appears about every sixth frame.
        int n = int(_emitDebt);
        _emitDebt -= float(n);
        Emit(n);
        // A duration of zero or less must leave the loop here, since subtracting it would never
        // bring the end time down.
        if (end < duration || duration <= 0) {
            _time = end;
            break;
        }
        if (!looping) {
            _playing = false;
            break;
        }
        end -= duration;
        _time = 0;
        _nextBurst = 0;
    }
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) {
        Vec2 p = GetTransform().Position().XY();
        return {p.x, p.y, 0, 0};
    }
    Vec2 lo = _particles[0].position, hi = lo;
    float s = 0;
    for (const Particle& p : _particles) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
        s = std::max(s, p.size);
    }
    // The margin is a whole size, not half: a square turned by any angle reaches about 0.71 of its
    // size from its centre.
    return {lo.x - s, lo.y - s, hi.x - lo.x + 2 * s, hi.y - lo.y + 2 * s};
}

void ParticleSystem::Draw(Renderer& renderer, const WorldView& view) {
    Vec2 px = view.PixelScale();
    for (const Particle& p : _particles) {
        float t = Clamp01(p.age / p.lifetime);
        Color c = startColor * Lerp(Color::White(), endColor, t);
        if (c.a <= 0) continue;
        Vec2 at = view.worldToScreen.Apply(p.position);
        float w = p.size * px.x, h = p.size * px.y;
        Rect dest{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
        if (picture) {
            DrawParams d;
            d.dest = dest;
            d.color = c;
            d.rotation = view.rotation;
            renderer.DrawPicture(*picture, d);
        } else {
            renderer.FillRect(dest, c);
        }
    }
}

} // namespace eng
