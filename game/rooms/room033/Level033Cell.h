#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace eng {
class GameObject;
} // namespace eng

namespace vr {

class Level033MiniController;

/// One card of room 33's memory game: a tap turns it face up, a found pair stays face up for good.
class Level033Cell : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Each half of a turn (narrowing, then widening again) takes this long.
    static constexpr float TURN_SECONDS = 0.2f;
    /// A fixed card's picture shakes this long.
    static constexpr float FIX_SECONDS = 0.5f;
    /// The picture shrinks towards this scale at the height of its shake.
    static constexpr float FIX_SCALE = 0.5f;

    eng::Ref<eng::GameObject> icon;
    eng::Ref<Level033MiniController> controller;
    bool faceSide = false;
    bool cellFixed = false;
    std::function<void()> onMiddleState;
    std::function<void()> onFlipped;
    std::function<void()> onFixed;
    /// What the card itself shows face up and face down (the picture on `icon` lies over the face).
    std::shared_ptr<eng::Picture> facePicture;
    std::shared_ptr<eng::Picture> backPicture;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The picture `icon` shows; two cards with the same one are a pair.
    const std::shared_ptr<eng::Picture>& GetIconSprite() const;
    bool IsFixed() const { return cellFixed; }
    /// True from a flip until the card has finished turning.
    bool IsTurning() const { return _turning; }
    /// Turns the card over after `delay` seconds, with the turn sound; a fixed or turning card stays as it
    /// is.
    void Flip(float delay);
    /// Halfway through a turn: the card shows its other side and widens again.
    void OnMiddleState();
    /// The turn has ended: a card now face up goes to the panel as one of the pair being turned.
    void OnFlipped();
    /// The card belongs to a found pair: it stays face up and its picture shakes.
    void Fix();
    /// The shake of a fixed card has ended: the panel checks whether every pair is found.
    void OnFixed();

private:
    void ShowSide();
    bool _turning = false;
};

} // namespace vr
