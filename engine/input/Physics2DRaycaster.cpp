/*
 * Finds the world objects under a pointer and appends them to the caller's list, front-most first.
 * Raycast turns the screen position into a world point, queries the physics world on the masked
 * layers, drops hits that a touch group blocks, then sorts what is left. Register reads the mask
 * from layer names in data.
 */
#include "engine/input/Physics2DRaycaster.h"

#include "engine/data/Registry.h"
#include "engine/input/TouchGroup.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace eng {

void Physics2DRaycaster::Register(Registry& r) {
    r.Add<Physics2DRaycaster>("Physics2DRaycaster")
        .Custom("eventMask", FieldKind::Array, [](Physics2DRaycaster& c, const Json& j, FieldContext& ctx) {
            if (!j.is_array()) return ctx.Error("expected an array of layer names");
            uint32_t mask = 0;
            // The mask is stored only after each name resolves, so one bad name leaves eventMask
            // as it was; an empty array stores 0.
            for (auto& n : j) {
                int layer = n.is_string() ? Layers::FromName(n.get<std::string>()) : -1;
                if (layer < 0) return ctx.Error("unknown layer " + n.dump());
                mask |= Layers::Mask(layer);
            }
            c.eventMask = mask;
        });
}

Camera* Physics2DRaycaster::EventCamera() const {
    if (Camera* c = GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
    return Camera::Main();
}

void Physics2DRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) {
    Camera* cam = EventCamera();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!cam || !world) return;
    Vec3 p = cam->ScreenToWorldPoint(e.position);
    int n = world->OverlapPoint(p.XY(), eventMask, _hits.data(), kMaxHits);
    float camZ = cam->GetTransform().Position().z;
    // The list may already hold earlier results; only the part from here on is sorted.
    size_t start = out.size();
    for (int i = 0; i < n; ++i) {
        GameObject& go = _hits[size_t(i)]->GetGameObject();
        if (!TouchGroup::Reaches(go)) continue;
        RaycastResult& r = out.emplace_back();
        r.gameObject = &go;
        r.module = this;
        r.distance = go.GetTransform().Position().z - camZ;
        r.worldPosition = {p.x, p.y, go.GetTransform().Position().z};
        r.worldNormal = {0, 0, -1};
        r.screenPosition = e.position;
        r.index = i;
        // A sprite decides the order when an object has several drawables; with none, layer and
        // order stay 0.
        Drawable* drawn = go.GetComponent<SpriteRenderer>();
        if (!drawn) drawn = go.GetComponent<Drawable>();
        if (drawn) {
            r.sortingLayer = drawn->SortingLayer();
            r.sortingOrder = drawn->SortingOrder();
        }
    }
    // Stable, so full ties keep the query's order. With the camera at z -10, objects at z 2 and 5
    // have distances 12 and 15, and the first goes in front.
    std::stable_sort(out.begin() + long(start), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
                         if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                         return a.distance < b.distance;
                     });
}

} // namespace eng
