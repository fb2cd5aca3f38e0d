#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Registry;
class Button;
class Text;
} // namespace eng

namespace vr {

/// Lays the active room buttons under its object out in pages of a grid, shows one page at a time and turns
/// pages with its previous and next buttons.
class LevelButtonsPager : public eng::Component {
public:
    static constexpr float PAGE_FADE_TIME = 0.25f;

    static void Register(eng::Registry& r);

    /// Lays out the active buttons and shows the page that holds button `index` (zero-based).
    void Arrange(int index);
    /// Next-page button: tap sound, then the next page (nothing on the last).
    void NextPage();
    /// Previous-page button: tap sound, then the previous page (nothing on the first).
    void PreviousPage();

    int Page() const { return _page; }
    int PageCount() const;
    int ButtonsPerPage() const { return _columns * _rows; }
    /// Whether the button at `index` among the active ones is on the page shown.
    bool IsOnShownPage(int index) const { return index / ButtonsPerPage() == _page; }

private:
    void ShowPage(int page, bool fade);

    int _columns = 5;
    int _rows = 6;
    eng::Vec2 _cellSize{84, 84};
    eng::Vec2 _spacing{12, 12};
    eng::Ref<eng::Button> _previousButton;
    eng::Ref<eng::Button> _nextButton;
    eng::Ref<eng::Text> _pageLabel;
    int _page = 0;
    int _count = 0;
};

} // namespace vr
