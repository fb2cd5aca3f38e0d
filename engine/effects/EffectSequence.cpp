/*
 * Turns a JSON array into step objects and plays them on one tween timeline. Reading creates a
 * step from its "kind", offers it the keys that are not common to every step, then lets it finish.
 * Playing walks the list with a time cursor while the steps place their own callbacks or tweens on
 * `_play`. That handle is killed before a new play, on Stop and on destruction. Duration makes the
 * same cursor walk as Play, so a timing change must go into both.
 */
#include "engine/effects/EffectSequence.h"

#include "engine/data/Registry.h"
#include "engine/effects/EffectStep.h"
#include "engine/effects/EffectStepKinds.h"
#include "engine/effects/StepContext.h"

#include <algorithm>

namespace eng {

void EffectSequence::Register(Registry& r) {
    r.Add<EffectSequence>("EffectSequence")
        .Custom("steps", FieldKind::Array,
                [](EffectSequence& s, const Json& j, FieldContext& ctx) { s.ReadSteps(j, ctx); })
        .Field("onComplete", &EffectSequence::onComplete)
        .Method("Play", static_cast<void (EffectSequence::*)()>(&EffectSequence::Play))
        .Method("PlayAt", &EffectSequence::PlayAt)
        .Method("Stop", &EffectSequence::Stop);
}

EffectSequence::~EffectSequence() {
    _play.Kill();
}

void EffectSequence::ReadSteps(const Json& j, FieldContext& ctx) {
    _steps.clear();
    if (!j.is_array()) {
        ctx.Error(std::string("expected an array of steps, got ") + detail::JsonTypeName(j));
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        // `i` counts array entries, so after a skipped entry the index in messages differs from
        // the position in `_steps`.
        StepContext in(ctx, i);
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string()) {
            in.Error("expected an object with a \"kind\"");
            continue;
        }
        const std::string kind = e["kind"].get<std::string>();
        std::shared_ptr<EffectStep> step = EffectStepKinds::Create(kind);
        if (!step) {
            std::string all;
            for (auto& n : EffectStepKinds::Names())
                all += (all.empty() ? "" : ", ") + n;
            in.Error("unknown kind '" + kind + "' (expected one of " + all + ")");
            continue;
        }
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& key = it.key();
            if (key == "kind") continue;
            if (key == "delay")
                in.NonNegative(key, *it, step->delay);
            else if (key == "wait")
                in.Flag(key, *it, step->wait);
            else if (!step->ReadKey(key, *it, in))
                in.Error("unknown key '" + key + "' for a " + kind + " step");
        }
        // Checks that need several keys wait until the loop is over. A step with reported errors
        // is still added.
        step->Finish(in);
        _steps.push_back(std::move(step));
    }
}

void EffectSequence::AddStep(std::shared_ptr<EffectStep> step) {
    if (step) _steps.push_back(std::move(step));
}

float EffectSequence::Duration() const {
    float cursor = 0, end = 0;
    for (auto& s : _steps) {
        const float start = cursor + s->delay;
        end = std::max(end, start + s->Duration());
        // With delay 0.5 and a length of 1, a waiting step moves the cursor from 0 to 1.5. Without
        // `wait` the cursor becomes 0.5, so the next step inherits the delay, while `end` still
        // counts 1.5.
        cursor = s->wait ? start + s->Duration() : start;
    }
    return end;
}

void EffectSequence::Play() {
    Play(GetTransform().Position(), 1);
}

void EffectSequence::PlayAt(GameObject* where) {
    Play(where ? where->GetTransform().Position() : GetTransform().Position(), 1);
}

void EffectSequence::Play(Vec3 position, float intensity) {
    // A step due at the start that plays this player again would start over without end.
    if (_starting || IsDestroying()) return;
    _play.Kill();
    const EffectPlay play{this, position, intensity};
    _play = Sequence::Create();
    _play.SetTarget(this);
    float cursor = 0, end = 0;
    for (auto& s : _steps) {
        const float start = cursor + s->delay;
        s->Schedule(_play, start, play);
        end = std::max(end, start + s->Duration());
        cursor = s->wait ? start + s->Duration() : start;
    }
    // Holds the end back until the last wait or delay has passed.
    _play.InsertCallback(end, {});
    _play.OnComplete([this] { onComplete.Invoke(); });
    if (auto core = _play.Core()) {
        // Callbacks due at time 0 run inside Goto, so the flag is up only around it. A nested Play
        // from one of them returns at the top, while one from a later callback restarts the
        // sequence.
        _starting = true;
        core->Goto(0);
        _starting = false;
    }
}

void EffectSequence::Stop() {
    _play.Kill();
}

bool EffectSequence::IsPlaying() const {
    return _play.IsPlaying();
}

void EffectSequence::OnDestroy() {
    _play.Kill();
}

} // namespace eng
