#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace eng {
class Registry;
class Text;
class Localization;
class GameObject;
} // namespace eng

namespace vr {

class LevelsPack;
struct OnLevelLeftEvent;

/// One pack in the levels dialog: its progress ("Room 7 of 125"), a play button for the furthest open room
/// and a button for the pack's room list; while the pack's play requirement is unmet, a lock badge and the
/// requirement instead of the progress.
class LevelsPackMenu : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    /// Rewrites the progress label (the furthest open room's number and the pack's room count) and shows
    /// the lock badge and the requirement while the pack is locked.
    void UpdateState();
    /// Play button: requests the pack's furthest open room.
    void Play();
    /// Room-list button: opens the pack's room list.
    void Levels();

    void OnGameEvent(const OnLevelLeftEvent&);
    void OnLanguageChanged(eng::Localization& service);

    LevelsPack* Pack() const { return _levelsPack.get(); }

private:
    std::shared_ptr<LevelsPack> _levelsPack;
    eng::Ref<eng::Text> _progressLabel;
    std::string _progressTranslationKey;
    eng::Ref<eng::GameObject> _lockBadge;  // optional
    eng::Ref<eng::Text> _requirementLabel; // optional
    int _listenerToken = 0;
};

} // namespace vr
