#pragma once
#include <string>

#include "engine/core/Object.h"

namespace eng {

class GameObject;

/// The one argument a data-callable method may take: a constant from data, or what the caller passes.
struct MethodArg {
    enum class Kind { None, Int, Float, Bool, String, Object };
    Kind kind = Kind::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Ref<GameObject> obj;

    static MethodArg Int(int v) { MethodArg a; a.kind = Kind::Int; a.i = v; a.f = float(v); return a; }
    static MethodArg Float(float v) { MethodArg a; a.kind = Kind::Float; a.f = v; a.i = int(v); return a; }
    static MethodArg Bool(bool v) { MethodArg a; a.kind = Kind::Bool; a.b = v; a.i = v; return a; }
    static MethodArg String(std::string v) { MethodArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
    static MethodArg Object(GameObject* v) { MethodArg a; a.kind = Kind::Object; a.obj = v; return a; }
    static const char* KindName(Kind k);
};

} // namespace eng
