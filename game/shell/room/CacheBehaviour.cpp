/*
 * Looks up an object's common components once on Awake, so derived room components need not search
 * for them on each use.
 */
#include "game/shell/room/CacheBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace vr {

void CacheBehaviour::Register(eng::Registry& r) {
    r.Add<CacheBehaviour>("CacheBehaviour");
}

void CacheBehaviour::Awake() {
    _transform = &GetTransform();
    _collider2D = GetComponent<eng::Collider2D>();
    _spriteRendererCache = GetComponent<eng::SpriteRenderer>();
}

eng::SpriteRenderer* CacheBehaviour::_spriteRenderer() {
    // Also covers a renderer added after Awake; the result is still null if the object has none.
    if (!_spriteRendererCache) _spriteRendererCache = GetComponent<eng::SpriteRenderer>();
    return _spriteRendererCache.Get();
}

} // namespace vr
