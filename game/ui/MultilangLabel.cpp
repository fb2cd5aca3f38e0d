/*
 * Keeps a label's text in step with the current language. Awake finds the text components,
 * OnEnable subscribes to language changes, and each later change comes back through
 * OnLanguageChanged to UpdateState.
 */
#include "game/ui/MultilangLabel.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/i18n/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace vr {

void MultilangLabel::Register(eng::Registry& r) {
    r.Add<MultilangLabel>("MultilangLabel")
        .TranslationKey("_translationKey", &MultilangLabel::_translationKey)
        .Method("UpdateState", &MultilangLabel::UpdateState);
}

void MultilangLabel::Awake() {
    _textLabel = GetComponent<eng::Text>();
    _richTextLabel = GetComponent<eng::TextMesh>();
}

void MultilangLabel::OnEnable() {
    // The listener holds a Ref and resolves it on each call, so a label that is gone by then is
    // skipped.
    eng::Ref<MultilangLabel> self(this);
    _listenerToken = eng::Engine::Get().GetLocalization().AddListener([self](eng::Localization& service) {
        if (auto* label = self.Get()) label->OnLanguageChanged(service);
    });
    // A language change made while the label was disabled did not reach it, so the text is fetched
    // again here.
    UpdateState();
}

void MultilangLabel::OnDisable() {
    // At shutdown the localisation service may already be gone.
    if (_listenerToken && eng::Engine::Exists())
        eng::Engine::Get().GetLocalization().RemoveListener(_listenerToken);
    // Zero means no subscription, so a repeated OnDisable removes nothing.
    _listenerToken = 0;
}

// SetTranslationKey only stores the key; call this afterwards to show the new text at once.
void MultilangLabel::UpdateState() {
    if (!_textLabel && !_richTextLabel) return;
    std::string text = eng::Engine::Get().GetLocalization().Get(_translationKey);
    if (auto* t = _textLabel.Get()) t->SetText(text);
    if (auto* m = _richTextLabel.Get()) m->SetText(text);
}

void MultilangLabel::OnLanguageChanged(eng::Localization&) {
    UpdateState();
}

} // namespace vr
