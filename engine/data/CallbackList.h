#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/data/MethodArg.h"

namespace eng {

struct TypeInfo;
struct MethodInfo;

/// One call bound in data: a method of a component on a target object, with an optional constant.
struct BoundCall {
    Ref<GameObject> target;
    const TypeInfo* type = nullptr;  // null: the first component of the target that has the method
    std::string method;
    bool hasConstant = false;
    MethodArg constant;
};

/// An ordered list of calls set up in data (plus listeners added by code), invoked in order.
class CallbackList {
public:
    std::vector<BoundCall> calls;

    /// Invokes every call in order; calls without a constant receive `passed`.
    void Invoke(const MethodArg& passed = {}) const;
    void AddListener(std::function<void(const MethodArg&)> fn) { _listeners.push_back(std::move(fn)); }
    void AddListener(std::function<void()> fn) {
        _listeners.push_back([f = std::move(fn)](const MethodArg&) { f(); });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    bool Empty() const { return calls.empty() && _listeners.empty(); }

private:
    std::vector<std::function<void(const MethodArg&)>> _listeners;
};

} // namespace eng
