/*
 * Keeps one channel of listener entries per record type and calls them in the order they
 * subscribed. Channels are created by the first Add and never erased, which lets UnsubscribeAll
 * call Remove while it walks the map. Removal only marks an entry dead; Compact frees it once no
 * delivery is running on that channel.
 */
#include "engine/bus/EventBus.h"

#include <algorithm>

namespace eng {

bool EventBus::Add(Key type, void* listener, Handler handler) {
    auto& slot = _channels[type];
    if (!slot) slot = std::make_unique<Channel>();
    // Dead entries are ignored, so a listener removed during a delivery can subscribe again at
    // once and gets a new entry at the end.
    for (auto& e : slot->entries)
        if (e->live && e->listener == listener) return false;
    slot->entries.push_back(std::make_unique<Entry>(Entry{listener, std::move(handler)}));
    return true;
}

bool EventBus::Remove(Key type, void* listener) {
    auto it = _channels.find(type);
    if (it == _channels.end()) return false;
    Channel& channel = *it->second;
    for (auto& e : channel.entries) {
        if (!e->live || e->listener != listener) continue;
        e->live = false;
        channel.hasDead = true;
        // The handler may be running right now; it is freed once no delivery of this type is under way.
        if (channel.depth == 0) Compact(channel);
        return true;
    }
    return false;
}

void EventBus::UnsubscribeAll(void* listener) {
    for (auto& [type, channel] : _channels)
        Remove(type, listener);
}

void EventBus::Deliver(Key type, const void* record) {
    auto it = _channels.find(type);
    if (it == _channels.end()) return;
    Channel& channel = *it->second;
    // Counts nested deliveries of this type. The destructor lowers the count even if a handler
    // throws, and only the outermost delivery compacts, because erasing earlier would shift the
    // indexes an outer loop still uses.
    struct Depth {
        Channel& c;
        Depth(Channel& ch) : c(ch) { ++c.depth; }
        ~Depth() {
            if (--c.depth == 0 && c.hasDead) Compact(c);
        }
    } depth(channel);
    // Entries are stable in memory (owned by pointer); listeners added meanwhile lie past `count`.
    const size_t count = channel.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *channel.entries[i];
        if (e.live) e.handler(record);
    }
}

bool EventBus::Find(Key type, void* listener) const {
    auto it = _channels.find(type);
    if (it == _channels.end()) return false;
    for (auto& e : it->second->entries)
        if (e->live && e->listener == listener) return true;
    return false;
}

size_t EventBus::Count(Key type) const {
    auto it = _channels.find(type);
    if (it == _channels.end()) return 0;
    return size_t(std::count_if(it->second->entries.begin(), it->second->entries.end(),
                                [](auto& e) { return e->live; }));
}

void EventBus::Compact(Channel& channel) {
    std::erase_if(channel.entries, [](auto& e) { return !e->live; });
    channel.hasDead = false;
}

} // namespace eng
