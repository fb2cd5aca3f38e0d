#pragma once
#include "engine/data/CallbackList.h"
#include "game/interaction/InputHandler.h"

#include <functional>
#include <memory>

namespace eng {
class AudioClip;
class Picture;
} // namespace eng

namespace vr {

class Cell;

/// An item lying in a room: a tap picks it up and sends it flying into the first free inventory cell.
class Entity : public InputHandler, public eng::IPointerClickHandler {
public:
    float flyingSpeed = 10;
    std::shared_ptr<eng::Picture> drawableOnPickup;
    eng::Ref<Entity> combineWith;
    eng::Ref<Entity> combineResult;
    eng::Ref<Cell> freeCell;
    eng::Ref<eng::GameObject> pushEffect;
    eng::Vec3 inventoryPosition{0, 0, -16};
    eng::Vec3 awayPosition{0, 0, -100};
    std::function<void()> onPushCompleteAction;
    std::function<void()> onPushAction;
    std::function<void()> onSelect;
    std::function<void()> onDeselect;
    std::shared_ptr<eng::AudioClip> onPickSound;
    eng::CallbackList _onEntityPicked;

    static void Register(eng::Registry& r);

    void Start() override;

    /// Picks the item up; `duration` scales the flight (1 normal, 0 instant).
    void Push(float duration);
    /// Picks the item up with a normal flight (for data-bound callbacks).
    void Push() { Push(1); }
    /// Picks the item up from an event of one of its own animations.
    void PushAnimationEvent() { Push(1); }
    /// The flight arrived: the item shows in its cell.
    void OnPushComplete();
    void SetOnPushAction(std::function<void()> callback) { onPushAction = std::move(callback); }
    Entity* GetCombineResult() const { return combineResult.Get(); }
    void OnSelect();
    void OnDeselect();

    /// The item has been used on something (an extended item leaves its use result behind).
    virtual void Use();
    /// The one partner this item combines with, or null.
    virtual Entity* GetCombineWith() const;
    /// Whether `e` is a partner of this item.
    virtual bool EqualsCombineWith(const Entity* e) const;

    /// Whether the item has left the room (flying or in a cell).
    bool IsPicked() const { return _picked; }

    /// The scale an item gets in its cell from its rendered size in world units: the larger raw size is
    /// brought down to 1.00 (width) or 1.09 (height); small items keep 1.
    static float ShrinkFactor(float width, float height);
    /// Seconds of the flight over `distance` world units at `speed` units a second, scaled by `duration`.
    static float FlightTime(float distance, float speed, float duration);

    void OnTouchDown(eng::Vec3 position) override;
    using InputHandler::OnDrag;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    void SetStartValues();
    void Arrive();
    static void EndEffect(eng::GameObject* effect);

    bool _picked = false;
    bool _startValuesSet = false;
};

} // namespace vr
