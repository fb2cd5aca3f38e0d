#pragma once
#include "game/shell/Requirement.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Resources;
}

namespace vr {

/// An ordered list of room templates with an optional play requirement; a data asset under "packs/".
///
/// File: {"_name": "Classic", "_nameTranslationKey": "Pack.Classic", "_levels": ["rooms/...json", ...],
/// "_playRequirement": {"type": "CompleteAnotherPackLevelsRequirement", "_requiredPack": "packs/x.json",
/// "_requiredLevelIndex": 20, "_errorMessageTranslationKey": "Error.PackLocked"}}.
class LevelsPack : public std::enable_shared_from_this<LevelsPack> {
public:
    LevelsPack() = default;
    LevelsPack(std::string name, std::string nameTranslationKey, std::vector<std::string> levels,
               std::shared_ptr<Requirement> playRequirement = nullptr);

    /// Reads a pack file; null with `error` set when it is broken. Required packs load through `resources`.
    static std::shared_ptr<LevelsPack> Load(const std::string& fullPath, eng::Resources& resources,
                                            std::string& error);

    const std::string& Name() const { return _name; }
    const std::string& NameTranslationKey() const { return _nameTranslationKey; }
    int TotalLevelsCount() const { return int(_levels.size()); }
    const std::vector<std::string>& Levels() const { return _levels; }
    const std::shared_ptr<Requirement>& PlayRequirement() const { return _playRequirement; }
    /// The pack's shown name in the current language.
    std::string TranslatedName() const;
    /// The store key of this pack's progress.
    std::string ProgressKey() const { return "Pack." + _name + ".Progress"; }
    /// The stored progress clamped to the rooms: the furthest room the player may play.
    int LastOpenedLevelIndex() const;
    /// How many rooms from the first are solved: the stored progress clamped to the room count.
    int CompletedLevelsCount() const;
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(int index) { _currentLevelIndex = index; }
    /// The room after the current one; the last room itself on the last room.
    int NextLevelIndex() const;
    bool IsLastLevel() const { return _currentLevelIndex + 1 == TotalLevelsCount(); }
    /// The current room's shown name ("Room 7").
    virtual std::string CurrentLevelName() const;
    bool IsRequirementSatisfied() const;
    std::string RequirementErrorMessage() const;
    /// The template path of room `index` (empty when out of range).
    std::string GetLevelPathByIndex(int index) const;
    /// Records the current room as done: progress grows to the next room and "level_complete" is reported.
    void CompleteCurrentLevel();
    /// The room number as reported and shown: index 6 gives "007".
    static std::string LevelNumber(int index);

    virtual ~LevelsPack() = default;

private:
    std::string _name;
    std::string _nameTranslationKey;
    std::vector<std::string> _levels;
    std::shared_ptr<Requirement> _playRequirement;
    int _currentLevelIndex = 0;
};

} // namespace vr
