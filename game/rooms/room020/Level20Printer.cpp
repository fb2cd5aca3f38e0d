/*
 * Runs a two-step exchange on taps. Use first tries TakePaper, which trades the selected item for
 * a visible sheet; a tap that feeds no paper goes on to ReadyToPrint and then Print, so loading
 * and printing take separate taps. No flag records loaded paper, as the sheet's active state
 * stands for it. Print disables the component, and Use reads that as finished.
 */
#include "game/rooms/room020/Level20Printer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level20Printer::Register(eng::Registry& r) {
    r.Add<Level20Printer>("Level20Printer")
        .Field("requiredEntity", &Level20Printer::requiredEntity)
        .Field("paperWithNumber", &Level20Printer::paperWithNumber)
        .Field("screenPassword", &Level20Printer::screenPassword)
        .Field("light", &Level20Printer::light)
        .Field("gameManager", &Level20Printer::gameManager)
        .Field("windSound", &Level20Printer::windSound)
        .Field("printSound", &Level20Printer::printSound)
        .Field("audioManager", &Level20Printer::audioManager)
        .Method("Use", &Level20Printer::Use);
}

void Level20Printer::Start() {
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level20Printer::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void Level20Printer::Use() {
    // Once printed, the printer has nothing more to do.
    if (!Enabled()) return;
    if (TakePaper()) return;
    if (ReadyToPrint()) Print();
}

bool Level20Printer::ReadyToPrint() const {
    const eng::SpriteRenderer* sheet = paperWithNumber.Get();
    const eng::SpriteRenderer* screen = screenPassword.Get();
    // Being active is not enough for the screen, because the computer activates it at alpha 0 as
    // soon as the disk goes in. The alpha test holds printing back until the screen's fade has
    // reached 0.5, which is more than a second after the insertion.
    return sheet && sheet->GetGameObject().ActiveInHierarchy() && screen &&
           screen->GetGameObject().ActiveInHierarchy() && screen->GetColor().a >= MIN_SCREEN_ALPHA;
}

bool Level20Printer::TakePaper() {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // False means that nothing was taken from the inventory, so Use may go on to try printing.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return false;
    if (eng::SpriteRenderer* sheet = paperWithNumber.Get()) {
        eng::Color c = sheet->GetColor();
        c.a = 0;
        sheet->SetColor(c);
        // Activating the sheet is what ReadyToPrint later takes as paper in the tray, even while
        // the sheet is still fading in.
        sheet->GetGameObject().SetActive(true);
        eng::tw::Fade(*sheet, 1, PAPER_FADE_SECONDS);
    }
    cell->Clean();
    if (audioManager) audioManager->PlaySound(windSound);
    return true;
}

void Level20Printer::Print() {
    if (eng::SpriteRenderer* lamp = light.Get()) {
        eng::tw::Fade(*lamp, 1, LIGHT_FADE_SECONDS);
        // The lamp is fully lit at 0.3 s, starts to dim at 1.1 s and is dark at 1.4 s. The delay
        // is longer than the first fade, so the two never drive the alpha at the same time.
        eng::tw::Fade(*lamp, 0, LIGHT_FADE_SECONDS).SetDelay(LIGHT_OFF_DELAY);
    }
    if (eng::SpriteRenderer* sheet = paperWithNumber.Get())
        eng::tw::LocalMoveY(sheet->GetTransform(), PRINTED_Y, PRINT_SECONDS).SetEase(eng::Ease::InExpo);
    if (audioManager) audioManager->PlaySound(printSound);
    SetEnabled(false);
}

} // namespace vr
