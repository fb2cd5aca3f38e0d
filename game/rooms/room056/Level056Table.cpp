/*
 * Takes clicks on the table in three states, told apart by the bottles rather than by a flag. With
 * emptyBottle inactive, a click with the required item selected places the bottle; with it active,
 * a click opens the microscope; and once the microscope calls PerformChemical, the full bottle is
 * shown and the collider is off.
 */
#include "game/rooms/room056/Level056Table.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room056/Level056Microscope.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level056Table::Register(eng::Registry& r) {
    r.Add<Level056Table>("Level056Table")
        .Field("requiredEntity", &Level056Table::requiredEntity)
        .Field("emptyBottle", &Level056Table::emptyBottle)
        .Field("fullBottle", &Level056Table::fullBottle)
        .Field("microscope", &Level056Table::microscope)
        .Field("placeSound", &Level056Table::placeSound)
        .Field("chemicalSound", &Level056Table::chemicalSound)
        .Method("PerformChemical", &Level056Table::PerformChemical);
}

void Level056Table::OnPointerClick(eng::PointerEventData&) {
    // The bottle check comes first, so the microscope opens whatever item is selected.
    if (emptyBottle && emptyBottle->ActiveSelf()) {
        if (microscope) microscope->Show();
        return;
    }
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (emptyBottle) emptyBottle->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(placeSound);
    cell->Clean();
}

void Level056Table::PerformChemical() {
    if (emptyBottle) emptyBottle->SetActive(false);
    if (fullBottle) fullBottle->SetActive(true);
    // With the empty bottle inactive again, a click would otherwise fall through to the placing
    // branch in OnPointerClick.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(chemicalSound);
}

} // namespace vr
