#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Registry;
class Image;
class Text;
} // namespace eng

namespace vr {

class LevelsPack;
class LevelsPopup;

/// One numbered room button of the room list: open rooms show their number and load on a tap, locked ones
/// show a lock and ignore taps; solved rooms carry a tick and the room play continues with is highlighted.
class LevelButton : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    /// Gives the button its zero-based room index; the label shows the room's number ("1").
    void Initialize(int index);
    /// Opens or locks the button for a pack: the number shows when open, the lock when locked.
    void UpdateState(bool opened, LevelsPack* levelsPack);
    /// Marks the room solved (a tick) and the room play continues with (a highlight).
    void ShowProgress(bool solved, bool current);
    /// The button's tap: an open room is requested and the room list closes; a locked one does nothing.
    void OnClick();

    int Index() const { return _index; }
    bool Opened() const { return _opened; }
    LevelsPack* Pack() const { return _levelsPack; }

private:
    eng::Ref<eng::Text> _label;
    eng::Ref<eng::Image> _lockImage;
    eng::Ref<eng::Image> _solvedImage;  // optional
    eng::Ref<eng::Image> _currentImage; // optional
    eng::Ref<LevelsPopup> _levelsPopup;
    bool _opened = false;
    int _index = 0;
    LevelsPack* _levelsPack = nullptr;
};

} // namespace vr
