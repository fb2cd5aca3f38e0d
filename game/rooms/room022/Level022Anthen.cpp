/*
 * Turns a drag into antenna movement, symbol brightness and signal volume. BeginDragAt stores the
 * two reference points, DragTo places the antenna from them, and UpdateSymbols derives the alphas
 * and the volume from where it now stands. EndDrag locks the room and tweens the antenna home;
 * OnAnthenReturned unlocks it, so those two calls have to stay paired.
 */
#include "game/rooms/room022/Level022Anthen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

namespace vr {

void Level022Anthen::Register(eng::Registry& r) {
    r.Add<Level022Anthen>("Level022Anthen")
        .Field("controller", &Level022Anthen::controller)
        .Field("symbolPoints", &Level022Anthen::symbolPoints)
        .Field("symbols", &Level022Anthen::symbols)
        .Field("signalSound", &Level022Anthen::signalSound)
        .Method("OnAnthenReturned", &Level022Anthen::OnAnthenReturned);
}

void Level022Anthen::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level022Anthen> self(this);
    onAnthenReturned = [self] {
        if (self) self->OnAnthenReturned();
    };
    SetSignalVolume(0);
}

void Level022Anthen::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level022Anthen::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level022Anthen::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level022Anthen::BeginDragAt(eng::Vec3 world) {
    // The room stays locked while the antenna glides home, so a new drag always starts from its place.
    if (_dragging || _returning) return;
    _dragging = true;
    touchPosition = world;
    // The current position becomes the home that EndDrag returns to, which is why a drag may not
    // start in mid-glide. The sound setting is also read here, so a change to it takes effect with
    // the next drag.
    initialPosition = GetTransform().Position();
    if (eng::AudioSource* source = signalSound.Get())
        source->SetMute(audioManager && !audioManager->GetSoundEnabled());
}

void Level022Anthen::DragTo(eng::Vec3 world) {
    if (!_dragging) return;
    SetSignalVolume(0);
    // The offset is measured from where the drag began, so the antenna does not jump to the
    // finger: touched at x 1.0 and dragged to 1.5, it stands 0.5 right of home. Its z stays
    // unchanged.
    targetPosition = {initialPosition.x + (world.x - touchPosition.x),
                      initialPosition.y + (world.y - touchPosition.y), initialPosition.z};
    GetTransform().SetPosition(targetPosition);
    SetSignalVolume(UpdateSymbols());
}

void Level022Anthen::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    _returning = true;
    SetSignalVolume(0);
    if (controller) controller->Lock();
    // The symbols fade as the antenna leaves them on its way back; the signal stays silent.
    eng::Ref<Level022Anthen> self(this);
    // The tween holds its own copy of the callback, so assigning onAnthenReturned during a glide
    // affects the next one.
    std::function<void()> returned = onAnthenReturned;
    eng::tw::Move(GetTransform(), initialPosition, RETURN_TIME)
        .OnUpdate([self] {
            if (self) self->UpdateSymbols();
        })
        .OnComplete([returned] {
            if (returned) returned();
        });
}

void Level022Anthen::OnAnthenReturned() {
    _returning = false;
    // Settles the symbols for the resting place; the returned volume is dropped, so the signal
    // stays silent.
    UpdateSymbols();
    if (controller) controller->Unlock();
}

float Level022Anthen::UpdateSymbols() {
    const eng::Vec3 antenna = GetTransform().Position();
    float volume = 0;
    for (size_t i = 0; i < symbolPoints.size(); ++i) {
        eng::Transform* point = symbolPoints[i].Get();
        eng::SpriteRenderer* symbol = i < symbols.size() ? symbols[i].Get() : nullptr;
        if (!point) continue;
        const eng::Vec3 p = point->Position();
        const float d = std::hypot(p.x - antenna.x, p.y - antenna.y);
        float alpha = 0;
        // Alpha falls in a straight line from 1 at the point to 0 at SIGNAL_DISTANCE: 0.15 away
        // gives 1 - 0.15 / 0.6 = 0.75. If a later point is also in range at 0.45, the volume
        // returned is its 0.25.
        if (d < SIGNAL_DISTANCE) {
            alpha = 1 - d / SIGNAL_DISTANCE;
            volume = alpha;
        }
        if (symbol) symbol->SetColor({1, 1, 1, alpha});
    }
    return volume;
}

void Level022Anthen::SetSignalVolume(float volume) {
    if (eng::AudioSource* source = signalSound.Get()) source->SetVolume(volume);
}

} // namespace vr
