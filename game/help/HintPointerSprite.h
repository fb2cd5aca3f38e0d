#pragma once
#include "engine/render/SpriteRenderer.h"

namespace vr {

/// The picture of a hint pointer, drawn with the screens so that it shows above the inventory bar and the
/// keypad (its object sits on a canvas of its own) but placed, sized and turned as `_follow` is in the room,
/// seen through the camera that draws `_follow`'s layer. The pointer's moves are those of `_follow`, in room
/// units; this picture only shows them.
class HintPointerSprite : public eng::SpriteRenderer {
public:
    eng::Ref<eng::GameObject> _follow;

    static void Register(eng::Registry& r);

    eng::Rect Bounds() const override;
    /// Draws in the canvas pass only (the world pass passes it a camera's view and gets nothing).
    void Draw(eng::Renderer& renderer, const eng::WorldView& view) override;
};

} // namespace vr
