/*
 * Connects a room's help animator with the guide hand. On Awake the room binds its states through
 * Init, and the state machine then enters the state the animator is in. After that, animation
 * events call the Show and Hide methods with positions written as text in this object's local
 * space. Those positions pass through world space, and through screen pixels when the hand sits on
 * a canvas, before they reach Help.
 */
#include "game/help/HelpBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/help/Help.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

#include <fmt/format.h>
#include <sstream>

namespace vr {

namespace {
/// Reads exactly `count` numbers from `text`; false on anything else.
bool ReadNumbers(const std::string& text, float* out, int count) {
    std::istringstream in(text);
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    std::string rest;
    // Any leftover text fails the read: for a count of 2, "1 2" passes while "1 2 3" and "1" do
    // not.
    return !(in >> rest);
}
} // namespace

void HelpBehaviour::Register(eng::Registry& r) {
    r.Add<HelpBehaviour>("HelpBehaviour")
        .Field("hand", &HelpBehaviour::hand)
        .Method("ShowTap", &HelpBehaviour::ShowTap)
        .Method("ShowDrag", &HelpBehaviour::ShowDrag)
        .Method("HideHand", &HelpBehaviour::HideHand)
        .Method("HideHandFor", &HelpBehaviour::HideHandFor)
        .Method("ShowTapOnItem", &HelpBehaviour::ShowTapOnItem);
}

void HelpBehaviour::Awake() {
    // Fields are all read before the first Awake, so the animator already holds its controller and sits in
    // its entry state: the state the player sees first.
    helpController = GetComponent<eng::Animator>();
    if (!hand) hand = GetGameObject().GetComponentInChildren<Help>(true);
    // Init has to come first: it supplies the state names that UpdateSystem compares with the
    // animator's state.
    Init();
    UpdateSystem();
}

void HelpBehaviour::SetValue(const std::string& name, bool value) {
    if (auto* a = helpController.Get()) a->SetBool(name, value);
}

// False means either that the flag is off or that there is no animator.
bool HelpBehaviour::GetValue(const std::string& name) const {
    auto* a = helpController.Get();
    return a && a->GetBool(name);
}

void HelpBehaviour::UpdateSystem() {
    auto* a = helpController.Get();
    if (!a) return;
    const std::string current = a->CurrentStateName(0);
    // When no name matches, the state machine is left as it was.
    for (const std::string& name : states)
        if (name == current) ChangeStateByName(name);
}

Help* HelpBehaviour::ShownHand() {
    Help* h = hand.Get();
    // Undoes HideHand, which switches off the hand's whole object; HideHandFor instead hides the
    // pointer inside it.
    if (h && !h->GetGameObject().ActiveSelf()) h->GetGameObject().SetActive(true);
    return h;
}

// Goes from this object's space to world space, to screen pixels if the hand is on a canvas, and
// then into the space of the pointer's parent, because Help sets the pointer's local position.
eng::Vec2 HelpBehaviour::ToHand(const Help& h, eng::Vec2 local) const {
    eng::Vec2 point = GetTransform().TransformPoint(local);
    eng::GameObject* pointer = h.pointer.Get();
    eng::Transform* space = pointer ? pointer->GetTransform().Parent() : nullptr;
    // A pointer without a parent has local coordinates equal to world coordinates, so the point is
    // used unchanged.
    if (!space) return point;
    // A hand on its own canvas (drawn above the screens) lives in screen pixels.
    if (auto* canvas = space->GetGameObject().GetComponentInParent<eng::Canvas>()) {
        eng::Camera* camera = eng::Camera::Main();
        if (!camera) return point;
        // The layout runs before the parent's transform is used below to convert the point.
        canvas->Layout();
        point = camera->WorldToScreenPoint({point.x, point.y, 0});
    }
    return space->InverseTransformPoint(point);
}

void HelpBehaviour::ShowTap(const std::string& position) {
    float v[2];
    // Text that does not hold exactly two numbers leaves the hand as it is.
    if (!ReadNumbers(position, v, 2)) return;
    if (Help* h = ShownHand()) h->Tap(ToHand(*h, {v[0], v[1]}));
}

void HelpBehaviour::ShowDrag(const std::string& positions) {
    float v[4];
    if (!ReadNumbers(positions, v, 4)) return;
    if (Help* h = ShownHand()) h->Drag(ToHand(*h, {v[0], v[1]}), ToHand(*h, {v[2], v[3]}));
}

void HelpBehaviour::HideHand() {
    if (Help* h = hand.Get()) h->GetGameObject().SetActive(false);
}

void HelpBehaviour::HideHandFor(float seconds) {
    if (Help* h = hand.Get()) h->Hide(seconds);
}

// The first cell holding an item of that name wins. With no game manager, no inventory or no
// match, the hand is hidden.
void HelpBehaviour::ShowTapOnItem(const std::string& itemName) {
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    if (inventory)
        for (const eng::Ref<Cell>& cell : inventory->cells)
            if (Entity* item = cell ? cell->GetEntity() : nullptr;
                item && item->GetGameObject().Name() == itemName)
                return ShowTapOnCellOf(item);
    HideHand();
}

void HelpBehaviour::ShowTapOnCellOf(const Entity* item) {
    const Cell* cell = item ? item->freeCell.Get() : nullptr;
    const eng::Camera* camera = eng::Camera::Main();
    // Item and cell must point at each other; a cell that has since been given to another item
    // hides the hand.
    if (!cell || !camera || cell->GetEntity() != item) return HideHand();
    // The bar is a screen canvas: its cells are placed in screen pixels.
    eng::Vec3 world = camera->ScreenToWorldPoint(cell->GetTransform().Position().XY());
    // Converted to local space because ShowTap expects it and ToHand turns it back into world
    // space. The numbers travel as text, so this path and the animation events share one entry
    // point.
    eng::Vec2 local = GetTransform().InverseTransformPoint(world.XY());
    ShowTap(fmt::format("{} {}", local.x, local.y));
}

} // namespace vr
