#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
class Picture;
class SpriteRenderer;
} // namespace eng

namespace vr {

/// One lamp of room 4's floor indicator: lit or dark, shown by its picture.
class Level004Number : public eng::Component {
public:
    std::shared_ptr<eng::Picture> activeDrawable;
    std::shared_ptr<eng::Picture> inactiveDrawable;
    bool active = false;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// Lights the lamp or puts it out.
    void SetActive(bool state);
    bool IsActive() const { return active; }

private:
    eng::Ref<eng::SpriteRenderer> _renderer;
};

} // namespace vr
