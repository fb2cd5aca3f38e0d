#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
class Store;
} // namespace eng

namespace vr {

class LevelsPack;

/// Converts the per-room progress of an older release into the classic pack's progress key, once.
class PreviousSaveFix : public eng::Component {
public:
    static constexpr const char* MARKER_KEY = "LEVEL000_STATE";

    void Awake() override;
    /// Runs the migration on `store` for `pack`; does nothing without the old marker key.
    static void Migrate(eng::Store& store, const LevelsPack& pack);

    static void Register(eng::Registry& registry);

private:
    std::shared_ptr<LevelsPack> _classicLevelsPack;
};

} // namespace vr
