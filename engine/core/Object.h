#pragma once
#include <memory>

namespace eng {

/// Base of everything a Ref can point at; its alive token expires when the object is destroyed.
class Object {
public:
    Object() : _alive(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A weak token that expires the moment this object is destroyed.
    std::weak_ptr<void> AliveToken() const { return _alive; }

private:
    std::shared_ptr<char> _alive;
};

/// A weak handle to an object or component: reads as empty once its target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target) _alive = static_cast<const Object*>(target)->AliveToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _alive.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        _ptr = nullptr;
        _alive.reset();
    }

private:
    T* _ptr = nullptr;
    std::weak_ptr<void> _alive;
};

} // namespace eng
