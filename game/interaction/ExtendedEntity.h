#pragma once
#include "game/interaction/Entity.h"

#include <vector>

namespace vr {

/// An item with several combination partners and an item that using it leaves behind.
class ExtendedEntity : public Entity {
public:
    std::vector<eng::Ref<Entity>> combineWithEntities;
    eng::Ref<Entity> usageResult;

    static void Register(eng::Registry& r);

    void Use() override;
    Entity* GetCombineWith() const override;
    bool EqualsCombineWith(const Entity* e) const override;
};

} // namespace vr
