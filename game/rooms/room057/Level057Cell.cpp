/*
 * Holds one mark of the board and passes the player's click on to the controller. ChangeType sets
 * the mark, fades in its picture and, with check set, calls CheckCombination; after a cross that
 * call may also place the mage's answer, through ChangeType of another cell, before it returns.
 */
#include "game/rooms/room057/Level057Cell.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level057Cell::Register(eng::Registry& r) {
    r.Add<Level057Cell>("Level057Cell")
        .Enum("cellType", &Level057Cell::type,
              {{"NONE", CellType::NONE}, {"X", CellType::X}, {"O", CellType::O}})
        .Field("controller", &Level057Cell::controller)
        .Field("sound", &Level057Cell::sound);
}

void Level057Cell::Awake() {
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

void Level057Cell::OnPointerClick(eng::PointerEventData&) {
    // Between games (also while a finished board shrinks away) the cells take no marks.
    if (type != CellType::NONE || !controller || !controller->IsInGame()) return;
    ChangeType(CellType::X, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void Level057Cell::ChangeType(CellType targetType, bool check) {
    type = targetType;
    if (spriteRenderer) {
        std::shared_ptr<eng::Picture> picture;
        if (controller && targetType == CellType::X) picture = controller->typeXSprite;
        if (controller && targetType == CellType::O) picture = controller->typeOSprite;
        spriteRenderer->SetPicture(std::move(picture));
        // A fade left from an earlier mark would otherwise go on changing the alpha that is set to
        // 0 here.
        eng::tw::Kill(spriteRenderer);
        spriteRenderer->SetColor(eng::Color{1, 1, 1, 0});
        eng::tw::Fade(*spriteRenderer, 1, 0.4f);
    }
    // type is already set by now; the controller counts the new mark by reading it from the cell.
    if (check && controller) controller->CheckCombination(this);
}

} // namespace vr
