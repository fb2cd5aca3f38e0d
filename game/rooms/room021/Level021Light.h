#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 21's sunny spot where the fuse ends: the magnifying glass held over it focuses the sunbeam, and once
/// the bright point sits on the fuse's tip the fuse burns down and the TNT blows the planks off the exit.
class Level021Light : public eng::Component,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IDragHandler {
public:
    /// How near the loupe must come to the fuse's tip for the beam to show, and how bright it must be to
    /// light the fuse.
    static constexpr float FOCUS_RADIUS = 0.3f;
    static constexpr float IGNITE_ALPHA = 0.7f;
    /// How long the fuse burns.
    static constexpr float FIRE_SECONDS = 3;
    /// The blast: its full scale, how long it swells, when and how fast it shrinks and fades.
    static constexpr float BLAST_SCALE = 3;
    static constexpr float BLAST_GROW_SECONDS = 0.2f;
    static constexpr float BLAST_SHRINK_DELAY = 0.2f;
    static constexpr float BLAST_SHRINK_SECONDS = 0.1f;
    static constexpr float BLAST_FADE_DELAY = 0.3f;
    static constexpr float BLAST_FADE_SECONDS = 0.2f;
    /// Where the blast throws the house (local) and how long it takes to settle.
    static constexpr float JOLT_X = 0.2f;
    static constexpr float JOLT_Z = -0.05f;
    static constexpr float JOLT_SECONDS = 1;

    eng::Ref<LevelController> controller;
    eng::Ref<eng::GameObject> loupeView;
    eng::Ref<eng::GameObject> tntViewFire;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::GameObject> tntView;
    eng::Ref<eng::GameObject> planks01;
    eng::Ref<eng::GameObject> planks02;
    eng::Ref<eng::GameObject> brokenPlanks01;
    eng::Ref<eng::GameObject> brokenPlanks02;
    eng::Ref<eng::GameObject> house;
    /// A glint over the spot while the magnifying glass is selected in the bar.
    eng::Ref<eng::GameObject> readyGlint;
    eng::Ref<eng::SpriteRenderer> focusedLight;
    eng::Ref<eng::GameObject> requiredPoint;
    eng::Ref<Entity> targetEntity;
    eng::Ref<GameManager> gameManager;
    eng::Vec3 initialPosition;
    eng::Vec3 targetPosition;
    eng::Ref<AudioManager> audioManager;
    bool loupeSelected = false;
    std::function<void()> onFireComplete;
    std::function<void()> onExploded;
    std::shared_ptr<eng::AudioClip> explodeSound;
    std::shared_ptr<eng::AudioClip> fireSound;

    static void Register(eng::Registry& r);

    void Start() override;
    /// Keeps the glint over the spot showing while the magnifying glass is the selected item.
    void Update() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    /// The finger goes down on the spot at a world point.
    void PressAt(eng::Vec3 world);
    /// The finger, holding the loupe, moves to a world point.
    void DragTo(eng::Vec3 world);
    /// The finger lets go.
    void Release();
    /// The fuse has burnt down: the TNT blows up.
    void OnFireComplete();
    /// The blast is at its fullest: the planks are broken and the exit opens.
    void OnExploded();
    bool IsLit() const { return _lit; }

private:
    void SetFocus(float alpha);
    void ShowGlint(bool on);

    bool _lit = false;
    bool _exploded = false;
};

} // namespace vr
