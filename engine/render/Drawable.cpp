/*
 * Keeps the enabled drawables and hands them out in drawing order. OnEnable and OnDisable edit a
 * shared list and flag it as changed; Sorted then rebuilds its entries, refreshes their sort keys
 * and sorts when needed. No lock guards the list, so all of this belongs on one thread.
 */
#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

#include <algorithm>

namespace eng {

namespace {
struct Entry {
    Drawable* d;
    int layer;
    int order;
    float z;
    uint64_t seq;
    // The sequence number is new at each enabling, so entries do not tie and std::sort, which is
    // not stable, still gives a steady order between frames.
    bool operator<(const Entry& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (z != o.z) return z > o.z;
        return seq < o.seq;
    }
};
struct DrawList {
    std::vector<Drawable*> enabled;
    std::vector<Entry> entries;
    std::vector<Drawable*> sorted;
    bool changed = true;
    uint64_t nextSeq = 1;
};
DrawList& List() {
    static DrawList list;
    return list;
}
} // namespace

void Drawable::Register(Registry& r) {
    r.Add<Drawable>("Drawable")
        .Field("sortingOrder", &Drawable::_sortingOrder)
        .Custom("sortingLayer", FieldKind::String, [](Drawable& d, const Json& j, FieldContext& ctx) {
            if (!j.is_string() || !d.SetSortingLayerName(j.get<std::string>())) {
                std::string all;
                for (auto& [n, v] : SortingLayers::kTable)
                    all += (all.empty() ? "" : ", ") + std::string(n);
                ctx.Error("unknown sorting layer " + j.dump() + " (one of " + all + ")");
            }
        });
}

bool Drawable::SetSortingLayerName(std::string_view name) {
    int layer = SortingLayers::FromName(name);
    if (layer < 0) return false;
    _sortingLayer = layer;
    return true;
}

void Drawable::OnEnable() {
    DrawList& l = List();
    _sequence = l.nextSeq++;
    l.enabled.push_back(this);
    l.changed = true;
}

void Drawable::OnDisable() {
    DrawList& l = List();
    l.enabled.erase(std::remove(l.enabled.begin(), l.enabled.end(), this), l.enabled.end());
    l.changed = true;
}

const std::vector<Drawable*>& Drawable::Sorted() {
    DrawList& l = List();
    if (l.changed) {
        l.entries.clear();
        for (Drawable* d : l.enabled)
            l.entries.push_back({d, 0, 0, 0, d->_sequence});
    }
    // Keys are read afresh at each call because the setters and moved transforms do not flag a
    // change.
    for (Entry& e : l.entries) {
        e.layer = e.d->_sortingLayer;
        e.order = e.d->_sortingOrder;
        e.z = e.d->GetTransform().Position().z;
    }
    // Entries stay in their last sorted order, so an unchanged scene costs one linear check
    // instead of a sort.
    bool sorted = !l.changed && std::is_sorted(l.entries.begin(), l.entries.end());
    if (!sorted) {
        std::sort(l.entries.begin(), l.entries.end());
        l.sorted.clear();
        for (Entry& e : l.entries)
            l.sorted.push_back(e.d);
    }
    l.changed = false;
    // A drawable disabled while a caller walks this list stays in it until the next call.
    return l.sorted;
}

} // namespace eng
