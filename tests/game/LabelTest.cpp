/*
 * Checks that translated labels follow the current language, and that the language toggle changes
 * and stores it. The fixture starts an engine in English, builds a small object tree from JSON and
 * steps once so the labels fill in their text. Tests then change the language through the engine's
 * localization and read the text components back, mostly without another step, because labels are
 * expected to update within the call.
 */
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Store.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ui/LanguageToggle.h"
#include "game/ui/MultilangLabel.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Plain and World put the same label beside two kinds of text component. Bare has a label with no
// text beside it, so each language change also checks that such a label copes.
const char* kLabels = R"({
  "name": "Labels",
  "children": [
    { "name": "Plain", "components": [
        { "type": "RectTransform" }, { "type": "Text" }, { "type": "MultilangLabel", "_translationKey": "Menu.Play" } ] },
    { "name": "World", "components": [
        { "type": "TextMesh" }, { "type": "MultilangLabel", "_translationKey": "Menu.Play" } ] },
    { "name": "Bare", "components": [ { "type": "MultilangLabel", "_translationKey": "Menu.Play" } ] },
    { "name": "Toggle", "components": [ { "type": "LanguageToggle" } ] }
  ]
})";

struct LabelTest : ::testing::Test {
    // The lambda runs at once, so the language is set before the engine is built. The English
    // texts expected below depend on it.
    eng::Engine engine{[] {
        eng::EngineOptions o;
        o.language = "en-US";
        return o;
    }()};
    eng::GameObject* root = nullptr;

    void SetUp() override {
        // The template names its components by type string, so the types must be registered before
        // it is instantiated.
        RegisterGameTypes(eng::Registry::Instance());
        eng::LoadErrors errors;
        root = engine.Templates().InstantiateJson(kLabels, "labels-test.json", nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        engine.Step();
    }
    // The result of Find is used unchecked, so pass only names that occur in kLabels.
    eng::GameObject& Child(const char* name) { return root->GetTransform().Find(name)->GetGameObject(); }
    std::string PlainText() { return Child("Plain").GetComponent<eng::Text>()->GetText(); }
    std::string WorldText() { return Child("World").GetComponent<eng::TextMesh>()->Text(); }
    eng::Localization& Loc() { return engine.GetLocalization(); }
};

TEST_F(LabelTest, LabelsShowTheirKeyAndFollowTheLanguage) {
    EXPECT_EQ(PlainText(), "Play");
    EXPECT_EQ(WorldText(), "Play");
    Loc().SetLanguage("ru");
    EXPECT_EQ(PlainText(), "Играть");
    EXPECT_EQ(WorldText(), "Играть");
}

// While inactive the label keeps its old text. Activating it must read the current language at
// once, as no step follows.
TEST_F(LabelTest, DisabledLabelCatchesUpWhenEnabledAgain) {
    Child("Plain").SetActive(false);
    Loc().SetLanguage("ru");
    EXPECT_EQ(PlainText(), "Play");
    Child("Plain").SetActive(true);
    EXPECT_EQ(PlainText(), "Играть");
}

TEST_F(LabelTest, DestroyedLabelIsNoLongerCalled) {
    Child("Plain").Destroy();
    Child("Bare").Destroy();
    // The step lets the destruction finish, so a label still subscribed would be called after its
    // end by the language change. World shows that the remaining labels are still reached.
    engine.Step();
    Loc().SetLanguage("ru");
    EXPECT_EQ(WorldText(), "Играть");
}

TEST_F(LabelTest, KeyChangedFromCodeShowsOnUpdate) {
    auto* label = Child("Plain").GetComponent<MultilangLabel>();
    label->SetTranslationKey("Menu.Exit");
    label->UpdateState();
    EXPECT_EQ(PlainText(), "Exit");
    // A key without a translation is shown as the key itself.
    label->SetTranslationKey("No.Such.Key");
    label->UpdateState();
    EXPECT_EQ(PlainText(), "No.Such.Key");
}

TEST_F(LabelTest, ToggleSwitchesLanguageAndStoresIt) {
    struct Case {
        const char* start;
        const char* after;
    };
    // Both directions are tried, and Plain is compared with the localization's own answer, so the
    // check holds for either language.
    for (Case c : {Case{"en-US", "ru"}, Case{"ru", "en-US"}}) {
        Loc().SetLanguage(c.start);
        Child("Toggle").GetComponent<LanguageToggle>()->ChangeLanguage();
        EXPECT_EQ(Loc().CurrentLanguage(), c.after) << c.start;
        EXPECT_EQ(engine.GetStore().GetString("lang"), c.after) << c.start;
        EXPECT_EQ(PlainText(), Loc().Get("Menu.Play")) << c.start;
    }
}

TEST_F(LabelTest, ToggleTwiceReturnsToTheFirstLanguage) {
    ChangeLanguage();
    ChangeLanguage();
    EXPECT_EQ(Loc().CurrentLanguage(), "en-US");
    EXPECT_EQ(engine.GetStore().GetString("lang"), "en-US");
    EXPECT_EQ(PlainText(), "Play");
}

} // namespace
} // namespace vr
