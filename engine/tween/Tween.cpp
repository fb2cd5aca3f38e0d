/*
 * Builds tween cores and hands them to the engine's TweenManager, returning a weak handle to each.
 * The value overloads share MakeValue, while DelayedCall uses a bare core that writes nothing.
 * Nothing is read or written here: the getter first runs when the manager's Update starts the
 * tween, so settings chained onto the returned handle still take effect.
 */
#include "engine/tween/Tween.h"

#include "engine/app/Engine.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

template <class V>
Tween MakeValue(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    auto core = std::make_shared<detail::ValueTween<V>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->given = end;
    core->duration = std::max(0.0f, duration);
    return Tween::Start(core);
}

} // namespace

Tween Tween::Start(std::shared_ptr<detail::TweenCore> core) {
    // The handle must be made before the next line moves `core` away.
    Tween handle(core);
    Engine::Get().Tweens().Add(std::move(core));
    return handle;
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::Virtual(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // A constant getter makes `from` the captured start, so SetRelative would end at from + to.
    return MakeValue<float>([from] { return from; }, std::move(onUpdate), to, duration);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    auto core = std::make_shared<detail::TweenCore>();
    core->duration = std::max(0.0f, seconds);
    core->ease = Ease::Linear;
    core->unscaled = ignoreTimeScale;
    // `fn` takes the onComplete slot, so a later OnComplete on the handle replaces it.
    core->onComplete = std::move(fn);
    return Start(core);
}

} // namespace eng
