/*
 * Replaces the plain item's single partner with a list and makes using the item pick up another
 * one.
 */
#include "game/interaction/ExtendedEntity.h"

#include "engine/data/Registry.h"

namespace vr {

void ExtendedEntity::Register(eng::Registry& r) {
    r.Add<ExtendedEntity>("ExtendedEntity")
        .Base<Entity>()
        .Field("combineWithEntities", &ExtendedEntity::combineWithEntities)
        .Field("usageResult", &ExtendedEntity::usageResult);
}

void ExtendedEntity::Use() {
    // A duration of 0 makes the pickup instant, so the result does not fly.
    if (Entity* result = usageResult.Get()) result->Push(0);
}

// Partners that no longer exist are skipped, so list order decides among the live ones.
Entity* ExtendedEntity::GetCombineWith() const {
    for (const eng::Ref<Entity>& e : combineWithEntities)
        if (Entity* partner = e.Get()) return partner;
    return nullptr;
}

bool ExtendedEntity::EqualsCombineWith(const Entity* e) const {
    if (!e) return false;
    for (const eng::Ref<Entity>& partner : combineWithEntities)
        if (partner.Get() == e) return true;
    return false;
}

} // namespace vr
