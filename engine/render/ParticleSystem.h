#pragma once
#include "engine/render/Drawable.h"
#include "engine/time/Random.h"

#include <memory>
#include <vector>

namespace eng {

class Picture;

/// A simple emitter of particles that fly, fall and fade, simulated in its Update and drawn in the world.
class ParticleSystem : public Drawable {
public:
    enum class Shape { Point, Circle };
    /// A number of particles emitted at once, `time` seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 10;
    };

    // Settings (data fields).
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;      // seconds of one emission cycle
    float emissionRate = 10; // particles per second
    std::vector<Burst> bursts;
    Vec2 startLifetime{1, 1}; // seconds, random between the two
    Vec2 startSpeed{1, 2};    // world units per second, random between the two
    float startSize = 0.1f;   // world units
    Color startColor;
    Color endColor{1, 1, 1, 0}; // colour over life: the start colour is multiplied from white to this
    Vec2 gravity{0, 0};         // world units per second squared
    Shape shape = Shape::Point;
    float radius = 0.5f;              // of the circle shape
    std::shared_ptr<Picture> picture; // null: square particles
    int maxParticles = 500;

    static void Register(Registry& r);

    /// Starts (or resumes) emitting from the beginning of a cycle.
    void Play();
    /// Stops emitting; living particles play out.
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// Emits `count` particles now.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Not emitting and no particle alive.
    bool IsStopped() const { return !_playing && _particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }

    Color GetColor() const { return startColor; }
    void SetColor(Color c) { startColor = c; }

    void Awake() override;
    void Update() override;
    Rect Bounds() const override;
    void Draw(Renderer& renderer, const WorldView& view) override;

    /// Advances the simulation by `dt` seconds (Update does this with the frame time).
    void Simulate(float dt);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };
    float RandomRange(float a, float b);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitDebt = 0;
    size_t _nextBurst = 0;
    Random _random{0x9e3779b97f4a7c15ull};
};

} // namespace eng
