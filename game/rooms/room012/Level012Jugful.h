#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 12's jug on the high shelf: pulled far enough down and let go, it slips, falls and breaks.
class Level012Jugful : public eng::Component,
                       public eng::IBeginDragHandler,
                       public eng::IDragHandler,
                       public eng::IEndDragHandler {
public:
    /// How far from its place on the shelf the jug must be let go to fall.
    static constexpr float DROP_DISTANCE = 2.8f;
    /// Where the jug lands, in world y and z (x stays under the shelf).
    static constexpr float DROP_Y = -0.3f;
    static constexpr float DROP_Z = -2;
    /// Seconds of the fall and of the spring back.
    static constexpr float MOVE_TIME = 0.5f;
    /// How much of its size the shadow loses per unit the jug is pulled away.
    static constexpr float SHADOW_SHRINK = 0.125f;

    /// World y limits of the drag, both excluded.
    float downBounce = 0;
    float topBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    eng::Vec3 defaultPosition;
    std::function<void()> onDropComplete;
    std::shared_ptr<eng::AudioClip> breakSound;
    eng::Ref<AudioManager> audioManager;
    /// The shards shown where the jug lands.
    eng::Ref<eng::GameObject> brokenJugful;
    /// The key item that was inside, hidden until the fall.
    eng::Ref<eng::GameObject> key;
    eng::Ref<eng::Transform> shadowTransform;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the jug with the finger at `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Follows the finger at `world` up and down only, while inside the limits.
    void DragTo(eng::Vec3 world);
    /// Lets go: far enough from the shelf the jug falls, otherwise it springs back onto it.
    void EndDrag();
    /// The jug has hit the floor: the shards, the key, the crash.
    void OnDropComplete();

    /// Whether the jug has been let go to fall.
    bool IsDropped() const { return _dropped; }

private:
    bool _dropped = false;
    bool _broken = false;
    float _shadowScale = 1;
};

} // namespace vr
