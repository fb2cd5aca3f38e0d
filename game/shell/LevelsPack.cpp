/*
 * Reads level packs from JSON files and answers questions about the player's progress through
 * them. Load checks the file field by field and stops at the first fault with a null pack and a
 * message; a play requirement makes it load another pack through the same Resources, which can
 * lead back into Load. Progress is not kept in the pack object: it is one integer in the engine's
 * store under ProgressKey(), read afresh by each query. The current room index does live in the
 * object, so it must be set to the room being played before CompleteCurrentLevel runs.
 */
#include "game/shell/LevelsPack.h"

#include "engine/app/Engine.h"
#include "game/services/Analytics.h"
#include "game/shell/TextFormat.h"
#include "game/shell/TextKey.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vr {

LevelsPack::LevelsPack(std::string name, std::string nameTranslationKey, std::vector<std::string> levels,
                       std::shared_ptr<Requirement> playRequirement)
    : _name(std::move(name)), _nameTranslationKey(std::move(nameTranslationKey)), _levels(std::move(levels)),
      _playRequirement(std::move(playRequirement)) {}

namespace {

// Counts the requirements being read on this thread. The outermost pack loads at depth 0 and the
// check refuses depth 9, so a chain of nine packs still loads and a tenth fails.
thread_local int tLoadDepth = 0; // packs that require each other in a circle stop here

std::shared_ptr<Requirement> ReadRequirement(const nlohmann::json& j, eng::Resources& resources,
                                             std::string& error) {
    if (!j.is_object()) {
        error = "_playRequirement: expected an object";
        return nullptr;
    }
    std::string type;
    // A type that is not a string is dumped as JSON text so the error can show it: 5 is reported
    // as '5', a missing type as ''.
    if (j.contains("type")) type = j["type"].is_string() ? j["type"].get<std::string>() : j["type"].dump();
    if (type != "CompleteAnotherPackLevelsRequirement") {
        error = "_playRequirement: unknown requirement type '" + type + "'";
        return nullptr;
    }
    for (auto& [key, value] : j.items())
        if (key != "type" && key != "_requiredPack" && key != "_requiredLevelIndex" &&
            key != "_errorMessageTranslationKey") {
            error = "_playRequirement: unknown field '" + key + "'";
            return nullptr;
        }
    if (!j.contains("_requiredPack") || !j["_requiredPack"].is_string()) {
        error = "_playRequirement._requiredPack: expected a pack path";
        return nullptr;
    }
    // The null default lets a missing index fail the same test as one of the wrong type.
    if (!j.value("_requiredLevelIndex", nlohmann::json()).is_number_integer()) {
        error = "_playRequirement._requiredLevelIndex: expected an integer";
        return nullptr;
    }
    std::string packError;
    auto required = resources.Load<LevelsPack>(j["_requiredPack"].get<std::string>(), &packError);
    if (!required) {
        error = "_playRequirement._requiredPack: " + packError;
        return nullptr;
    }
    std::string message;
    if (j.contains("_errorMessageTranslationKey")) {
        if (!j["_errorMessageTranslationKey"].is_string()) {
            error = "_playRequirement._errorMessageTranslationKey: expected a translation key";
            return nullptr;
        }
        message = j["_errorMessageTranslationKey"].get<std::string>();
    }
    return std::make_shared<CompleteAnotherPackLevelsRequirement>(
        required, j["_requiredLevelIndex"].get<int>(), message);
}

} // namespace

std::shared_ptr<LevelsPack> LevelsPack::Load(const std::string& fullPath, eng::Resources& resources,
                                             std::string& error) {
    if (tLoadDepth > 8) {
        error = "packs require each other in a circle";
        return nullptr;
    }
    std::string text;
    if (!eng::AssetFiles::ReadTextFile(fullPath, text)) {
        error = "cannot open the pack file";
        return nullptr;
    }
    // The last two arguments turn exceptions off and allow comments in the file; a syntax error
    // comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    for (auto& [key, value] : j.items())
        if (key != "_name" && key != "_nameTranslationKey" && key != "_levels" && key != "_playRequirement") {
            error = "unknown field '" + key + "'";
            return nullptr;
        }
    // The name is mandatory because ProgressKey() is built from it: two packs with the same name
    // would share one progress value.
    if (!j.contains("_name") || !j["_name"].is_string() || j["_name"].get<std::string>().empty()) {
        error = "_name: expected a non-empty string";
        return nullptr;
    }
    auto pack = std::make_shared<LevelsPack>();
    pack->_name = j["_name"].get<std::string>();
    if (j.contains("_nameTranslationKey")) {
        if (!j["_nameTranslationKey"].is_string()) {
            error = "_nameTranslationKey: expected a translation key";
            return nullptr;
        }
        pack->_nameTranslationKey = j["_nameTranslationKey"].get<std::string>();
    }
    if (j.contains("_levels")) {
        if (!j["_levels"].is_array()) {
            error = "_levels: expected an array of template paths";
            return nullptr;
        }
        for (auto& level : j["_levels"]) {
            if (!level.is_string()) {
                error = "_levels: expected an array of template paths";
                return nullptr;
            }
            pack->_levels.push_back(level.get<std::string>());
        }
    }
    // An explicit null counts as no requirement. A broken one rejects the whole pack, since a pack
    // left with a null requirement would count as unlocked. The depth is lowered before that
    // check, so a failed read does not leave it raised for later loads.
    if (j.contains("_playRequirement") && !j["_playRequirement"].is_null()) {
        ++tLoadDepth;
        pack->_playRequirement = ReadRequirement(j["_playRequirement"], resources, error);
        --tLoadDepth;
        if (!pack->_playRequirement) return nullptr;
    }
    return pack;
}

std::string LevelsPack::TranslatedName() const {
    return eng::Engine::Get().GetLocalization().Get(_nameTranslationKey);
}

int LevelsPack::LastOpenedLevelIndex() const {
    int progress = eng::Engine::Get().GetStore().GetInt(ProgressKey(), 0);
    // The inner max keeps the upper bound at 0 for an empty pack; std::clamp is undefined when the
    // upper bound is below the lower. With 20 rooms, a stored 20 gives 19 here but 20 in
    // CompletedLevelsCount.
    return std::clamp(progress, 0, std::max(0, TotalLevelsCount() - 1));
}

int LevelsPack::CompletedLevelsCount() const {
    int progress = eng::Engine::Get().GetStore().GetInt(ProgressKey(), 0);
    return std::clamp(progress, 0, TotalLevelsCount());
}

int LevelsPack::NextLevelIndex() const {
    return std::clamp(_currentLevelIndex + 1, 0, std::max(0, TotalLevelsCount() - 1));
}

std::string LevelsPack::CurrentLevelName() const {
    std::string text = eng::Engine::Get().GetLocalization().Get(TextKey("Inventory.Level"));
    return FormatText(text, {std::to_string(_currentLevelIndex + 1)});
}

bool LevelsPack::IsRequirementSatisfied() const {
    return !_playRequirement || _playRequirement->IsSatisfied();
}

std::string LevelsPack::RequirementErrorMessage() const {
    return _playRequirement ? _playRequirement->ErrorMessage() : std::string();
}

std::string LevelsPack::GetLevelPathByIndex(int index) const {
    if (index < 0 || index >= TotalLevelsCount()) return {};
    return _levels[size_t(index)];
}

std::string LevelsPack::LevelNumber(int index) {
    return fmt::format("{:03d}", index + 1);
}

void LevelsPack::CompleteCurrentLevel() {
    // Replaying a room before the furthest open one changes and reports nothing. With progress 6,
    // finishing index 3 returns here, while finishing index 6 stores 7.
    if (_currentLevelIndex < LastOpenedLevelIndex()) return;
    eng::Store& store = eng::Engine::Get().GetStore();
    store.SetInt(ProgressKey(), _currentLevelIndex + 1);
    store.Save();
    // The report comes after the save, and exceptions stop here, so neither the stored progress
    // nor the caller depends on it.
    try {
        Analytics::Send("level_complete", {{"pack", _name}, {"level", LevelNumber(_currentLevelIndex)}});
    } catch (...) {
        // A failed report leaves the saved progress as it is.
    }
}

} // namespace vr
