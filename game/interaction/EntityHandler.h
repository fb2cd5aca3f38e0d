#pragma once
#include "engine/data/CallbackList.h"
#include "game/interaction/InputHandler.h"

#include <vector>

namespace vr {

class Entity;

/// A room object an item can be used on: the right selected item runs the data's callbacks.
class EntityHandler : public InputHandler {
public:
    eng::CallbackList _onEntityUsed;
    /// Called with the used item (its object is the passed argument).
    eng::CallbackList _onConcreteEntityUsed;
    std::vector<eng::Ref<Entity>> _requiredEntities;
    bool _removeOnUse = false;

    static void Register(eng::Registry& r);

    void OnTouchDown(eng::Vec3 position) override;
    using InputHandler::OnDrag;
    bool HasEntity(const Entity* e) const;
};

} // namespace vr
