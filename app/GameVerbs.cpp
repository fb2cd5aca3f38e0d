/*
 * Gives the script runner the verbs that know this game: ads, rooms, events, analytics and the
 * inventory bar. A verb looks up the live controllers when it runs, acts by taps or through the
 * room loader, plays frames where it must wait, and answers Ok, Fail for an unmet condition, or
 * Error for a badly written line. The verbs share one EventLog and one AnalyticsReader through
 * shared pointers, so both last as long as the verbs do. StartInRoom loads a room by the same
 * route as "go" but steps the engine directly, without a runner.
 */
#include "app/GameVerbs.h"

#include "app/ScriptRunner.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalAnalytics.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/services/AdsController.h"
#include "game/services/AdsOverlay.h"
#include "game/services/Analytics.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>

namespace vr {

namespace {

// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Splits "PACK:N" into the pack file's name and a room number from 1.
bool ParseRoom(const std::string& text, std::string& pack, int& number) {
    // "Classic:57" gives "classic" and 57, while ":5", "classic:0" and "classic:5a" are refused.
    // The outputs may already be changed when it returns false.
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    pack = Lower(text.substr(0, colon));
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, number);
    return ec == std::errc() && end == last && number >= 1;
}

/// Whether a pack is the one a script names ("classic"): its name, in any case.
bool PackMatches(const LevelsPack& pack, const std::string& name) {
    // Only the pack's own name is lowered here; `name` must come in lower case already, as
    // ParseRoom delivers it.
    return Lower(pack.Name()) == name;
}

/// Every record type published since the last expectation, and whether the room on screen completed.
class EventLog {
public:
    // The text beside each type is the name a script writes after "expect event". Loading or
    // unloading a room resets `completed`, so the flag doesn't carry over from one room to the
    // next.
    explicit EventLog(eng::Engine& engine) : _engine(&engine) {
        Watch<OnLevelRequestedEvent>("OnLevelRequestedEvent");
        Watch<OnLevelLoadedEvent>("OnLevelLoadedEvent", [this] { completed = false; });
        Watch<OnLoadingStartedEvent>("OnLoadingStartedEvent");
        Watch<OnLoadingCompletedEvent>("OnLoadingCompletedEvent");
        Watch<OnLevelCompletedEvent>("OnLevelCompletedEvent", [this] { completed = true; });
        Watch<OnLevelLeftEvent>("OnLevelLeftEvent");
        Watch<OnLevelsUnloadedEvent>("OnLevelsUnloadedEvent", [this] { completed = false; });
        Watch<OnLevelRestartRequestedEvent>("OnLevelRestartRequestedEvent");
        Watch<OnLevelSkipRequestedEvent>("OnLevelSkipRequestedEvent");
        Watch<OnChooseLevelRequestedEvent>("OnChooseLevelRequestedEvent");
        Watch<OnLevelsPackPopupRequestedEvent>("OnLevelsPackPopupRequestedEvent");
        Watch<OnErrorEvent>("OnErrorEvent");
        Watch<OnPauseRequestedEvent>("OnPauseRequestedEvent");
        Watch<OnSettingsRequestedEvent>("OnSettingsRequestedEvent");
        Watch<OnRateRequestedEvent>("OnRateRequestedEvent");
        Watch<OnNoHelpFoundEvent>("OnNoHelpFoundEvent");
        Watch<OnRewardedAdsRequestedEvent>("OnRewardedAdsRequestedEvent");
        Watch<OnAdStateChanged>("OnAdStateChanged");
        Watch<OnGDPRRequestedEvent>("OnGDPRRequestedEvent");
        Watch<OnGDPRResetConsentEvent>("OnGDPRResetConsentEvent");
        Watch<ShakeSceneEvent>("ShakeSceneEvent");
        Watch<OnGamePausedEvent>("OnGamePausedEvent");
        Watch<OnLevelPackCompletedEvent>("OnLevelPackCompletedEvent");
    }
    ~EventLog() {
        // The subscriptions point at this object and must go with it. The engine may be destroyed
        // or replaced before the last verb releases the log, though, and then the old bus must not
        // be touched.
        if (eng::Engine::Exists() && &eng::Engine::Get() == _engine) _engine->Bus().UnsubscribeAll(this);
    }

    // A set, so an event published twice before an expectation reads the same as one published
    // once.
    std::set<std::string> seen;
    // Every name being watched, kept so that "expect event" can tell a misspelt name from an event
    // that didn't happen.
    std::vector<std::string> names;
    // Not reset when `seen` is cleared, so "expect completed" may be asked repeatedly about the
    // same room.
    bool completed = false;

private:
    // Notes only that a T was published, not what it held, then runs `also` if there is one. The
    // pointer `name` is captured as it is, so it must be a literal or something else that outlives
    // the log.
    template <class T> void Watch(const char* name, std::function<void()> also = nullptr) {
        names.push_back(name);
        _engine->Bus().Subscribe<T>(this, [this, name, also](const T&) {
            seen.insert(name);
            if (also) also();
        });
    }
    eng::Engine* _engine;
};

/// The analytics lines of this run: those appended to the file since the runner started (following the file
/// into its rotated name if it was rotated meanwhile), else those in memory.
class AnalyticsReader {
public:
    // Remembers how long the file is now and which file it is, so that Lines can leave out what
    // earlier runs wrote. If there is no file yet, `_inode` stays 0 and one made later is read
    // from its beginning. The rotated file's inode is noted too, to recognise one left from before
    // this run.
    AnalyticsReader() {
        _file = Analytics::FilePath();
        if (_file.empty()) return;
        struct stat st {};
        if (::stat(_file.c_str(), &st) == 0) {
            _start = uintmax_t(st.st_size);
            _inode = st.st_ino;
        }
        if (::stat(eng::LocalAnalytics::RotatedPath(_file).c_str(), &st) == 0) _rotatedInode = st.st_ino;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Without a file the lines come from the live Analytics object, and there are none if that
        // is missing.
        if (_file.empty()) {
            if (Analytics* a = Analytics::Instance()) lines = a->Lines();
            return lines;
        }
        auto read = [&lines](const std::string& path, uintmax_t from) {
            std::ifstream in(path, std::ios::binary);
            in.seekg(std::streamoff(from));
            for (std::string line; std::getline(in, line);)
                if (!line.empty()) lines.push_back(line);
        };
        struct stat st {};
        // True while the path still leads to the file the run began with. Say it was 5000 bytes
        // long then: unrotated, it is read from byte 5000; rotated, the renamed file is read from
        // 5000 and the new one from 0, which keeps the lines in order.
        const bool same = _inode && ::stat(_file.c_str(), &st) == 0 && st.st_ino == _inode;
        if (!same) {
            // Rotated during the run: the rotated file holds the lines before the rotation, from where the
            // run began if it is the file the run began with.
            const std::string rotated = eng::LocalAnalytics::RotatedPath(_file);
            // A rotated file with the inode noted at the start was already there before the run,
            // so none of its lines belong to it.
            if (::stat(rotated.c_str(), &st) == 0 && st.st_ino != _rotatedInode)
                read(rotated, st.st_ino == _inode ? _start : 0);
        }
        read(_file, same ? _start : 0);
        return lines;
    }

private:
    std::string _file;
    uintmax_t _start = 0;
    ino_t _inode = 0;
    ino_t _rotatedInode = 0;
};

/// The inventory bar of the scene, or null.
InventoryController* Inventory() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetInventoryController() : nullptr;
}

/// Whether an item's object is the one a script names: its path from the scene root, or its name.
bool NamesItem(const Entity& item, const std::string& name) {
    const eng::GameObject& go = item.GetGameObject();
    // A leading slash asks for the one full path; a bare name may fit several objects.
    return name.starts_with("/") ? go.Path() == name : go.Name() == name;
}

/// The cell that holds the named item, or null.
Cell* CellHolding(const std::string& name) {
    InventoryController* inventory = Inventory();
    if (!inventory) return nullptr;
    // Cells are searched in the bar's order, so the first of two items with the same name wins. An
    // item still flying to its cell counts as held here, unlike in ArrivedItems.
    for (const eng::Ref<Cell>& c : inventory->cells)
        if (Cell* cell = c.Get())
            if (Entity* item = cell->GetEntity(); item && NamesItem(*item, name)) return cell;
    return nullptr;
}

/// Taps an object through the input path, at the centre of its collider or rectangle.
ScriptRunner::Result TapObject(ScriptRunner& r, const eng::GameObject& go) {
    eng::Vec2 p;
    // If no touch point can be found, that result is passed on unchanged and nothing is pressed.
    if (ScriptRunner::Result touch = r.TouchPoint(go.Path(), p); touch.status != ScriptRunner::Status::Ok)
        return touch;
    r.PointerDown(p);
    r.PointerUp();
    return ScriptRunner::Ok();
}

/// Taps a target; one that names an item in the bar taps that item's cell.
ScriptRunner::Result TapTarget(ScriptRunner& r, const std::string& target) {
    // The bar is searched first, so a name shared by an item in the bar and an object in the room
    // goes to the bar.
    if (Cell* cell = CellHolding(target)) return TapObject(r, cell->GetGameObject());
    eng::Vec2 p;
    if (ScriptRunner::Result touch = r.TouchPoint(target, p); touch.status != ScriptRunner::Status::Ok)
        return touch;
    r.PointerDown(p);
    r.PointerUp();
    return ScriptRunner::Ok();
}

/// Selects the named item by tapping its cell, unless it is selected already.
ScriptRunner::Result SelectItem(ScriptRunner& r, const std::string& name) {
    Cell* cell = CellHolding(name);
    if (!cell) return ScriptRunner::Fail("no inventory cell holds '" + name + "'");
    // Not tapped again, so the verb ends with the item selected whichever state it began in.
    if (cell->IsSelected()) return ScriptRunner::Ok();
    // The tap runs game code that may destroy the cell, so it is held by a reference that can be
    // tested afterwards instead of the bare pointer.
    eng::Ref<Cell> held(cell);
    ScriptRunner::Result tapped = TapObject(r, cell->GetGameObject());
    if (tapped.status != ScriptRunner::Status::Ok) return tapped;
    // Looks at the cell anew: it must still exist, be selected and hold the same item, since the
    // tap could have changed any of these.
    if (!held || !held->IsSelected() || !held->GetEntity() || !NamesItem(*held->GetEntity(), name))
        return ScriptRunner::Fail("tapping the cell of '" + name + "' did not select it");
    return ScriptRunner::Ok();
}

/// The items in the bar that have arrived in their cells (a flying item is inactive).
std::vector<eng::Ref<Entity>> ArrivedItems() {
    // Returns references, not pointers, because "pick" keeps such a list while frames are played
    // and items may be destroyed meanwhile.
    std::vector<eng::Ref<Entity>> out;
    if (InventoryController* inventory = Inventory())
        for (const eng::Ref<Cell>& c : inventory->cells)
            if (Cell* cell = c.Get())
                if (Entity* item = cell->GetEntity(); item && item->GetGameObject().ActiveInHierarchy())
                    out.emplace_back(item);
    return out;
}

/// Loads room `packAndRoom` as the room list does when the player picks it, playing frames with `step` until
/// it is on screen.
bool LoadRoomNow(eng::Engine& engine, const std::string& packAndRoom, const std::function<void()>& step,
                 std::string& error) {
    std::string packName;
    int number = 0;
    if (!ParseRoom(packAndRoom, packName, number)) {
        error = "--room expects PACK:N (such as classic:57), got '" + packAndRoom + "'";
        return false;
    }
    std::string loadError;
    // ParseRoom has lowered the name, so "Classic:57" looks for packs/classic.json and pack files
    // need lower-case names.
    auto pack = engine.GetResources().Load<LevelsPack>("packs/" + packName + ".json", &loadError);
    if (!pack) {
        error = "no pack '" + packName + "': " + loadError;
        return false;
    }
    if (number > pack->TotalLevelsCount()) {
        error = fmt::format("the pack '{}' has {} rooms, not {}", packName, pack->TotalLevelsCount(), number);
        return false;
    }
    LevelsController* loader = LevelsController::Instance();
    if (!loader) {
        error = "the scene has no room loader";
        return false;
    }
    // Lets a load already under way finish first, for at most 1800 frames, which is 30 seconds at
    // 60 frames a second. If the loader is still busy after that, Load below refuses.
    for (int frame = 0; frame < 60 * 30 && loader->IsBusy(); ++frame)
        step();
    // Rooms count from 1 in scripts and options but from 0 in the loader, so classic:57 asks for
    // index 56.
    if (!loader->Load(pack.get(), number - 1)) {
        error = "the room loader is busy";
        return false;
    }
    for (int frame = 0; frame < 60 * 30 && loader->IsBusy(); ++frame)
        step();
    // The room's object is the proof of success, so a load that failed and one that ran out of
    // frames without a room give the same message.
    if (!loader->CurrentLevelObject()) {
        error = "the room " + packAndRoom + " could not be loaded";
        return false;
    }
    return true;
}

} // namespace

// Both recorders start at this call: events published earlier are not seen, and lines already in
// the analytics file are left out. It must therefore run before the play that the script is to
// check.
void RegisterGameVerbs(ScriptRunner& runner) {
    using Args = const std::vector<std::string>&;
    auto log = std::make_shared<EventLog>(runner.GetEngine());
    auto analytics = std::make_shared<AnalyticsReader>();

    // The ads of the desktop's stand-in network, as a player meets them. A headless run asks no one for
    // consent and shows no ads until "start ads".
    runner.AddVerb("start ads", 0, 0, "start ads", [](ScriptRunner& r, Args) {
        AdsController* ads = AdsController::Instance();
        if (!ads) return ScriptRunner::Fail("the scene has no ads front end");
        ads->RequestConsent();
        r.Frames(1);
        return ScriptRunner::Ok();
    });
    // Waits for the full-screen ad on screen to go and its close (and reward) to reach the game, and for the
    // closing moment, which takes taps, to pass.
    auto untilClosed = [](ScriptRunner& r, AdsOverlay& overlay, int closedBefore) {
        AdsController* ads = AdsController::Instance();
        // The time the ad has left plus five seconds, worked out once in frames: with 10 seconds
        // to go it waits at most 900 frames.
        const int frames = int((overlay.RemainingSeconds() + 5) * 60);
        // The ad counts as open until it is off the screen, its closing moment has passed and the
        // controller's count of closed ads has moved on. `closedBefore` must be read before the ad
        // is told to close; read later, it could already include this ad and the wait would run
        // out.
        auto open = [&] {
            return overlay.Showing() || overlay.Closing() ||
                   (ads && ads->FullscreenAdsClosed() == closedBefore);
        };
        for (int i = 0; i < frames && open(); ++i)
            r.Frames(1);
        if (open() || !ads) return ScriptRunner::Fail("the full-screen ad did not close");
        return ScriptRunner::Ok();
    };
    auto shownAd = [](ScriptRunner& r, std::string& error) -> AdsOverlay* {
        r.Frames(1); // an ad asked for on the last frame is drawn on this one
        auto* overlay = r.GetEngine().GetScene().FindObjectOfType<AdsOverlay>();
        AdsController* ads = AdsController::Instance();
        if (!overlay || !ads)
            error = "the scene draws no ads";
        else if (!overlay->Showing())
            error = "no full-screen ad is shown";
        // An empty `error` is what marks success, so the caller must pass in an empty string.
        return error.empty() ? overlay : nullptr;
    };
    runner.AddVerb("watch ad", 0, 0, "watch ad", [untilClosed, shownAd](ScriptRunner& r, Args) {
        std::string error;
        AdsOverlay* overlay = shownAd(r, error);
        if (!overlay) return ScriptRunner::Fail(error);
        // Watched to its end: the ad's seconds pass at once, then it closes as a finished one does.
        const int closedBefore = AdsController::Instance()->FullscreenAdsClosed();
        overlay->RunOut();
        return untilClosed(r, *overlay, closedBefore);
    });
    runner.AddVerb("close ad", 0, 0, "close ad", [untilClosed, shownAd](ScriptRunner& r, Args) {
        std::string error;
        AdsOverlay* overlay = shownAd(r, error);
        if (!overlay) return ScriptRunner::Fail(error);
        // No null check is needed, as shownAd returns an overlay only when the ads controller
        // exists.
        const int closedBefore = AdsController::Instance()->FullscreenAdsClosed();
        eng::Vec2 p;
        // A missing button stops the test before ScreenPoint runs, so an empty `error` means there
        // is no button, and any other text is ScreenPoint's own reason.
        if (!overlay->CloseButton() || !r.ScreenPoint(overlay->CloseButton()->Path(), p, error))
            return ScriptRunner::Fail(error.empty() ? "the ad has no close button" : error);
        r.PointerDown(p);
        r.PointerUp();
        return untilClosed(r, *overlay, closedBefore);
    });

    runner.AddVerb("expect completed", 0, 0, "expect completed", [log](ScriptRunner&, Args) {
        bool done = log->completed;
        // Clears the events only after the flag is read, and does so whether or not the
        // expectation is met.
        log->seen.clear();
        if (!done) return ScriptRunner::Fail("the room on screen has not completed");
        return ScriptRunner::Ok();
    });

    runner.AddVerb("go", 1, 1, "go PACK:N", [](ScriptRunner& r, Args a) {
        std::string error;
        if (!LoadRoomNow(
                r.GetEngine(), a[0], [&r] { r.Frames(1); }, error))
            return ScriptRunner::Fail(error);
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect room", 1, 1, "expect room PACK:N", [log](ScriptRunner&, Args a) {
        // Cleared before the checks, so this counts as an expectation for "expect event" even when
        // it fails or is badly written.
        log->seen.clear();
        std::string pack;
        int number = 0;
        if (!ParseRoom(a[0], pack, number)) return ScriptRunner::Error("expected PACK:N, got '" + a[0] + "'");
        LevelsController* loader = LevelsController::Instance();
        if (!loader) return ScriptRunner::Fail("the scene has no room loader");
        LevelsPack* current = loader->CurrentLevelsPack();
        // Asked ahead of the room itself, so an unfinished load is reported as that and not as a
        // missing or wrong room.
        if (loader->IsBusy()) return ScriptRunner::Fail("a room is still loading");
        if (!loader->CurrentLevelObject() || !current) return ScriptRunner::Fail("no room is on screen");
        if (!PackMatches(*current, pack) || current->CurrentLevelIndex() + 1 != number)
            return ScriptRunner::Fail(fmt::format("the room on screen is {}:{}", Lower(current->Name()),
                                                  current->CurrentLevelIndex() + 1));
        return ScriptRunner::Ok();
    });

    // The menu is recognised by what is absent: an idle loader and no room object. No menu object
    // is looked for.
    runner.AddVerb("expect menu", 0, 0, "expect menu", [log](ScriptRunner&, Args) {
        log->seen.clear();
        LevelsController* loader = LevelsController::Instance();
        if (!loader) return ScriptRunner::Fail("the scene has no room loader");
        if (loader->IsBusy()) return ScriptRunner::Fail("a room is still loading or unloading");
        if (loader->CurrentLevelObject()) return ScriptRunner::Fail("a room is on screen");
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect event", 1, 1, "expect event NAME", [log](ScriptRunner&, Args a) {
        // Both answers are taken before the log is cleared. An unknown name is an Error and not a
        // Fail, because no amount of play could make it come true.
        bool known = std::find(log->names.begin(), log->names.end(), a[0]) != log->names.end();
        bool seen = log->seen.count(a[0]) > 0;
        log->seen.clear();
        if (!known) return ScriptRunner::Error("unknown event record '" + a[0] + "'");
        if (!seen) return ScriptRunner::Fail(a[0] + " was not published since the last expectation");
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect analytics", 1, 16, "expect analytics EVENT [KEY=VALUE ...]",
                   [log, analytics](ScriptRunner&, Args a) {
                       log->seen.clear();
                       std::vector<std::pair<std::string, std::string>> wanted;
                       for (size_t i = 1; i < a.size(); ++i) {
                           // Splits at the first '=', so "a=b=c" means key "a" with value "b=c".
                           // The value may be empty, the key may not.
                           size_t eq = a[i].find('=');
                           if (eq == std::string::npos || eq == 0)
                               return ScriptRunner::Error("expected KEY=VALUE, got '" + a[i] + "'");
                           wanted.emplace_back(a[i].substr(0, eq), a[i].substr(eq + 1));
                       }
                       // Goes through all the lines of this run, not just those since the last
                       // expectation, so one old event can satisfy several checks.
                       for (const std::string& line : analytics->Lines()) {
                           // Parsing without exceptions lets a line that is not valid JSON be
                           // passed over instead of ending the script.
                           nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
                           if (j.is_discarded() || j.value("event", "") != a[0]) continue;
                           // An event without "params" yields null here, which contains no key, so
                           // it matches only when no KEY=VALUE was asked for.
                           const nlohmann::json& params = j["params"];
                           bool all = true;
                           // Only string parameters can match: a value stored as the number 5 does
                           // not equal the text "5".
                           for (auto& [key, value] : wanted)
                               all = all && params.contains(key) && params[key].is_string() &&
                                     params[key].get<std::string>() == value;
                           if (all) return ScriptRunner::Ok();
                       }
                       return ScriptRunner::Fail("no analytics event '" + a[0] + "' with those parameters");
                   });

    // A tap on an item that sits in the inventory bar taps its cell, as a finger would.
    runner.AddVerb("tap", 1, 1, "tap TARGET", [](ScriptRunner& r, Args a) { return TapTarget(r, a[0]); });

    runner.AddVerb("select", 1, 1, "select ITEM",
                   [](ScriptRunner& r, Args a) { return SelectItem(r, a[0]); });

    // The target goes through TapTarget, so an item can also be used on another item in the bar.
    // If selecting fails, the target is not tapped.
    runner.AddVerb("use", 3, 3, "use ITEM on TARGET", [](ScriptRunner& r, Args a) {
        if (a[1] != "on") return ScriptRunner::Error("expected: use ITEM on TARGET");
        ScriptRunner::Result selected = SelectItem(r, a[0]);
        if (selected.status != ScriptRunner::Status::Ok) return selected;
        return TapTarget(r, a[2]);
    });

    runner.AddVerb("pick", 1, 1, "pick TARGET", [](ScriptRunner& r, Args a) {
        if (!Inventory()) return ScriptRunner::Fail("the scene has no inventory bar");
        std::string error;
        eng::GameObject* go = r.FindLiveTarget(a[0], error);
        if (!go) return ScriptRunner::Fail(error);
        // Null when the target is not itself an item, for example a container that gives one up;
        // then whichever item is new in the bar will do.
        eng::Ref<Entity> item(go->GetComponent<Entity>());
        // Must be taken before the tap, or an item that arrives at once would look as if it had
        // been there all along.
        std::vector<eng::Ref<Entity>> before = ArrivedItems();
        ScriptRunner::Result tapped = TapTarget(r, a[0]);
        if (tapped.status != ScriptRunner::Status::Ok) return tapped;
        // The tapped item itself, or (a tap that picks up something else) any item new in the bar.
        auto arrived = [&] {
            for (const eng::Ref<Entity>& e : ArrivedItems()) {
                bool isNew = std::find(before.begin(), before.end(), e) == before.end();
                if (isNew && (!item || e == item)) return true;
            }
            return false;
        };
        // An item in flight is inactive and doesn't count yet, so up to 300 frames, five seconds,
        // are played until it lands.
        for (int frame = 0; frame < 60 * 5 && !arrived(); ++frame)
            r.Frames(1);
        if (!arrived()) return ScriptRunner::Fail("tapping '" + a[0] + "' put no item into the inventory");
        return ScriptRunner::Ok();
    });

    // Leaves the event log alone, so a following "expect event" still sees what was published
    // before this line.
    runner.AddVerb("expect item", 1, 1, "expect item ITEM", [](ScriptRunner&, Args a) {
        if (!CellHolding(a[0])) return ScriptRunner::Fail("no inventory cell holds '" + a[0] + "'");
        return ScriptRunner::Ok();
    });

    // The verb's name is only "expect no", so the word "item" arrives as the first argument and is
    // checked by hand.
    runner.AddVerb("expect no", 2, 2, "expect no item ITEM", [](ScriptRunner&, Args a) {
        if (a[0] != "item") return ScriptRunner::Error("expected: expect no item ITEM");
        if (CellHolding(a[1])) return ScriptRunner::Fail("an inventory cell holds '" + a[1] + "'");
        return ScriptRunner::Ok();
    });
}

// Plays its frames with the engine itself, so no script runner is needed. When it returns false,
// `error` holds the reason and at least one frame has already been played.
bool StartInRoom(eng::Engine& engine, const std::string& packAndRoom, std::string& error) {
    engine.Step(); // the scene's components start
    return LoadRoomNow(
        engine, packAndRoom, [&engine] { engine.Step(); }, error);
}

} // namespace vr
