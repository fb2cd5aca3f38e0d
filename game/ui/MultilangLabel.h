#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Registry;
class Text;
class TextMesh;
class Localization;
} // namespace eng

namespace vr {

/// Shows the text of its translation key in the current language and follows every language change.
class MultilangLabel : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Puts the translation of the key into the plain and the world text, whichever the object has.
    void UpdateState();
    void OnLanguageChanged(eng::Localization& service);

    const std::string& TranslationKey() const { return _translationKey; }
    void SetTranslationKey(const std::string& key) { _translationKey = key; }

private:
    std::string _translationKey;
    eng::Ref<eng::Text> _textLabel;
    eng::Ref<eng::TextMesh> _richTextLabel;
    int _listenerToken = 0;
};

} // namespace vr
