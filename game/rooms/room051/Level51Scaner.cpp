/*
 * Turns a tap into a check of the selected inventory item, and on a match lights the lamp, opens
 * the room and empties the item's cell. Each link from the shell to the cell may be absent, and
 * the tap then has no effect.
 */
#include "game/rooms/room051/Level51Scaner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level51Scaner::Register(eng::Registry& r) {
    r.Add<Level51Scaner>("Level51Scaner")
        .Field("requiredEntity", &Level51Scaner::requiredEntity)
        .Field("levelController", &Level51Scaner::levelController)
        .Field("gameManager", &Level51Scaner::gameManager)
        .Field("sound", &Level51Scaner::sound)
        .Field("lightOn", &Level51Scaner::lightOn);
}

void Level51Scaner::Start() {
    // When the scene has such an object, its component replaces the reference set in data;
    // otherwise that reference stays.
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
}

void Level51Scaner::OnPointerClick(eng::PointerEventData&) {
    // The exit opens once: after the card, or once the room is opening by other means, the scanner is quiet.
    if (_accepted || !levelController || levelController->IsOpening() || levelController->isRoomOpened())
        return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // Entities are compared by identity, and a wrong item stays in its cell because nothing has
    // been changed yet.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _accepted = true;
    if (lightOn) lightOn->SetActive(true);
    levelController->OpenRoom();
    cell->Clean();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

} // namespace vr
