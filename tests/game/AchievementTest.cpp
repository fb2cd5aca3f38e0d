/*
 * Checks how the achievements dialog turns stored progress into the look of one medallion: four
 * part icons and a text whose last line counts or completes. Each test goes through the real menu
 * by taps, so the store is written first and the dialog opened after it.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AchievementController.h"
#include "tests/game/GameFixture.h"

#include <array>

namespace vr {
namespace {

// Root of the paths that Icon and Description build.
const std::string kEntry = "/Main/Canvas/MenuScreen/AchievementsDialog/List/Medallion";

/// The achievements dialog of the real menu, opened by its button, over a store seeded per case.
struct AchievementTest : GameFixture {
    using Material = eng::Image::Material;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f); // the loading screen's opening fade takes taps
    }

    void Open() {
        VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/MainDialog/Achievements"));
        RunSeconds(0.6f);
    }
    // Slots count from 0, so Icon(2) reads "Slot2/Icon". The path must exist in the scene, because
    // the result is used unchecked.
    Material Icon(int part) {
        return Find(kEntry + "/Slot" + std::to_string(part) + "/Icon")
            ->GetComponent<eng::Image>()
            ->GetMaterial();
    }
    std::string Description() { return Find(kEntry + "/Description")->GetComponent<eng::Text>()->GetText(); }
};

// Icons and last line come from separate keys. With 3 collected and picks 1, 0, 2, absent, the
// line says 3 although two icons are revealed: a pick above 0 reveals its part, while 0 and absent
// both leave a silhouette. From 4 collected on, 7 included, the picks no longer matter and the
// entry is complete.
TEST_F(AchievementTest, MissingPartsAreSilhouettesAndTheLastLineCountsOrCompletes) {
    const Material S = Material::Silhouette, N = Material::None;
    struct Case {
        int collected;             // -1: absent
        std::array<int, 4> picked; // -1: absent
        std::array<Material, 4> icons;
        const char* lastLine;
    };
    const Case cases[] = {
        {-1, {-1, -1, -1, -1}, {S, S, S, S}, "Parts: 0 of 4"},
        {3, {1, 0, 2, -1}, {N, S, N, S}, "Parts: 3 of 4"},
        {4, {-1, -1, -1, -1}, {N, N, N, N}, "All parts found!"},
        {7, {0, 0, 0, 0}, {N, N, N, N}, "All parts found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collected);
        eng::Store& store = engine->GetStore();
        const std::string name = "Medallion";
        // The store lives through all the cases, so old keys go first; otherwise the picks of the
        // second row would still be there in the third, which needs them absent.
        store.Delete(AchievementController::PartsCollectedKey(name));
        if (c.collected >= 0) store.SetInt(AchievementController::PartsCollectedKey(name), c.collected);
        for (int part = 0; part < 4; ++part) {
            store.Delete(AchievementController::PartPickedKey(name, part));
            if (c.picked[size_t(part)] >= 0)
                store.SetInt(AchievementController::PartPickedKey(name, part), c.picked[size_t(part)]);
        }
        Open();
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(Icon(part), c.icons[size_t(part)]) << "part " << part;
        EXPECT_EQ(Description(),
                  std::string("Artefact: Sun medallion\nFound in: the first vaults\n") + c.lastLine);
        // Leaving the dialog puts the menu button back in reach, so the next case opens it anew
        // over its own values.
        VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/Back"));
        RunSeconds(0.3f);
    }
}

TEST_F(AchievementTest, TheEntryIsWrittenInTheCurrentLanguage) {
    // Pins the stored key: the part number is written with two digits, and another format would no
    // longer find progress already saved.
    EXPECT_EQ(AchievementController::PartPickedKey("Map", 2), "Achievements.Map.02.Picked");
    // One tap takes the menu from English to Russian. Nothing is seeded here, so the count reads 0
    // of 4.
    VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/MainDialog/Language"));
    Open();
    EXPECT_EQ(Description(), "Артефакт: Солнечный медальон\nГде искать: первые хранилища\nЧасти: 0 из 4");
}

} // namespace
} // namespace vr
