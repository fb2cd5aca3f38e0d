#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

/// Synchronous publish/subscribe of typed records (any copyable struct), delivered to the listeners of
/// exactly the published type. Main thread only.
///
/// Publishing may nest. A listener removed during a delivery is not called afterwards in that delivery;
/// one added during a delivery is first called by the next publication.
class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    /// Registers `listener` for records of type T; false (and nothing changes) if it already is.
    template <class T> bool Subscribe(void* listener, std::function<void(const T&)> handler) {
        if (!handler) return false;
        return Add(TypeKey<T>(), listener,
                   [h = std::move(handler)](const void* r) { h(*static_cast<const T*>(r)); });
    }
    /// Removes `listener` from records of type T; false if it was not registered.
    template <class T> bool Unsubscribe(void* listener) { return Remove(TypeKey<T>(), listener); }
    /// Removes `listener` from every record type.
    void UnsubscribeAll(void* listener);
    /// Delivers `record` to every listener of type T, returning after the last one.
    template <class T> void Publish(const T& record) { Deliver(TypeKey<T>(), &record); }

    template <class T> bool IsSubscribed(void* listener) const { return Find(TypeKey<T>(), listener); }
    template <class T> size_t ListenerCount() const { return Count(TypeKey<T>()); }

private:
    using Key = const void*;
    using Handler = std::function<void(const void*)>;
    struct Entry {
        void* listener;
        Handler handler;
        bool live = true;
    };
    struct Channel {
        std::vector<std::unique_ptr<Entry>> entries;
        int depth = 0;
        bool hasDead = false;
    };

    template <class T> static Key TypeKey() {
        static const char tag = 0;
        return &tag;
    }

    bool Add(Key type, void* listener, Handler handler);
    bool Remove(Key type, void* listener);
    void Deliver(Key type, const void* record);
    bool Find(Key type, void* listener) const;
    size_t Count(Key type) const;
    static void Compact(Channel& channel);

    std::unordered_map<Key, std::unique_ptr<Channel>> _channels;
};

} // namespace eng
