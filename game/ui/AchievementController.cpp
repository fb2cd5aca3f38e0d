/*
 * Fills one artefact entry from saved progress. Sync reads the count of collected parts from the
 * store, picks a material for each icon and builds a translated description around the same count.
 * The key builders are static, so other code can use the same store keys without an instance.
 */
#include "game/ui/AchievementController.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Store.h"
#include "engine/ui/Text.h"
#include "game/shell/TextKey.h"

#include <fmt/format.h>

namespace vr {

void AchievementController::Register(eng::Registry& r) {
    // Both material fields share this table, which ties the names used in data to the enum values.
    const std::vector<std::pair<std::string, eng::Image::Material>> materials = {
        {"None", eng::Image::Material::None}, {"Silhouette", eng::Image::Material::Silhouette}};
    r.Add<AchievementController>("AchievementController")
        .Field("achievementName", &AchievementController::achievementName)
        .Field("achIcon00", &AchievementController::achIcon00)
        .Field("achIcon01", &AchievementController::achIcon01)
        .Field("achIcon02", &AchievementController::achIcon02)
        .Field("achIcon03", &AchievementController::achIcon03)
        .Field("achDescription", &AchievementController::achDescription)
        .Enum("maskMaterial", &AchievementController::maskMaterial, materials)
        .Enum("defaultMaterial", &AchievementController::defaultMaterial, materials)
        .Method("Sync", &AchievementController::Sync);
}

std::string AchievementController::PartsCollectedKey(const std::string& name) {
    return "Achievements." + name + ".PartsCollected";
}

std::string AchievementController::PartPickedKey(const std::string& name, int part) {
    // The part number is padded to two digits: part 2 of an artefact named "Crown" gives
    // "Achievements.Crown.02.Picked". Changing the format would cut the entry off from progress
    // already saved.
    return fmt::format("Achievements.{}.{:02}.Picked", name, part);
}

// Gives null for a number outside 0 to 3 and for an icon that isn't set, so callers test the
// result.
eng::Image* AchievementController::Icon(int part) const {
    switch (part) {
    case 0:
        return achIcon00.Get();
    case 1:
        return achIcon01.Get();
    case 2:
        return achIcon02.Get();
    case 3:
        return achIcon03.Get();
    default:
        return nullptr;
    }
}

void AchievementController::Sync() {
    eng::Engine& engine = eng::Engine::Get();
    const eng::Store& store = engine.GetStore();
    const eng::Localization& text = engine.GetLocalization();
    // An artefact with nothing saved yet counts as 0 parts.
    const int collected = store.GetInt(PartsCollectedKey(achievementName), 0);

    // The name and place keys are put together from achievementName, so they bypass TextKey, which
    // wraps the fixed keys.
    std::string description = text.Get(TextKey("Artefact")) + ": " +
                              text.Get("Achievements." + achievementName + ".Name") + "\n" +
                              text.Get(TextKey("Location")) + ": " +
                              text.Get("Achievements." + achievementName + ".Location") + "\n";
    // True from 4 parts on. The count alone decides here, so all icons are drawn normally without
    // reading the picked flags.
    if (collected > PARTS_COUNT - 1) {
        for (int part = 0; part < PARTS_COUNT; ++part)
            if (eng::Image* icon = Icon(part)) icon->SetMaterial(defaultMaterial);
        description += text.Get(TextKey("Achievement.Collected"));
    } else {
        // Below 4 parts each icon follows its own flag, while the text shows the stored count.
        // Code that saves a picked part has to keep the two in step.
        for (int part = 0; part < PARTS_COUNT; ++part)
            if (eng::Image* icon = Icon(part))
                icon->SetMaterial(store.GetInt(PartPickedKey(achievementName, part), 0) > 0 ? defaultMaterial
                                                                                            : maskMaterial);
        // With 2 parts collected the line ends in the pattern "part: 2 of 4", in the current
        // language's words.
        description += text.Get(TextKey("Notification.Part")) + ": " + std::to_string(collected) + " " +
                       text.Get(TextKey("Notification.Of")) + " " + std::to_string(PARTS_COUNT);
    }
    if (auto* label = achDescription.Get()) label->SetText(description);
}

} // namespace vr
