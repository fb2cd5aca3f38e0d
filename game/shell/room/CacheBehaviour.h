#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
class SpriteRenderer;
class Collider2D;
} // namespace eng

namespace vr {

/// Base of room components that keep their object's transform, 2D collider and sprite renderer at hand.
///
/// Derived components override Awake, Start, OnEnable, OnDisable and Update; an override of Awake calls
/// CacheBehaviour::Awake first.
class CacheBehaviour : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override {}

    /// The cached sprite renderer, fetched again when the cache is empty or its renderer was destroyed.
    eng::SpriteRenderer* _spriteRenderer();

protected:
    eng::Ref<eng::SpriteRenderer> _spriteRendererCache;
    eng::Ref<eng::Transform> _transform;
    eng::Ref<eng::Collider2D> _collider2D;
};

} // namespace vr
