#include "game/interaction/Entity.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

#include <cmath>

namespace vr {

namespace {

const char* const PICK_SOUND = "sounds/pick_item.wav";
const char* const PUSH_EFFECT = "templates/push_effect.json";

/// Where the main camera shows a point of the screen-space canvas (canvas positions are screen pixels).
eng::Vec2 WorldPointOfCanvas(const eng::Transform& t) {
    eng::Vec3 p = t.Position();
    eng::Camera* cam = eng::Camera::Main();
    return cam ? cam->ScreenToWorldPoint(p.XY()).XY() : p.XY();
}

} // namespace

void Entity::Register(eng::Registry& r) {
    r.Add<Entity>("Entity")
        .Base<InputHandler>()
        .Field("flyingSpeed", &Entity::flyingSpeed)
        .Field("drawableOnPickup", &Entity::drawableOnPickup)
        .Field("combineWith", &Entity::combineWith)
        .Field("combineResult", &Entity::combineResult)
        .Field("inventoryPosition", &Entity::inventoryPosition)
        .Field("awayPosition", &Entity::awayPosition)
        .Field("_onEntityPicked", &Entity::_onEntityPicked)
        .Method("Push", static_cast<void (Entity::*)()>(&Entity::Push))
        .Method("PushAnimationEvent", &Entity::PushAnimationEvent)
        .Method("Use", &Entity::Use)
        .Method("OnSelect", &Entity::OnSelect)
        .Method("OnDeselect", &Entity::OnDeselect);
}

float Entity::ShrinkFactor(float width, float height) {
    float w = width * 100, h = height * 100;
    if (w > 100 || h > 109) return w > h ? 100 / w : 109 / h;
    return 1;
}

void Entity::Start() {
    SetStartValues();
}

void Entity::SetStartValues() {
    if (_startValuesSet) return;
    _startValuesSet = true;
    flyingSpeed = 10;
    if (eng::Engine::Exists())
        onPickSound = eng::Engine::Get().GetResources().Load<eng::AudioClip>(PICK_SOUND);
    inventoryPosition = {0, 0, -16};
    awayPosition = {0, 0, -100};
    eng::Ref<Entity> self(this);
    onPushCompleteAction = [self] {
        if (Entity* e = self.Get()) e->OnPushComplete();
    };
}

void Entity::Push(float duration) {
    // An item that has left the room is in a cell already (or on its way there): it never goes into two.
    if (_picked) return;
    // A combination's or a use's result may lie inactive in the room and never have started.
    SetStartValues();

    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(onPickSound);

    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->GetFreeCell() : nullptr;
    freeCell = cell;
    if (!cell) return;
    _picked = true;

    eng::GameObject& go = GetGameObject();
    if (auto* animator = go.GetComponent<eng::Animator>()) animator->SetEnabled(false);

    auto* sprite = go.GetComponent<eng::SpriteRenderer>();
    if (sprite) {
        sprite->SetSortingLayer(eng::SortingLayers::UI);
        if (drawableOnPickup) sprite->SetPicture(drawableOnPickup);
    }

    cell->SetEntity(this);

    eng::Vec3 from = GetTransform().Position();
    pushEffect = nullptr;
    if (eng::Engine::Exists()) {
        eng::LoadErrors errors;
        if (eng::GameObject* fx = eng::Engine::Get().Templates().Instantiate(PUSH_EFFECT, nullptr, errors)) {
            fx->GetTransform().SetPosition(from);
            pushEffect = fx;
        }
    }

    float factor = 1;
    if (sprite) {
        eng::Rect b = sprite->Bounds();
        factor = ShrinkFactor(b.w, b.h);
    }

    // The factor is the item's scale in its cell, whatever scale the bar is drawn at: keeping the world
    // placement under the cell would otherwise undo it.
    go.SetActive(false);
    GetTransform().SetParent(&cell->GetTransform(), true);
    GetTransform().SetSiblingIndex(0); // under the cell's selection frame
    GetTransform().SetLocalScale({factor, factor, 1});
    GetTransform().SetLocalPosition(awayPosition);

    if (auto* box = go.GetComponent<eng::BoxCollider2D>()) box->size = {0, 0};
    if (auto* circle = go.GetComponent<eng::CircleCollider2D>()) circle->radius = 0;
    if (auto* collider = go.GetComponent<eng::Collider2D>()) collider->SetEnabled(false);

    if (sprite) {
        sprite->SetSortingOrder(1);
        sprite->SetEnabled(false);
    }

    eng::GameObject* fx = pushEffect.Get();
    bool instant = true;
    if (fx) {
        eng::Vec2 to = WorldPointOfCanvas(cell->GetTransform());
        eng::Vec2 start = fx->GetTransform().Position().XY();
        float seconds = FlightTime(std::hypot(to.x - start.x, to.y - start.y), flyingSpeed, duration);
        if (seconds > 0) {
            instant = false;
            // An item cleaned away during its flight never arrives, but its sparkle still dies out.
            eng::Ref<Entity> self(this);
            eng::Ref<eng::GameObject> effect(fx);
            eng::tw::Move(fx->GetTransform(), to, seconds).OnComplete([self, effect] {
                if (Entity* e = self.Get())
                    e->onPushCompleteAction();
                else
                    EndEffect(effect.Get());
            });
        } else {
            fx->GetTransform().SetPosition({to.x, to.y, fx->GetTransform().Position().z});
        }
    }

    _onEntityPicked.Invoke();
    if (onPushAction) onPushAction();

    // Without a flight (or without its effect, a broken asset) the item is in its cell at once.
    if (instant) {
        if (pushEffect)
            OnPushComplete();
        else if (Cell* c = freeCell.Get(); c && c->GetEntity() == this)
            Arrive();
    }
}

float Entity::FlightTime(float distance, float speed, float duration) {
    if (speed <= 0) return 0;
    return distance / speed * duration;
}

void Entity::OnPushComplete() {
    eng::GameObject* fx = pushEffect.Get();
    if (!fx) return;
    Arrive();
    EndEffect(fx);
}

void Entity::EndEffect(eng::GameObject* effect) {
    if (!effect) return;
    // The effect ends after its current cycle, and then removes itself.
    std::vector<eng::ParticleSystem*> particles;
    effect->GetComponentsInChildren(particles, true);
    for (eng::ParticleSystem* p : particles)
        p->looping = false;
}

void Entity::Arrive() {
    GetGameObject().SetActive(true);
    GetTransform().SetLocalPosition(inventoryPosition);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
}

void Entity::OnSelect() {
    if (onSelect) onSelect();
}

void Entity::OnDeselect() {
    if (onDeselect) onDeselect();
}

void Entity::Use() {}

Entity* Entity::GetCombineWith() const {
    return combineWith.Get();
}

bool Entity::EqualsCombineWith(const Entity* e) const {
    const Entity* partner = GetCombineWith();
    return partner && partner == e;
}

void Entity::OnTouchDown(eng::Vec3) {
    Push(1);
}

void Entity::OnPointerDown(eng::PointerEventData&) {
    // Under the engine's route the tap below picks the item up; the press alone does nothing.
}

void Entity::OnPointerClick(eng::PointerEventData&) {
    Push(1);
}

} // namespace vr
