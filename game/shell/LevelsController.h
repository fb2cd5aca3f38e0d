#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/shell/Events.h"

#include <memory>
#include <string>
#include "game/shell/TextKey.h"

namespace eng {
class Registry;
class Transform;
class GameObject;
class TemplateLoad;
struct TemplateAsset;
} // namespace eng

namespace vr {

class LevelsPack;

/// The room loader: owns the room on screen and swaps rooms behind the loading screen.
///
/// A request that arrives while a load or unload sequence runs is ignored. A room template that is
/// missing or broken takes the game back to the menu with a translated error message.
class LevelsController : public eng::Component, public eng::RoutineUser {
public:
    static constexpr float LOAD_WAIT = 0.75f;
    static constexpr float UNLOAD_WAIT = 1.0f;
    static constexpr const char* LOAD_FAILED_KEY = TextKey("Error.LevelLoadFailed");

    /// The first loader created; null once it is destroyed.
    static LevelsController* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameEvent(const OnLevelRequestedEvent& e);
    void OnGameEvent(const OnLevelCompletedEvent& e);
    void OnGameEvent(const OnLevelLeftEvent& e);
    void OnGameEvent(const OnLevelRestartRequestedEvent& e);
    void OnGameEvent(const OnLevelSkipRequestedEvent& e);

    /// Whether a load or unload sequence is running.
    bool IsBusy() const { return _busy; }
    eng::GameObject* CurrentLevelObject() const;
    LevelsPack* CurrentLevelsPack() const { return _currentLevelsPack.get(); }
    /// Starts the load sequence for room `index` of `pack` without the play requirement (tools and the
    /// command line); false when a sequence is running or the pack has no such room.
    bool Load(LevelsPack* pack, int index);
    /// Loads the current room again from its file on disk, bypassing the template cache (the F5 key).
    void ReloadCurrentFromDisk();

    static void Register(eng::Registry& registry);

private:
    eng::Routine LoadSequence(std::shared_ptr<LevelsPack> pack, int index, std::string templatePath,
                              bool fromDisk);
    eng::Routine UnloadSequence();
    void StartLoad(LevelsPack* pack, int index, const std::string& templatePath, bool fromDisk = false);
    /// Builds the loaded (or, without a load, the re-read) room under the container; null after a failure.
    eng::GameObject* PlaceRoom(const std::string& templatePath, int index, eng::TemplateLoad* load);
    void DestroyCurrentLevel();
    eng::Transform* FindRoomsContainer() const;
    void FreeUnused();
    void FailLoad(const std::string& templatePath, const std::string& errors);

    eng::Ref<eng::Transform> _levelsContainer;
    std::shared_ptr<eng::TemplateAsset> _currentLevelTemplateAsset;
    eng::Ref<eng::GameObject> _currentLevelObject;
    std::shared_ptr<LevelsPack> _currentLevelsPack;
    bool _busy = false;
};

} // namespace vr
