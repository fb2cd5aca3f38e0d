#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <functional>
#include <vector>

namespace eng {
class AudioSource;
class Transform;
} // namespace eng

namespace vr {

/// Room 22's antenna: swept over the wall, it makes the hidden symbols glow and the receiver hiss the louder
/// the nearer it gets to one; let go, it glides back to its place.
class Level022Anthen : public eng::Component,
                       public eng::IBeginDragHandler,
                       public eng::IDragHandler,
                       public eng::IEndDragHandler {
public:
    /// How near (world units) the antenna must come to a point for its symbol to show.
    static constexpr float SIGNAL_DISTANCE = 0.6f;
    /// Seconds of the glide back to its place.
    static constexpr float RETURN_TIME = 0.3f;

    eng::Ref<LevelController> controller;
    std::vector<eng::Ref<eng::Transform>> symbolPoints;
    std::vector<eng::Ref<eng::SpriteRenderer>> symbols;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    eng::Ref<AudioManager> audioManager;
    std::function<void()> onAnthenReturned;
    eng::Ref<eng::AudioSource> signalSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the antenna with the finger at the world point `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Moves the antenna with the finger and sets the symbols and the signal by its distance to each point.
    void DragTo(eng::Vec3 world);
    /// Lets go: the signal falls silent and the antenna glides back while the room is locked.
    void EndDrag();
    /// The antenna is back in its place: the room takes taps again.
    void OnAnthenReturned();

    bool IsDragging() const { return _dragging; }
    bool IsReturning() const { return _returning; }

private:
    /// Sets each symbol's alpha by the antenna's distance to its point; the volume of the nearest-in-order
    /// point in range (the later one wins), 0 when none is.
    float UpdateSymbols();
    void SetSignalVolume(float volume);

    bool _dragging = false;
    bool _returning = false;
};

} // namespace vr
