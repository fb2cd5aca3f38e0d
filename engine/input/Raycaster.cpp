/*
 * Keeps the list of enabled casters, which OnEnable appends to and OnDisable removes from without
 * changing the order of the rest.
 */
#include "engine/input/Raycaster.h"

#include <algorithm>

namespace eng {

static std::vector<Raycaster*>& List() {
    static std::vector<Raycaster*> list;
    return list;
}

const std::vector<Raycaster*>& Raycaster::All() {
    return List();
}

void Raycaster::OnEnable() {
    List().push_back(this);
}

void Raycaster::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

} // namespace eng
