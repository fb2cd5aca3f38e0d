#pragma once
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 48's long plank on its sloping rack: slid far enough to the left, its end can be sawn off.
class Level048LongPlank : public eng::Component,
                          public eng::IBeginDragHandler,
                          public eng::IDragHandler,
                          public eng::IPointerClickHandler {
public:
    /// World x limits of the plank's centre, both excluded.
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    std::shared_ptr<eng::AudioClip> onDragSound;
    eng::Ref<AudioManager> audioManager;
    /// Slid close enough to the left limit: the plank stays put and takes the saw.
    bool readyToDestroy = false;
    /// The saw.
    eng::Ref<Entity> sawEntity;
    eng::Ref<eng::Animator> sawViewAnimator;
    /// Run once, when the plank has been slid far enough to be sawn.
    eng::CallbackList onReady;

    static void Register(eng::Registry& r);

    /// The height of the slope under a plank centred at world x.
    static float SlopeY(float x) { return (5.5f - x) * 0.1f + 0.55f; }

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Takes hold of the plank with the finger at `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Slides the plank along the slope after the finger at `world`, inside the limits.
    void DragTo(eng::Vec3 world);
    /// The tap: with the saw selected and the plank in place, sets the saw to work.
    void Saw();

    bool IsSawn() const { return _sawn; }

private:
    bool _sawn = false;
};

} // namespace vr
