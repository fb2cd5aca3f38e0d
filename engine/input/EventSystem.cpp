/*
 * Turns one pointer's input into enter, exit, down, up, click and drag calls on game objects.
 * Process runs once a frame: it raycasts, records what is under the pointer, then handles press,
 * hover, drag and release in that order. These steps share one PointerEventData, which is also
 * what the handlers receive, so its fields must be right before each call. The press remembers its
 * targets, and the later drag and release work from those rather than from the object now under
 * the pointer.
 */
#include "engine/input/EventSystem.h"

#include "engine/data/Registry.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"

#include <algorithm>

namespace eng {

using namespace ExecuteEvents;

// Enabled systems in the order they were enabled. The front one is current, and a system that is
// disabled and enabled again goes to the back.
static std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

void EventSystem::Register(Registry& r) {
    r.Add<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::Current() {
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    auto& l = Systems();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return (pointerId == -1 || pointerId == 0) && _overUI;
}

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& out) {
    out.clear();
    // Sorting a copy leaves the shared caster list in its own order. The sort is stable, so
    // casters of equal priority keep that order.
    _casters.assign(Raycaster::All().begin(), Raycaster::All().end());
    std::stable_sort(_casters.begin(), _casters.end(),
                     [](const Raycaster* a, const Raycaster* b) { return a->Priority() > b->Priority(); });
    for (Raycaster* caster : _casters) {
        if (!caster->IsActiveAndEnabled()) continue;
        size_t start = out.size();
        caster->Raycast(e, out);
        // Results a caster left without a module get the caster itself, because Process and the
        // press read the module for the UI flag and the event camera.
        for (size_t i = start; i < out.size(); ++i)
            if (!out[i].module) out[i].module = caster;
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const RaycastResult& r) { return !r.IsValid(); }),
              out.end());
}

static bool HasAnyDragHandler(GameObject* go) {
    return CanHandle<IBeginDragHandler>(go) || CanHandle<IDragHandler>(go) || CanHandle<IEndDragHandler>(go);
}

// Handling just one of the three drag interfaces is enough to become the drag target, even if the
// begin or end call then finds no handler.
static GameObject* DragTarget(GameObject* go) {
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
        if (HasAnyDragHandler(&t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
}

void EventSystem::Process(const Input& input) {
    if (!input.HasPointer()) return;
    PointerEventData& e = _pointer;
    Vec2 pos = input.PointerPosition();
    e.pointerId = input.PointerId();
    // The first frame has no earlier position to subtract, so its delta is zero rather than a jump
    // from the origin.
    e.delta = _hasPosition ? pos - e.position : Vec2{};
    e.position = pos;
    _hasPosition = true;

    RaycastAll(e, _results);
    e.pointerCurrentRaycast = _results.empty() ? RaycastResult{} : _results.front();
    const RaycastResult& hit = e.pointerCurrentRaycast;
    _overUI = hit.IsValid() && hit.module && hit.module->IsUI();
    GameObject* current = hit.gameObject.Get();

    // Down and up are tested separately, so a tap that starts and ends within one frame still gets
    // its press, release and click. Dragging waits for a later frame because the press has just
    // zeroed the delta.
    if (input.PointerDown()) Press(current);
    EnterExit(current);
    if (input.PointerHeld() && !input.PointerDown()) Drag();
    if (input.PointerUp()) Release(current);
}

void EventSystem::Press(GameObject* current) {
    PointerEventData& e = _pointer;
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.used = false;
    e.clickCount = 1;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    e.pressEventCamera =
        e.pointerCurrentRaycast.module ? e.pointerCurrentRaycast.module->EventCamera() : nullptr;
    // Hover is updated here as well, so an object hears enter before it hears down.
    EnterExit(current);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // With no down handler up the hierarchy, the click handler stands in as the pressed object.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(current);
    e.pointerPress = pressed;
    e.rawPointerPress = current;
    // Kept apart from pointerPress, as the two can differ: a child that handles down inside a
    // parent that handles click makes the child pointerPress and the parent the click target.
    _pressClickTarget = GetEventHandler<IPointerClickHandler>(current);
    e.pointerDrag = DragTarget(current);
}

void EventSystem::Drag() {
    PointerEventData& e = _pointer;
    if (!e.pointerDrag || (e.delta.x == 0 && e.delta.y == 0)) return;
    // The distance must exceed the threshold: at 10, a move of exactly 10 pixels starts nothing.
    // Pressing at (100, 100) and jumping to (130, 100) sends begin-drag at (100, 100) with zero
    // delta, then drag at (130, 100) with delta (30, 0).
    if (!e.dragging && (e.position - e.pressPosition).Length() > float(pixelDragThreshold)) {
        // The drag begins where the pointer went down, then follows it to where it is now: a quick flick
        // that crosses the threshold in one long step loses none of that step.
        const Vec2 now = e.position;
        e.position = e.pressPosition;
        e.delta = {};
        e.used = false;
        Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.position = now;
        e.delta = now - e.pressPosition;
        e.dragging = true;
    }
    if (!e.dragging) return;
    // A drag taken over by another object ends the press: its object hears the release now, and no click.
    if (e.pointerPress.Get() != e.pointerDrag.Get()) {
        // The raw hit object is used when nothing took the press. After CancelPress both are null,
        // so later drag frames and the final release send no second up.
        GameObject* from = e.pointerPress.Get() ? e.pointerPress.Get() : e.rawPointerPress.Get();
        ExecuteHierarchy<IPointerUpHandler>(from, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        CancelPress();
    }
    e.used = false;
    Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(GameObject* current) {
    PointerEventData& e = _pointer;
    e.used = false;
    GameObject* from = e.pointerPress.Get() ? e.pointerPress.Get() : e.rawPointerPress.Get();
    ExecuteHierarchy<IPointerUpHandler>(from, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHere = GetEventHandler<IPointerClickHandler>(current);
    // Compared with the handler found at press time, so sliding between two children of one button
    // still clicks it. Up comes first, then click, then end-drag.
    if (e.eligibleForClick && clickHere && _pressClickTarget.Get() == clickHere)
        Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging && e.pointerDrag)
        Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared after the handlers have run, so end-drag still sees dragging and pointerDrag set.
    e.dragging = false;
    e.pointerDrag = nullptr;
    CancelPress();
}

// Leaves dragging and pointerDrag alone, so a drag that took over the press carries on.
void EventSystem::CancelPress() {
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.rawPointerPress = nullptr;
    _pressClickTarget = nullptr;
}

static GameObject* ParentOf(GameObject* go) {
    Transform* p = go->GetTransform().Parent();
    return p ? &p->GetGameObject() : nullptr;
}

void EventSystem::EnterExit(GameObject* current) {
    PointerEventData& e = _pointer;
    GameObject* old = e.pointerEnter.Get();
    if (old == current) return;
    // Objects both are under keep the pointer: only the branches below the shared ancestor hear exit and
    // enter.
    GameObject* common = nullptr;
    if (old && current)
        for (GameObject* g = old; g && !common; g = ParentOf(g))
            if (current->GetTransform().IsChildOf(&g->GetTransform())) common = g;
    // Moving from list/A/icon to list/B finds list as the shared ancestor: icon and then A hear
    // exit, B hears enter, and list hears nothing. With no shared ancestor both walks go up to the
    // root.
    for (GameObject* g = old; g && g != common; g = ParentOf(g))
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    // Switched between the two walks, so exit handlers still see the old object in pointerEnter
    // and enter handlers see the new one.
    e.pointerEnter = current;
    e.enterEventCamera =
        e.pointerCurrentRaycast.module ? e.pointerCurrentRaycast.module->EventCamera() : nullptr;
    for (GameObject* g = current; g && g != common; g = ParentOf(g))
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

} // namespace eng
