/*
 * Judges each object that enters the chute against `items[index]` and either advances the index or
 * sends everything back. An inactive object in `items` means one that went in, and ReturnAll
 * relies on that instead of keeping a separate list. Launch puts both returned objects and the key
 * at the outlet with an impulse. ThrowNext serves hints: it only gives the next object a velocity,
 * and the throw is counted through CheckItem like any other.
 */
#include "game/rooms/room068/Level068Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Entity.h"
#include "game/rooms/room068/Level068Draggable.h"

#include <algorithm>
#include <fmt/format.h>

namespace vr {

void Level068Controller::Register(eng::Registry& r) {
    r.Add<Level068Controller>("Level068Controller")
        .Field("items", &Level068Controller::items)
        .Field("key", &Level068Controller::key)
        .Field("index", &Level068Controller::index)
        .Field("okSound", &Level068Controller::okSound)
        .Field("errorSound", &Level068Controller::errorSound)
        .Field("returnPosition", &Level068Controller::returnPosition)
        .Field("returnImpulse", &Level068Controller::returnImpulse)
        .Field("hintTarget", &Level068Controller::hintTarget)
        .Field("hintFlightTime", &Level068Controller::hintFlightTime)
        .Method("ReturnAll", &Level068Controller::ReturnAll)
        .Method("ThrowNext", &Level068Controller::ThrowNext)
        .Check(&Level068Controller::CheckItems);
}

// Only appends messages and changes nothing. Entries past the fourth must be throwable too, since
// CheckItem accepts them as wrong throws and ReturnAll launches them again.
void Level068Controller::CheckItems(std::vector<std::string>& problems) const {
    if (items.size() < ORDER_LENGTH)
        problems.push_back(fmt::format("items: {} objects, the order needs {}", items.size(), ORDER_LENGTH));
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i] || !items[i]->GetComponent<eng::Rigidbody2D>() ||
            !items[i]->GetComponent<Level068Draggable>())
            problems.push_back(
                fmt::format("items[{}]: not a throwable object (a Rigidbody2D and a Level068Draggable)", i));
    }
    if (!key || !key->GetComponent<Entity>() || !key->GetComponent<eng::Rigidbody2D>())
        problems.push_back("key: not an item with a Rigidbody2D");
}

void Level068Controller::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    // `index` is a registered field, so a value loaded into it is discarded here and the order
    // starts from the first object.
    index = 0;
    if (!key) return;
    if (Entity* entity = key->GetComponent<Entity>()) {
        // The action captures its own reference to the key instead of `this`, and tests it again
        // when it runs, as the key may be gone by then.
        eng::Ref<eng::GameObject> keyObject = key;
        // Picked up, the key flies to the bar: physics must leave it alone on the way.
        entity->SetOnPushAction([keyObject] {
            if (!keyObject) return;
            if (auto* body = keyObject->GetComponent<eng::Rigidbody2D>()) {
                body->SetKinematic();
                body->Stop();
            }
        });
    }
}

bool Level068Controller::IsItem(const eng::GameObject* object) const {
    return std::any_of(items.begin(), items.end(),
                       [object](const eng::Ref<eng::GameObject>& item) { return item.Get() == object; });
}

void Level068Controller::CheckItem(eng::GameObject* item) {
    // Once the key is out the chute takes nothing more; the key itself or a stray body is no throw.
    if (!item || IsSolved() || !IsItem(item)) return;
    // The finger's hold must end before the object is switched off, or it would come back out
    // still marked as held and tied to its joint.
    if (auto* draggable = item->GetComponent<Level068Draggable>()) draggable->Drop();
    item->SetActive(false);
    if (items[index].Get() == item) {
        if (audioManager) audioManager->PlaySound(okSound);
        // The fourth right object moves the index from 3 to 4, which makes IsSolved true within
        // this same call and releases the key.
        ++index;
        if (IsSolved() && key) {
            key->SetActive(true);
            if (auto* body = key->GetComponent<eng::Rigidbody2D>()) body->SetDynamic();
            Launch(*key);
        }
        return;
    }
    if (audioManager) audioManager->PlaySound(errorSound);
    // The wrong object was deactivated above, so it returns with the others. After two right
    // throws and a wrong one, three objects come out, offset by 0, 0.7 and 1.4 along x.
    ReturnAll();
    index = 0;
}

void Level068Controller::Launch(eng::GameObject& object, float queue) {
    object.GetTransform().SetLocalPosition(returnPosition + eng::Vec3{queue, 0, 0});
    if (auto* body = object.GetComponent<eng::Rigidbody2D>()) {
        // Speed left over from the fall into the chute is cleared first; otherwise it would add to
        // the impulse and each return would fly differently.
        body->Stop();
        body->WakeUp();
        body->AddForce(returnImpulse, eng::ForceMode::Impulse);
    }
}

void Level068Controller::ReturnAll() {
    // Objects put out at one point would jam in the pipe: each waits its turn a little further back.
    float queue = 0;
    for (const eng::Ref<eng::GameObject>& item : items) {
        if (!item || item->ActiveSelf()) continue;
        item->SetActive(true);
        Launch(*item, queue);
        queue += RETURN_SPACING;
    }
}

void Level068Controller::ThrowNext() {
    if (IsSolved() || index >= int(items.size()) || !items[index]) return;
    eng::GameObject& item = *items[index];
    auto* body = item.GetComponent<eng::Rigidbody2D>();
    if (!item.ActiveSelf() || !body || !body->IsDynamic()) return;
    // A joint still holding the object would pull against the velocity set below.
    if (auto* draggable = item.GetComponent<Level068Draggable>()) draggable->Drop();
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    eng::Vec2 gravity = world ? world->Gravity() * body->gravityScale : eng::Vec2{0, -9.81f};
    eng::Vec3 at = item.GetTransform().Position();
    // The floor of 0.2 keeps a zero or negative flight time out of the divisions below. For t =
    // 0.7, gravity (0, -9.81) and a target 1.4 to the right at the same height, the velocity is
    // (2, 3.43).
    float t = std::max(0.2f, hintFlightTime);
    // The throw that lands on the target after `t`: (target - start) / t - g t / 2.
    eng::Vec2 velocity{(hintTarget.x - at.x) / t - gravity.x * t * 0.5f,
                       (hintTarget.y - at.y) / t - gravity.y * t * 0.5f};
    body->WakeUp();
    body->SetVelocity(velocity);
}

} // namespace vr
