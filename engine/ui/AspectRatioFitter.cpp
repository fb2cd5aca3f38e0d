/*
 * Derives one side of a rectangle from the other, or both from the parent, and stores the result
 * as a size delta. Setters and OnEnable go through Refit, which fits and then applies the tree;
 * Fit alone only writes fields. Changing the mode to None keeps the last fitted size.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/data/Registry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

void AspectRatioFitter::Register(Registry& r) {
    r.Add<AspectRatioFitter>("AspectRatioFitter")
        .Enum("aspectMode", &AspectRatioFitter::_mode,
              {{"None", Mode::None},
               {"WidthControlsHeight", Mode::WidthControlsHeight},
               {"HeightControlsWidth", Mode::HeightControlsWidth},
               {"FitInParent", Mode::FitInParent},
               {"EnvelopeParent", Mode::EnvelopeParent}})
        .Field("aspectRatio", &AspectRatioFitter::_aspectRatio);
}

void AspectRatioFitter::SetMode(Mode m) {
    _mode = m;
    Refit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    _aspectRatio = ratio;
    Refit();
}

void AspectRatioFitter::OnEnable() {
    Refit();
}

void AspectRatioFitter::Refit() {
    if (!IsActiveAndEnabled()) return;
    if (auto* rt = GetComponent<RectTransform>()) {
        Fit();
        rt->ApplyTree();
    }
}

void AspectRatioFitter::Fit() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || _mode == Mode::None || _aspectRatio <= 0) return;
    rt->Adopt();
    eng::Rect parent = rt->ParentRect();
    Vec2 span = rt->_anchorMax - rt->_anchorMin;
    Vec2 size = rt->Size();
    switch (_mode) {
    case Mode::WidthControlsHeight:
        // The delta is added to the anchored share of the parent. Width 200, ratio 2, span 0.5 and
        // parent height 100 give 100 - 50 = 50.
        rt->_sizeDelta.y = size.x / _aspectRatio - span.y * parent.h;
        break;
    case Mode::HeightControlsWidth:
        rt->_sizeDelta.x = size.y * _aspectRatio - span.x * parent.w;
        break;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
        if (parent.w <= 0 || parent.h <= 0) break;
        // For a 400 by 200 parent and ratio 1, fitting goes by height (200 by 200) and enveloping
        // by width (400 by 400).
        bool byWidth = (parent.w / parent.h > _aspectRatio) == (_mode == Mode::EnvelopeParent);
        Vec2 want =
            byWidth ? Vec2{parent.w, parent.w / _aspectRatio} : Vec2{parent.h * _aspectRatio, parent.h};
        // Anchors stretched over the whole parent make the delta simply wanted size minus parent
        // size.
        rt->_anchorMin = {0, 0};
        rt->_anchorMax = {1, 1};
        rt->_anchoredPosition = {0, 0};
        rt->_sizeDelta = {want.x - parent.w, want.y - parent.h};
        break;
    }
    case Mode::None:
        break;
    }
}

} // namespace eng
