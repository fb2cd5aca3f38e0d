#pragma once
#include "game/ui/Popup.h"

#include <memory>
#include <vector>

namespace eng {
struct TemplateAsset;
class Text;
class RectTransform;
} // namespace eng

namespace vr {

class LevelButton;
class LevelButtonsPager;

/// The room list of a pack: one numbered button per room, open up to the pack's progress and locked
/// beyond it.
class LevelsPopup : public Popup<OnChooseLevelRequestedEvent> {
public:
    /// Room buttons built at creation; a pack lists at most this many rooms.
    static constexpr int BUTTONS_COUNT = 129;

    static void Register(eng::Registry& r);

    /// Builds the room buttons, then takes the popup's canvas as every popup does.
    void Awake() override;
    /// Shows one button per room of the record's pack, open up to its progress (solved ones ticked, the
    /// furthest open one highlighted), on the page of the furthest open room.
    void Show(const OnChooseLevelRequestedEvent& e) override;

    const std::vector<eng::Ref<LevelButton>>& Buttons() const { return _buttons; }

private:
    std::shared_ptr<eng::TemplateAsset> _levelButtonTemplate;
    eng::Ref<eng::RectTransform> _buttonsContainerTransform;
    eng::Ref<LevelButtonsPager> _pager;
    eng::Ref<eng::Text> _packNameLabel;
    std::vector<eng::Ref<LevelButton>> _buttons;
};

} // namespace vr
