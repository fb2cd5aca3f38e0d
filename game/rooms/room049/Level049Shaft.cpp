/*
 * Ties a shaft's fields to their names in data and tells whether the cog on it has the wanted
 * size; a shaft with no cog answers no.
 */
#include "game/rooms/room049/Level049Shaft.h"

#include "engine/data/Registry.h"
#include "game/rooms/room049/Level049Cog.h"

namespace vr {

void Level049Shaft::Register(eng::Registry& r) {
    r.Add<Level049Shaft>("Level049Shaft")
        .Field("requiredSize", &Level049Shaft::requiredSize)
        .Field("validSizeCogRotation", &Level049Shaft::validSizeCogRotation)
        .Field("rotateBy", &Level049Shaft::rotateBy)
        .Field("cog", &Level049Shaft::cog);
}

bool Level049Shaft::IsRequiredCogPlaced() const {
    return cog && cog->size == requiredSize;
}

} // namespace vr
