/*
 * Places the active children in grid cells page by page, with the pages on top of each other, and
 * shows one page by changing each button's CanvasGroup. Arrange must run first, and again whenever
 * the set of active children changes, because it sets the count that the page total comes from and
 * adds the groups that ShowPage uses unchecked.
 */
#include "game/ui/LevelButtonsPager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/TapSound.h"

#include <algorithm>
#include <fmt/format.h>

namespace vr {

void LevelButtonsPager::Register(eng::Registry& r) {
    r.Add<LevelButtonsPager>("LevelButtonsPager")
        .Field("_columns", &LevelButtonsPager::_columns)
        .Field("_rows", &LevelButtonsPager::_rows)
        .Field("_cellSize", &LevelButtonsPager::_cellSize)
        .Field("_spacing", &LevelButtonsPager::_spacing)
        .Field("_previousButton", &LevelButtonsPager::_previousButton)
        .Field("_nextButton", &LevelButtonsPager::_nextButton)
        .Field("_pageLabel", &LevelButtonsPager::_pageLabel)
        .Method("NextPage", &LevelButtonsPager::NextPage)
        .Method("PreviousPage", &LevelButtonsPager::PreviousPage);
}

int LevelButtonsPager::PageCount() const {
    int perPage = std::max(1, ButtonsPerPage());
    // Rounds up: 129 buttons at 30 a page give (129 + 29) / 30 = 5 pages. With no buttons the
    // result is still 1, so page 0 is valid.
    return std::max(1, (_count + perPage - 1) / perPage);
}

void LevelButtonsPager::Arrange(int index) {
    const int perPage = std::max(1, ButtonsPerPage());
    const float stepX = _cellSize.x + _spacing.x;
    const float stepY = _cellSize.y + _spacing.y;
    _count = 0;
    for (eng::Transform* child : GetTransform().Children()) {
        eng::GameObject& go = child->GetGameObject();
        // Inactive children take no slot. ShowPage skips them in the same way, which keeps both
        // loops' numbering equal.
        if (!go.ActiveSelf()) continue;
        int slot = _count % perPage;
        int column = slot % _columns;
        int row = slot / _columns;
        auto& rect = eng::RectTransform::Ensure(go);
        rect.SetSize(_cellSize);
        // Centres the grid on the anchor, with row 0 at the largest y. With 5 columns, 6 rows and
        // a step of 96, slot 7 is column 2, row 1 and lands at x = (2 - 2) * 96 = 0, y = (2.5 - 1)
        // * 96 = 144.
        rect.SetAnchoredPosition(
            {(float(column) - float(_columns - 1) / 2) * stepX, (float(_rows - 1) / 2 - float(row)) * stepY});
        if (!go.GetComponent<eng::CanvasGroup>()) go.AddComponent<eng::CanvasGroup>();
        ++_count;
    }
    // An index outside the buttons falls back to the nearest page instead of an empty one.
    ShowPage(std::clamp(index / perPage, 0, PageCount() - 1), false);
}

void LevelButtonsPager::NextPage() {
    PlayTapSound();
    if (_page + 1 < PageCount()) ShowPage(_page + 1, true);
}

void LevelButtonsPager::PreviousPage() {
    PlayTapSound();
    if (_page > 0) ShowPage(_page - 1, true);
}

void LevelButtonsPager::ShowPage(int page, bool fade) {
    _page = page;
    int index = 0;
    for (eng::Transform* child : GetTransform().Children()) {
        eng::GameObject& go = child->GetGameObject();
        if (!go.ActiveSelf()) continue;
        auto* group = go.GetComponent<eng::CanvasGroup>();
        bool shown = IsOnShownPage(index++);
        // A fade left over from an earlier page turn would go on changing the alpha set below.
        eng::tw::Kill(group);
        // Buttons of other pages are made transparent and deaf to taps but stay active, since
        // deactivating them would drop them from the count.
        group->SetBlocksRaycasts(shown);
        group->SetInteractable(shown);
        group->SetAlpha(shown && !fade ? 1.0f : 0.0f);
        if (shown && fade) eng::tw::Fade(*group, 1.0f, PAGE_FADE_TIME);
    }
    const bool several = PageCount() > 1;
    if (auto* b = _previousButton.Get()) {
        b->GetGameObject().SetActive(several);
        b->SetInteractable(_page > 0);
    }
    if (auto* b = _nextButton.Get()) {
        b->GetGameObject().SetActive(several);
        b->SetInteractable(_page + 1 < PageCount());
    }
    if (auto* label = _pageLabel.Get()) {
        label->GetGameObject().SetActive(several);
        label->SetText(fmt::format("{} / {}", _page + 1, PageCount()));
    }
}

} // namespace vr
