/*
 * Runs the linter over a small tree of test assets and compares its findings with a fixed list.
 * Problems and warnings are kept apart: a room file that does not exist yet may appear only among
 * the warnings.
 */
#include "app/Linter.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

using namespace vr;

TEST(Linter, ReportsRoomsWithoutControllerOrExitMissingTemplatesAndTextsAndWarnsOfMissingRooms) {
    eng::EngineOptions o;
    o.assetRoots = {VR_TESTS_DIR "/data/lint"};
    eng::Engine engine(o);
    // Types and loaders are registered before the run, since the linter checks component types by
    // name; 'Lamp' is the one the list expects to be unknown.
    RegisterGameTypes(eng::Registry::Instance());
    RegisterGameLoaders(engine.GetResources());
    Linter linter(engine);
    std::vector<std::string> problems = linter.Run();
    std::string all;
    for (auto& p : problems)
        all += p + "\n";
    const char* expected[] = {
        "rooms/bare/bare.json: object '/Bare/Lamp': unknown component type 'Lamp'",
        "rooms/bare/bare.json: the room has no LevelController",
        "rooms/bare/bare.json: the room has no exit",
        "rooms/good/good.json: MultilangLabel._translationKey: translation key 'Room.OnlyEnglish' has no ru "
        "text",
        "i18n: 'Room.OnlyEnglish' has a en-US text but no ru text",
        // A scene that includes itself twice is walked once (the walk used to double at every level).
        "scenes/twice_itself.json: object '/Twice/A': template 'scenes/twice_itself.json' includes itself",
        "scenes/twice_itself.json: object '/Twice/B': template 'scenes/twice_itself.json' includes itself",
    };
    // The search looks for each text anywhere in the joined output, so order does not matter. The
    // count check further down catches findings beyond the seven listed here.
    for (const char* e : expected)
        EXPECT_NE(all.find(e), std::string::npos) << "missing: " << e << "\n" << all;
    // The good room does have a translation problem in the list, so only the controller and exit
    // messages are ruled out for it.
    EXPECT_EQ(all.find("good.json: the room has no"), std::string::npos) << all;
    EXPECT_EQ(all.find("none.json"), std::string::npos) << "a room not written yet is no problem";
    EXPECT_EQ(problems.size(), std::size(expected)) << all;
    // ... but a warning naming the pack, the room's place in it and the missing file.
    ASSERT_EQ(linter.Warnings().size(), 1u);
    EXPECT_EQ(linter.Warnings()[0],
              "packs/test.json: room 3 is 'rooms/none/none.json', which does not exist yet");
}
