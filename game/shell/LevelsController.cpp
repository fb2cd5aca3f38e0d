/*
 * Swaps rooms in and out of the scene as coroutine sequences behind the loading screen. Room
 * requests, restarts, skips, direct loads and disk reloads meet in StartLoad, which runs
 * LoadSequence; leaving runs UnloadSequence. The _busy flag spans a sequence and turns further
 * requests away instead of queuing them; it is cleared at the sequence's end, in FailLoad or when
 * the component is disabled. PlaceRoom builds the room or reports through FailLoad, and the
 * current pack and room are recorded only on success.
 */
#include "game/shell/LevelsController.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "game/help/Master.h"
#include "game/services/Analytics.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/TextKey.h"
#include "game/shell/room/LevelController.h"

#include <cstdio>

namespace vr {

namespace {

eng::Ref<LevelsController> gLevelsController;

/// A pack handle that keeps an asset-owned pack alive; a pack not owned by a shared pointer is borrowed.
std::shared_ptr<LevelsPack> Hold(LevelsPack* pack) {
    if (!pack) return nullptr;
    if (auto owned = pack->weak_from_this().lock()) return owned;
    // The aliasing constructor with an empty owner gives a pointer that tests true yet owns
    // nothing, so the borrowed pack must outlive it.
    return std::shared_ptr<LevelsPack>(std::shared_ptr<LevelsPack>(), pack);
}

} // namespace

LevelsController* LevelsController::Instance() {
    return gLevelsController.Get();
}

void LevelsController::Awake() {
    if (!gLevelsController) gLevelsController = this;
}

void LevelsController::OnEnable() {
    Listen<OnLevelRequestedEvent, OnLevelCompletedEvent, OnLevelLeftEvent, OnLevelRestartRequestedEvent,
           OnLevelSkipRequestedEvent>(this);
}

void LevelsController::OnDisable() {
    StopListening<OnLevelRequestedEvent, OnLevelCompletedEvent, OnLevelLeftEvent,
                  OnLevelRestartRequestedEvent, OnLevelSkipRequestedEvent>(this);
    _busy = false; // a running sequence stops with its object
}

void LevelsController::Update() {
    if (eng::Platform::IsDesktop() && eng::Engine::Get().GetInput().KeyPressed("F5")) ReloadCurrentFromDisk();
}

void LevelsController::OnGameEvent(const OnLevelRequestedEvent& e) {
    LevelsPack* pack = e.GetLevelsPack();
    if (_busy || !pack) return;
    if (!pack->IsRequirementSatisfied()) {
        OnErrorEvent::Trigger(pack->RequirementErrorMessage());
        return;
    }
    StartLoad(pack, e.Index(), e.TemplatePath());
}

void LevelsController::OnGameEvent(const OnLevelCompletedEvent&) {
    if (!_currentLevelsPack) return;
    _currentLevelsPack->CompleteCurrentLevel();
    if (_currentLevelsPack->IsLastLevel())
        if (Master* master = Master::Instance()) master->Show(TextKey("Help.PackComplete"));
}

void LevelsController::OnGameEvent(const OnLevelLeftEvent&) {
    if (_busy) return;
    _busy = true;
    StartRoutine(UnloadSequence());
}

void LevelsController::OnGameEvent(const OnLevelRestartRequestedEvent&) {
    if (_busy || !_currentLevelsPack) return;
    int index = _currentLevelsPack->CurrentLevelIndex();
    StartLoad(_currentLevelsPack.get(), index, _currentLevelsPack->GetLevelPathByIndex(index));
}

void LevelsController::OnGameEvent(const OnLevelSkipRequestedEvent&) {
    if (_busy || !_currentLevelsPack) return;
    // A skip counts the room as completed but, unlike OnLevelCompletedEvent, brings up no message
    // for a finished pack.
    _currentLevelsPack->CompleteCurrentLevel();
    int next = _currentLevelsPack->NextLevelIndex();
    StartLoad(_currentLevelsPack.get(), next, _currentLevelsPack->GetLevelPathByIndex(next));
}

eng::GameObject* LevelsController::CurrentLevelObject() const {
    return _currentLevelObject.Get();
}

bool LevelsController::Load(LevelsPack* pack, int index) {
    // Indices run from 0 to the count less one. True means that the sequence has started, not that
    // the room stands; a later failure shows up through FailLoad. The pack's requirement isn't
    // checked here, unlike in the request handler.
    if (_busy || !pack || index < 0 || index >= pack->TotalLevelsCount()) return false;
    StartLoad(pack, index, pack->GetLevelPathByIndex(index));
    return true;
}

void LevelsController::ReloadCurrentFromDisk() {
    // The pack stays set after the player leaves for the menu, so it is the room object that tells
    // whether there is something to reload.
    if (_busy || !_currentLevelsPack || !_currentLevelObject) return;
    int index = _currentLevelsPack->CurrentLevelIndex();
    StartLoad(_currentLevelsPack.get(), index, _currentLevelsPack->GetLevelPathByIndex(index), true);
}

void LevelsController::StartLoad(LevelsPack* pack, int index, const std::string& templatePath,
                                 bool fromDisk) {
    // Set before the routine starts, so a second request in the same frame is refused.
    _busy = true;
    // A restart passes the current pack as a raw pointer; Hold finds its shared owner again, if it
    // has one, and keeps the pack alive while the coroutine runs.
    StartRoutine(LoadSequence(Hold(pack), index, templatePath, fromDisk));
}

eng::Transform* LevelsController::FindRoomsContainer() const {
    // Without a container set in the scene, rooms go under "SceneContainer/Rooms", else the scene container.
    eng::Scene& scene = GetScene();
    eng::GameObject* container = scene.Find("SceneContainer", true);
    if (!container) return nullptr;
    if (eng::Transform* rooms = container->GetTransform().Find("Rooms")) return rooms;
    return &container->GetTransform();
}

void LevelsController::DestroyCurrentLevel() {
    if (_currentLevelObject) _currentLevelObject->Destroy();
    _currentLevelObject.Reset();
}

void LevelsController::FreeUnused() {
    eng::Engine::Get().GetResources().UnloadUnused();
}

void LevelsController::FailLoad(const std::string& templatePath, const std::string& errors) {
    std::fprintf(stderr, "vaultrush: the room '%s' could not be loaded:\n%s", templatePath.c_str(),
                 errors.c_str());
    _currentLevelTemplateAsset.reset();
    // By now LoadSequence has destroyed the old room, so the menu is called back first, then the
    // loading screen is told to fade out, and the error comes last. Clearing _busy ahead of these
    // events lets a request made in answer to them be accepted.
    _busy = false;
    OnLevelsUnloadedEvent::Trigger();
    OnLoadingCompletedEvent::Trigger();
    OnErrorEvent::Trigger(eng::Engine::Get().GetLocalization().Get(LOAD_FAILED_KEY));
}

eng::GameObject* LevelsController::PlaceRoom(const std::string& templatePath, int index,
                                             eng::TemplateLoad* load) {
    eng::Engine& engine = eng::Engine::Get();
    // Looked up once when the scene sets none, then kept for later rooms.
    if (!_levelsContainer) _levelsContainer = FindRoomsContainer();
    eng::GameObject* room = nullptr;
    eng::LoadErrors errors;
    // The order of the tests matters: LoadSequence passes no load both for an empty path and for a
    // disk reload, so once the empty path is ruled out, a missing load can only mean a disk
    // reload.
    if (templatePath.empty()) {
        errors.messages.push_back("the pack has no room at index " + std::to_string(index));
    } else if (!load) {
        // An author's edit shows at once: the room's own file is read again, not taken from the cache.
        std::string text, error;
        if (!engine.GetResources().Files().ReadText(templatePath, text, error))
            errors.messages.push_back(error);
        else
            room = engine.Templates().InstantiateJson(text, templatePath, _levelsContainer.Get(), errors);
    } else if (load->Template()) {
        room = engine.Templates().Instantiate(*load->Template(), _levelsContainer.Get(), errors);
        if (room) _currentLevelTemplateAsset = engine.GetResources().Load<eng::TemplateAsset>(templatePath);
    } else {
        errors = load->Errors();
    }
    if (!room) FailLoad(templatePath, errors.Joined());
    return room;
}

// The arguments are taken by value because the coroutine keeps running after StartLoad returns,
// when the event that carried the path may be gone.
eng::Routine LevelsController::LoadSequence(std::shared_ptr<LevelsPack> pack, int index,
                                            std::string templatePath, bool fromDisk) {
    eng::Engine& engine = eng::Engine::Get();
    OnLoadingStartedEvent::Trigger();
    // The new room's file and pictures are read and decoded on workers while the loading screen fades in; its
    // objects are still built only once the old room is gone and its unused resources are freed (the load
    // holds the new room's own).
    std::shared_ptr<eng::TemplateLoad> load;
    if (!templatePath.empty() && !fromDisk) load = engine.Templates().LoadAsync(templatePath);
    co_await eng::WaitSeconds(LOAD_WAIT);

    // A frame passes between destroying the old room and freeing, so that the room no longer holds
    // its resources by then.
    DestroyCurrentLevel();
    co_await eng::NextFrame();

    FreeUnused();
    co_await eng::NextFrame();

    // The wait is built outside the co_await expression: the compiler mishandles captures in temporaries
    // there.
    eng::TemplateLoad* pending = load.get();
    eng::WaitAwaiter untilLoaded = eng::WaitFor([pending] { return !pending || pending->IsDone(); });
    if (load) co_await untilLoaded;
    eng::GameObject* room = PlaceRoom(templatePath, index, load.get());
    // The load is held until the room is built, since PlaceRoom reads its template and `pending`
    // points to it.
    load.reset();
    // FailLoad has already cleared _busy and sent the closing events.
    if (!room) co_return;

    _currentLevelsPack = pack;
    room->GetTransform().SetLocalPosition({0, 0, 0});
    _currentLevelObject = room;
    pack->SetCurrentLevelIndex(index);
    // Set before the loaded event goes out, so its listeners already find the new room's
    // controller.
    if (GameManager* manager = GameManager::Instance())
        manager->currentLevel = room->GetComponentInChildren<LevelController>(true);
    OnLevelLoadedEvent::Trigger(pack.get());
    co_await eng::WaitSeconds(LOAD_WAIT);

    OnLoadingCompletedEvent::Trigger();
    _busy = false;
    Analytics::Send("level_started", {{"pack", pack->Name()}, {"level", LevelsPack::LevelNumber(index)}});
}

eng::Routine LevelsController::UnloadSequence() {
    OnLoadingStartedEvent::Trigger();
    co_await eng::WaitSeconds(UNLOAD_WAIT);

    DestroyCurrentLevel();
    co_await eng::NextFrame();

    FreeUnused();
    // The menu is called back before the loading screen is told to fade out, which happens a frame
    // later.
    OnLevelsUnloadedEvent::Trigger();
    co_await eng::NextFrame();

    OnLoadingCompletedEvent::Trigger();
    _busy = false;
}

void LevelsController::Register(eng::Registry& registry) {
    registry.Add<LevelsController>("LevelsController")
        .Field("_levelsContainer", &LevelsController::_levelsContainer)
        .Method("ReloadCurrentFromDisk", &LevelsController::ReloadCurrentFromDisk);
}

} // namespace vr
