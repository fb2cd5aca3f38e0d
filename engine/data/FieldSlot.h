#pragma once
#include <functional>
#include <type_traits>

namespace eng {

/// Where a field's value lives, found again each time it is written (a reference resolves after the whole
/// tree is built, when the component may sit elsewhere).
template <class F> class FieldSlot {
public:
    explicit FieldSlot(std::function<void*()> where) : _where(std::move(where)) {}
    /// Any callable that returns the value itself (a test's local, a step's list).
    template <class L, class = std::enable_if_t<!std::is_same_v<std::decay_t<L>, FieldSlot> &&
                                                std::is_invocable_r_v<F&, L&>>>
    FieldSlot(L get) : _where([get]() mutable -> void* { return &get(); }) {}

    F& operator()() const { return *static_cast<F*>(_where()); }
    /// The same place with its type erased, for readers shared by every field type.
    const std::function<void*()>& Erased() const { return _where; }

private:
    std::function<void*()> _where;
};

} // namespace eng
