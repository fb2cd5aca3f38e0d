/*
 * Exercises the UI layer against a real engine: rect layout, canvas scaling, group state, hit
 * testing, buttons, toggles, text wrapping, loading from JSON, and the pixels that end up on
 * screen. The fixture builds one root canvas, and the tests hang objects under it through small
 * helpers that fix anchors, position and size. Layout and state tests call components directly and
 * read the result back at once. Tests about drawing or input run engine.Step() first, then read
 * pixels or listener counts. Expected numbers assume a 540x960 screen, whose centre (270, 480) is
 * also the origin of the canvas.
 */
#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiPainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace eng;

namespace {

// Compares each axis on its own with a tolerance of 0.001. The checks don't abort the test, so a
// loop over cases goes on after a mismatch and the label tells which case failed.
void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

/// A 540x960 screen with one root canvas at scale 1 and a caster on it.
struct UiTest : ::testing::Test {
    Engine engine;
    Canvas* canvas = nullptr;

    // The canvas is laid out right away because many tests read sizes and positions without
    // stepping a frame.
    void SetUp() override {
        GameObject* go = engine.GetScene().CreateObject("Canvas");
        canvas = go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        canvas->Layout();
    }
    Scene& scene() { return engine.GetScene(); }
    // Creates an object under the parent and places it by its anchors. The anchors go in before
    // position and size, since both are measured relative to them. The pivot keeps its default; a
    // test that needs another sets it afterwards. The object owns the returned component, so the
    // pointer must not be used once the object is destroyed and flushed.
    RectTransform* Ui(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos,
                      Vec2 size) {
        GameObject* go = scene().CreateObject(name, &parent);
        auto& rt = RectTransform::Ensure(*go);
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetAnchoredPosition(pos);
        rt.SetSizeDelta(size);
        return &rt;
    }
    // Both anchors sit at the parent's centre, so the anchor span is zero: pos is the offset from
    // the middle, and size is the real size rather than a margin.
    Image* Img(const std::string& name, Transform& parent, Vec2 pos, Vec2 size) {
        RectTransform* rt = Ui(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt->GetGameObject().AddComponent<Image>();
    }
    // Asks the canvas's own caster, without the event system, and keeps the order it reports.
    // Comparing the names therefore checks front-to-back order as well as which graphics were hit.
    // The position is in screen pixels.
    std::vector<std::string> HitsAt(Vec2 screen) {
        PointerEventData e;
        e.position = screen;
        std::vector<RaycastResult> out;
        canvas->GetComponent<GraphicRaycaster>()->Raycast(e, out);
        std::vector<std::string> names;
        for (auto& r : out)
            names.push_back(r.gameObject->Name());
        return names;
    }
};

} // namespace

TEST_F(UiTest, AnchorsAndPivotPlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        // The expected size is the anchor span times the parent size, plus sizeDelta: stretching
        // with margins gives 400 - 20 = 380 by 200 - 40 = 160. The expected position is that of
        // the child's pivot, measured from the parent's pivot: the top-right point lands at 200 -
        // 5 = 195, 100 - 5 = 95.
        Vec2 size, localPos;
    };
    // Parent: 400 x 200 with its pivot in the middle, so its rect spans x -200..200, y -100..100.
    const Case cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
        {"top-right point", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {50, 30}, {195, 95}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 30}, {50, 30}, {-200, -100}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {0, 0}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {380, 160}, {5, 0}},
        {"horizontal band at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {400, 40}, {0, 100}},
        {"left column, pivot left", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {80, 0}, {80, 200}, {-190, 0}},
    };
    RectTransform* parent =
        Ui("Parent", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    for (const Case& c : cases) {
        RectTransform* rt = Ui(c.name, parent->GetTransform(), c.anchorMin, c.anchorMax, c.pos, c.sizeDelta);
        rt->SetPivot(c.pivot);
        ExpectNear(rt->Size(), c.size, c.name);
        ExpectNear(rt->GetTransform().LocalPosition().XY(), c.localPos, c.name);
        // A rect is expressed relative to its own pivot, so its corner lies at minus pivot times
        // size. A 50x30 rect with pivot (1, 1) starts at (-50, -30), and with pivot (0, 0) it
        // starts at the origin.
        Rect r = rt->Rect();
        ExpectNear({r.x, r.y}, {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, c.name);
    }
}

TEST_F(UiTest, ParentResizeMovesStretchedChildrenAndOutsideMovesAreAdopted) {
    RectTransform* parent =
        Ui("Parent", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* corner = Ui("Corner", parent->GetTransform(), {1, 1}, {1, 1}, {0, 0}, {10, 10});
    RectTransform* fill = Ui("Fill", parent->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // No layout call follows, so the resize itself has to reach the children. The corner child is
    // anchored at half the parent's size, which moves from (200, 100) to (300, 150).
    parent->SetSizeDelta({600, 300});
    ExpectNear(corner->GetTransform().LocalPosition().XY(), {300, 150}, "corner follows");
    ExpectNear(fill->Size(), {600, 300}, "fill follows");

    // A tween or a script moving the Transform itself: the anchored position follows it, and the next
    // layout pass keeps it there.
    corner->GetTransform().SetLocalPosition({250, 100, 0});
    // The anchor is at (300, 150), so a local position of (250, 100) reads back as an offset of
    // (-50, -50).
    ExpectNear(corner->AnchoredPosition(), {-50, -50}, "adopted");
    // If the move had not been taken over into the anchored position, this pass would put the
    // child back at (300, 150).
    canvas->Layout();
    ExpectNear(corner->GetTransform().LocalPosition().XY(), {250, 100}, "kept");

    // A child's world position is in screen pixels: the canvas sits at the screen centre.
    ExpectNear(corner->GetTransform().Position().XY(), {270 + 250, 480 + 100}, "screen pixels");
}

TEST_F(UiTest, ScalerMatchesWidthOrHeightOfTheReferenceResolution) {
    struct Case {
        // 0 follows the width alone, 1 the height alone, and values between blend the two ratios.
        float match;
        int w, h;
        // The blend is geometric, not a plain average. With a width ratio of 540/1080 = 0.5 and a
        // height ratio of 1920/1920 = 1, a match of 0.5 gives the square root of 0.5, about 0.707,
        // where averaging would give 0.75.
        float scale;
    };
    // Reference 1080x1920 on 540x1920: the width halves, the height stays.
    const Case cases[] = {{0, 540, 1920, 0.5f},
                          {1, 540, 1920, 1},
                          {0.5f, 540, 1920, std::sqrt(0.5f)},
                          {0, 2160, 1920, 2},
                          {1, 1080, 960, 0.5f}};
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        Screen::Set(c.w, c.h, Screen::Dpi());
        // The layout has to run after both the match value and the screen size have changed, so
        // that the scale read below belongs to this case.
        canvas->Layout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.match << " " << c.w << "x" << c.h;
        Vec2 size = canvas->GetComponent<RectTransform>()->Size();
        // The canvas rect is in canvas units, so size times scale must give back the screen width:
        // at scale 0.5 a 540-pixel screen is 1080 units wide.
        EXPECT_NEAR(size.x * c.scale, float(c.w), 0.01f);
        EXPECT_NEAR(canvas->GetTransform().LossyScale().x, c.scale, 1e-4f);
    }
    // The screen size is set through a static call and is not part of the fixture, so it is put
    // back for code that counts on 540x960.
    Screen::Set(540, 960, Screen::Dpi());
}

TEST_F(UiTest, CanvasGroupsMultiplyAlphaAndCombineBlocking) {
    struct Case {
        const char* name;
        float outer, inner;
        bool outerBlocks, innerBlocks, innerInteractable, innerIgnoresParents;
        // Alphas multiply along the parent chain: 0.5 * 0.5 = 0.25. In the last case the inner
        // group cuts the chain, so the result is its own 0.5 and not 0.2 * 0.5 = 0.1.
        float alpha;
        bool blocks, interactable;
    };
    const Case cases[] = {
        {"alphas multiply", 0.5f, 0.5f, true, true, true, false, 0.25f, true, true},
        {"outer stops blocking", 1, 1, false, true, true, false, 1, false, true},
        {"inner stops interaction", 1, 1, true, true, false, false, 1, true, false},
        {"inner ignores parents", 0.2f, 0.5f, false, true, true, true, 0.5f, true, true},
    };
    GameObject* outer = scene().CreateObject("Outer", &canvas->GetTransform());
    GameObject* inner = scene().CreateObject("Inner", &outer->GetTransform());
    // The leaf carries no group itself, so what Resolve returns for it must come from its
    // ancestors.
    GameObject* leaf = scene().CreateObject("Leaf", &inner->GetTransform());
    auto* og = outer->AddComponent<CanvasGroup>();
    auto* ig = inner->AddComponent<CanvasGroup>();
    // The same two groups serve every case, so each pass sets every value that the table varies;
    // otherwise a setting would leak into the next case. The outer group's interactable flag is
    // never touched, which leaves the inner group as the one that can switch interaction off.
    for (const Case& c : cases) {
        og->SetAlpha(c.outer);
        og->SetBlocksRaycasts(c.outerBlocks);
        ig->SetAlpha(c.inner);
        ig->SetBlocksRaycasts(c.innerBlocks);
        ig->SetInteractable(c.innerInteractable);
        ig->SetIgnoreParentGroups(c.innerIgnoresParents);
        CanvasGroup::State s = CanvasGroup::Resolve(*leaf);
        EXPECT_NEAR(s.alpha, c.alpha, 1e-5f) << c.name;
        EXPECT_EQ(s.blocksRaycasts, c.blocks) << c.name;
        EXPECT_EQ(s.interactable, c.interactable) << c.name;
    }
}

TEST_F(UiTest, RaycasterReturnsFrontMostFirstAndHonoursGroupsAndTargets) {
    Transform& root = canvas->GetTransform();
    Img("Back", root, {0, 0}, {200, 200});
    Image* front = Img("Front", root, {0, 0}, {100, 100});
    Img("Child", front->GetTransform(), {0, 0}, {50, 50});
    Img("Elsewhere", root, {200, 0}, {20, 20});
    Vec2 centre{270, 480};
    // Drawing goes parent before child and earlier sibling before later: Back, Front, Child. Hits
    // come in the reverse of that.
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"Child", "Front", "Back"}));
    // 80 pixels right of the centre is inside Back, which reaches 100 pixels out, but outside
    // Front, which reaches only 50.
    EXPECT_EQ(HitsAt({270 + 80, 480}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(HitsAt({10, 10}).empty());

    // A nested canvas that sorts above draws last, so it is hit first even though it comes earlier.
    GameObject* popup = scene().CreateObject("Popup", &root);
    // As first sibling the popup would draw behind the others by hierarchy order alone, so only
    // its overridden sorting can bring its panel to the front.
    popup->GetTransform().SetSiblingIndex(0);
    auto* nested = popup->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    Img("PopupPanel", popup->GetTransform(), {0, 0}, {10, 10});
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"PopupPanel", "Child", "Front", "Back"}));

    // Groups that stop blocking, graphics that are no target, and switched-off canvases let the pointer
    // through.
    front->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // Together these steps take away all four hits at the centre: Front's group also covers Child,
    // Back stops being a target, and switching off the nested canvas removes PopupPanel.
    scene().Find("Back")->GetComponent<Image>()->SetRaycastTarget(false);
    nested->SetEnabled(false);
    EXPECT_TRUE(HitsAt(centre).empty());

    auto* caster = canvas->GetComponent<GraphicRaycaster>();
    EXPECT_TRUE(caster->IsUI());
    canvas->SetSortingOrder(7);
    // The sorting order is added to a fixed base, so changing the canvas's order shifts the
    // caster's priority by the same amount.
    EXPECT_EQ(caster->Priority(), GraphicRaycaster::kPriorityBase + 7);
    canvas->SetEnabled(false);
    // The nested canvas is switched on again so that PopupPanel could be hit by its own settings.
    // The empty result then shows that a disabled root canvas silences the canvases inside it too.
    nested->SetEnabled(true);
    EXPECT_TRUE(HitsAt(centre).empty());
}

TEST_F(UiTest, ButtonClickRunsItsListOnlyWhenInteractable) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable;
        int clicks;
    };
    const Case cases[] = {{"interactable", true, true, 1},
                          {"button switched off", false, true, 0},
                          {"group switched off", true, false, 0}};
    for (const Case& c : cases) {
        GameObject* panel = scene().CreateObject("Panel", &canvas->GetTransform());
        auto* group = panel->AddComponent<CanvasGroup>();
        Image* img = Img("Button", panel->GetTransform(), {0, 0}, {100, 40});
        auto* button = img->GetGameObject().AddComponent<Button>();
        int clicks = 0;
        // The listener holds a reference to a counter that lives for one pass only, so the button
        // has to be gone before the next pass begins. The destroy and flush at the end see to
        // that.
        button->onClick.AddListener([&] { ++clicks; });
        button->SetInteractable(c.interactable);
        group->SetInteractable(c.groupInteractable);
        PointerEventData e;
        // The handler is called directly, so what is tested is the button's own check of its state
        // and its group, not hit testing.
        button->OnPointerClick(e);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // No frame is stepped here, so the update is run by hand before the tint is read.
        button->Update();
        bool disabledTint = img->Tint() == button->disabledColor;
        // The disabled colour must show in exactly the cases where the click was refused, whether
        // the button or its group was the reason.
        EXPECT_EQ(disabledTint, c.clicks == 0) << c.name;
        panel->Destroy();
        // Destroying alone leaves the object pending; without a frame step, the flush is what
        // removes it now.
        scene().FlushDestroyed();
    }
}

TEST_F(UiTest, ButtonTintFollowsPressAndRelease) {
    Image* img = Img("Button", canvas->GetTransform(), {0, 0}, {100, 40});
    auto* button = img->GetGameObject().AddComponent<Button>();
    PointerEventData e;
    // Press and release must change the tint at once: neither an update nor a frame runs between
    // the call and the check.
    button->OnPointerDown(e);
    EXPECT_EQ(img->Tint(), button->pressedColor);
    button->OnPointerUp(e);
    EXPECT_EQ(img->Tint(), button->normalColor);
}

TEST_F(UiTest, ToggleReportsItsNewValueAndGroupsKeepOneOn) {
    Image* box = Img("Box", canvas->GetTransform(), {0, 0}, {40, 40});
    Image* check = Img("Check", box->GetTransform(), {0, 0}, {30, 30});
    auto* toggle = box->GetGameObject().AddComponent<Toggle>();
    toggle->SetGraphic(check);
    std::vector<bool> heard;
    // The argument carries the new value in its bool field. A toggle starts on, so the first click
    // reports false and the second true.
    toggle->onValueChanged.AddListener([&](const MethodArg& a) { heard.push_back(a.b); });
    PointerEventData e;
    toggle->OnPointerClick(e);
    toggle->OnPointerClick(e);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check->Enabled());
    // The silent setter still has to hide the check mark, while the number of values heard stays
    // at two.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->Enabled());
    EXPECT_EQ(heard.size(), 2u);

    auto* group = canvas->GetGameObject().AddComponent<ToggleGroup>();
    auto* other =
        Img("Other", canvas->GetTransform(), {50, 0}, {40, 40})->GetGameObject().AddComponent<Toggle>();
    toggle->SetGroup(group);
    other->SetGroup(group);
    // At this point the first toggle is off, from the silent setter, and the second is on by
    // default. The click has to turn the first on and, through the group, the second off.
    toggle->OnPointerClick(e);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(other->IsOn());
    toggle->OnPointerClick(e); // the one that is on stays on when switching off is not allowed
    EXPECT_TRUE(toggle->IsOn());
    // Switching goes through the other member: turning it on is what turns the current one off.
    other->OnPointerClick(e);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(other->IsOn());
}

TEST_F(UiTest, AspectFitterModes) {
    struct Case {
        AspectRatioFitter::Mode mode;
        // At ratio 2 a width of 100 gives a height of 50, and a height of 100 gives a width of
        // 200. At ratio 1 in a 400x200 parent, the largest square that fits inside is 200 wide,
        // and the smallest that covers the parent is 400.
        Vec2 size;
    };
    // Parent 400x200, child starts 100x100, ratio 2:1 ... then 1:1 for the parent-relative modes.
    const Case cases[] = {{AspectRatioFitter::Mode::WidthControlsHeight, {100, 50}},
                          {AspectRatioFitter::Mode::HeightControlsWidth, {200, 100}},
                          {AspectRatioFitter::Mode::FitInParent, {200, 200}},
                          {AspectRatioFitter::Mode::EnvelopeParent, {400, 400}}};
    RectTransform* parent =
        Ui("Parent", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    for (const Case& c : cases) {
        // The child starts 30 units off centre so that the recentring done by the parent-relative
        // modes can be seen.
        RectTransform* rt =
            Ui("Child", parent->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {100, 100});
        auto* fitter = rt->GetGameObject().AddComponent<AspectRatioFitter>();
        bool parentModes = c.mode == AspectRatioFitter::Mode::FitInParent ||
                           c.mode == AspectRatioFitter::Mode::EnvelopeParent;
        // The parent itself is 2:1, so with that ratio fitting and enveloping would both give
        // 400x200. A ratio of 1 tells the two modes apart.
        fitter->SetAspectRatio(parentModes ? 1.0f : 2.0f);
        fitter->SetMode(c.mode);
        ExpectNear(rt->Size(), c.size, "fitted size");
        if (parentModes) ExpectNear(rt->GetTransform().LocalPosition().XY(), {0, 0}, "centred in parent");
        // The fit survives the per-frame layout and a parent resize.
        parent->SetSizeDelta({400, 200});
        canvas->Layout();
        ExpectNear(rt->Size(), c.size, "after layout");
        rt->GetGameObject().Destroy();
        scene().FlushDestroyed();
    }
}

TEST(UiText, NarrowerWidthWrapsIntoMoreLinesWithoutSplittingCharacters) {
    // Every code point is 10 units wide.
    Text::MeasureFn measure = [](std::string_view s) {
        float w = 0;
        // UTF-8 continuation bytes have 10 as their top bits. Skipping them counts a two-byte
        // Cyrillic letter once, so "Отк" is six bytes but 30 units wide.
        for (unsigned char c : s)
            if ((c & 0xc0) != 0x80) w += 10;
        return w;
    };
    const std::string text = "Открой дверь ключом\nnow";
    // The first paragraph has 19 characters, or 190 units, and fits in 400. The line break in the
    // text still splits it from the second.
    auto wide = Text::WrapLines(text, 400, measure);
    // Two words joined, such as "Открой дверь", need 120 units against the 70 available, so each
    // word gets its own line.
    auto narrow = Text::WrapLines(text, 70, measure);
    EXPECT_EQ(wide, (std::vector<std::string>{"Открой дверь ключом", "now"}));
    EXPECT_EQ(narrow, (std::vector<std::string>{"Открой", "дверь", "ключом", "now"}));
    // A word longer than the line is cut between characters, never inside one.
    auto cut = Text::WrapLines("Открой", 30, measure);
    EXPECT_EQ(cut, (std::vector<std::string>{"Отк", "рой"}));
    // A width of zero turns wrapping off instead of cutting after every character.
    EXPECT_EQ(Text::WrapLines("a b", 0, measure), (std::vector<std::string>{"a b"}));
    // A short word is not left alone on a paragraph's last line: the word before it comes along.
    EXPECT_EQ(Text::WrapLines("skip this room\nok", 100, measure),
              (std::vector<std::string>{"skip", "this room", "ok"}));
    // The first three words take exactly 120 units and would fit, leaving "room" alone. Moving
    // "this" down gives lines of 70 and 90 units.
    EXPECT_EQ(Text::WrapLines("to skip this room", 120, measure),
              (std::vector<std::string>{"to skip", "this room"}));

    // A 30,000-letter word is cut measuring each piece, not the rest of the word again at every cut (which
    // measured 150 million letters).
    size_t measured = 0;
    Text::MeasureFn counting = [&](std::string_view s) {
        measured += s.size();
        return measure(s);
    };
    auto pieces = Text::WrapLines(std::string(30000, 'x'), 30, counting);
    // Three letters of 10 units fill a width of 30, so 30,000 letters make 10,000 pieces.
    EXPECT_EQ(pieces.size(), 10000u);
    EXPECT_EQ(pieces.back(), "xxx");
    // The limit of 600,000 leaves room for several tries per piece. Measuring the rest of the word
    // at each of 10,000 cuts, 15,000 letters on average, would go far past it.
    EXPECT_LT(measured, 30000u * 20);
}

TEST_F(UiTest, ComponentsReadTheirFieldsFromData) {
    LoadErrors errors;
    GameObject* root = engine.Templates().InstantiateJson(R"({
        "name": "Menu",
        "components": [
            {"type": "Canvas", "sortingOrder": 3},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 1},
            {"type": "GraphicRaycaster"}
        ],
        "children": [{
            "name": "Play",
            "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 20], "sizeDelta": [-40, 100]},
                {"type": "Image", "color": [1, 0, 0, 1], "raycastTarget": true},
                {"type": "Button", "interactable": false,
                 "onClick": [{"target": "Play/Label", "method": "SetText", "arg": "hi"}]}
            ],
            "children": [{"name": "Label", "components": [{"type": "Text", "text": "Play", "fontSize": 30,
                          "alignment": "MiddleCenter", "raycastTarget": false}]}]
        }]
    })",
                                                          "menu.json", nullptr, errors);
    // The test stops here if loading failed, because the lines below dereference the root; the
    // collected errors are printed.
    ASSERT_TRUE(root) << errors.Joined();
    auto* menu = root->GetComponent<Canvas>();
    EXPECT_EQ(menu->SortingOrder(), 3);
    // Matching by height compares the 960-pixel screen with the reference 1920, giving 0.5. The
    // canvas is therefore 1080x1920 units.
    EXPECT_NEAR(menu->ScaleFactor(), 0.5f, 1e-5f);
    GameObject* play = scene().Find("Play");
    auto* rt = play->GetComponent<RectTransform>();
    // The anchors span the full 1080 units of width and none of the height, so the size is 1080 -
    // 40 = 1040 by 0 + 100.
    ExpectNear(rt->Size(), {1040, 100}, "play size");
    ExpectNear(rt->GetTransform().LocalPosition().XY(), {0, -960 + 20}, "play position");
    EXPECT_EQ(play->GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    auto* label = scene().Find("Label")->GetComponent<Text>();
    EXPECT_EQ(label->Alignment(), Text::Anchor::MiddleCenter);
    EXPECT_FALSE(label->RaycastTarget());
    auto* button = play->GetComponent<Button>();
    // The data switched the button off, so this press must not run the click list and the label
    // keeps its loaded text.
    button->Press();
    EXPECT_EQ(label->GetText(), "Play");
    button->SetInteractable(true);
    // Now the list runs: the target path is resolved to the label, and the named method is called
    // with "hi".
    button->Press();
    EXPECT_EQ(label->GetText(), "hi");
}

namespace {

/// A 10x10 picture: opaque red on its left half, fully transparent on its right half.
std::shared_ptr<Picture> HalfRedPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    // The whole surface is cleared to zero alpha first, so the columns outside the red rectangle
    // stay transparent.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect left{0, 0, 5, 10};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    return Picture::FromSurface(s, "half-red");
}

} // namespace

TEST_F(UiTest, SilhouetteMaterialDrawsTheShapeDarkAndKeepsTransparency) {
    Image* backdrop = Img("Backdrop", canvas->GetTransform(), {0, 0}, {540, 960});
    backdrop->SetRaycastTarget(false);
    Image* icon = Img("Icon", canvas->GetTransform(), {0, 0}, {200, 200});
    icon->SetPicture(HalfRedPicture());
    struct Case {
        Image::Material material;
        Color opaquePart;
    };
    const Case cases[] = {{Image::Material::None, {1, 0, 0, 1}}, {Image::Material::Silhouette, {0, 0, 0, 1}}};
    for (const Case& c : cases) {
        icon->SetMaterial(c.material);
        // A pixel can be read only after a frame has been drawn with the new material.
        engine.Step();
        Color opaque, clear;
        // The icon spans x 170 to 370. 50 pixels left of the centre falls in the picture's red
        // half and 50 right in its clear half.
        ASSERT_TRUE(engine.GetRenderer().ReadPixel(270 - 50, 480, opaque));
        ASSERT_TRUE(engine.GetRenderer().ReadPixel(270 + 50, 480, clear));
        EXPECT_NEAR(opaque.r, c.opaquePart.r, 0.05f);
        EXPECT_NEAR(opaque.g, c.opaquePart.g, 0.05f);
        EXPECT_NEAR(opaque.b, c.opaquePart.b, 0.05f);
        // The picture's transparent half still shows the white backdrop.
        EXPECT_GT(clear.r + clear.g + clear.b, 2.9f);
    }
}

/// Counts how often the world asks it to draw.
class DrawProbe : public SpriteRenderer {
public:
    // Counts the call and then draws as usual, so the pixel checks still see the sprite.
    void Draw(Renderer& renderer, const WorldView& view) override {
        ++draws;
        SpriteRenderer::Draw(renderer, view);
    }
    int draws = 0;
};

TEST_F(UiTest, AnOpaqueFullScreenFillHidesTheWorldWhichIsThenNotDrawn) {
    GameObject* cam = scene().CreateObject("Main Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, 0xffff0000);
    auto* probe = scene().CreateObject("Red")->AddComponent<DrawProbe>();
    probe->SetPicture(Picture::FromSurface(red, "red"));
    probe->GetTransform().SetLocalScale({100, 100, 1}); // 4 units: the middle of the screen
    Image* cover = Ui("Cover", canvas->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                       ->GetGameObject()
                       .AddComponent<Image>();
    const Color fills[] = {{0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 0.5f}};
    for (const Color& fill : fills) {
        cover->SetColor(fill);
        // The first step draws with the new fill and its count is thrown away. The second is the
        // one counted, so it covers a frame that began with this fill already in place.
        engine.Step();
        probe->draws = 0;
        engine.Step();
        Color px;
        ASSERT_TRUE(engine.GetRenderer().ReadPixel(270, 480, px));
        EXPECT_EQ(probe->draws > 0, fill.a < 1) << "fill alpha " << fill.a;
        // The red world shows through a translucent fill only.
        float shows = 1 - fill.a;
        // Expects ordinary alpha blending over pure red. At alpha 0.5 the red channel is 0.5 * 0.2
        // + 0.5 = 0.6, while green and blue are halved to 0.2 and 0.3. At alpha 1 the fill colour
        // comes back unchanged.
        EXPECT_NEAR(px.r, fill.a * fill.r + shows, 0.02f) << "fill alpha " << fill.a;
        EXPECT_NEAR(px.g, fill.a * fill.g, 0.02f) << "fill alpha " << fill.a;
        EXPECT_NEAR(px.b, fill.a * fill.b, 0.02f) << "fill alpha " << fill.a;
    }
}

TEST_F(UiTest, TextWrapsIntoMoreLinesInANarrowerRect) {
    RectTransform* rt = Ui("Label", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 300});
    auto* text = rt->GetGameObject().AddComponent<Text>();
    text->SetText("Найди ключ и открой дверь");
    text->SetFontSize(24);
    // The painter gives the layout real font measurements from the renderer, with no frame drawn.
    RendererPainter painter(engine.GetRenderer());
    size_t wide = text->ComputeLayout(painter).lines.size();
    rt->SetSizeDelta({120, 300});
    size_t narrow = text->ComputeLayout(painter).lines.size();
    EXPECT_EQ(wide, 1u);
    EXPECT_GT(narrow, 2u);

    // Best fit shrinks the size until every line fits the height.
    rt->SetSizeDelta({120, 60});
    text->SetBestFit(true, 6, 40);
    Text::Layout fit = text->ComputeLayout(painter);
    // At size 24 this width needed at least three lines, or 72 units, which is more than the
    // height of 60. The fit therefore has to go below 24.
    EXPECT_LT(fit.fontSize, 24);
    EXPECT_LE(float(fit.lines.size() * fit.fontSize), 60.0f);
}

TEST_F(UiTest, SpriteInsideACellDrawsAboveTheCellAndFollowsIt) {
    Image* cell = Img("Cell", canvas->GetTransform(), {-100, 0}, {120, 120});
    cell->SetColor({0, 0, 1, 1});
    GameObject* item = scene().CreateObject("Item", &cell->GetTransform());
    auto* sprite = item->AddComponent<SpriteRenderer>();
    sprite->SetPicture(HalfRedPicture());
    item->GetTransform().SetLocalScale({6, 6, 1}); // the 10-pixel picture covers 60 canvas units
    engine.Step();
    Color c;
    // The cell's centre is at 270 - 100 = 170 and the item reaches 30 pixels to each side, so 15
    // to the left is in its red half and 15 to the right in its clear half.
    ASSERT_TRUE(engine.GetRenderer().ReadPixel(170 - 15, 480, c));
    EXPECT_GT(c.r, 0.9f) << "the item's opaque half covers the cell";
    ASSERT_TRUE(engine.GetRenderer().ReadPixel(170 + 15, 480, c));
    EXPECT_GT(c.b, 0.9f) << "the cell shows through the item's clear half";

    // Moving the cell moves the item with it.
    cell->GetRectTransform().SetAnchoredPosition({100, 0});
    engine.Step();
    // The cell's centre is now at 270 + 100 = 370. Red at the same offset shows that the item came
    // along.
    ASSERT_TRUE(engine.GetRenderer().ReadPixel(370 - 15, 480, c));
    EXPECT_GT(c.r, 0.9f);
}

namespace {

/// Counts clicks on a world object.
struct WorldTapCounter : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

} // namespace

TEST_F(UiTest, TapsThroughTheEventSystemReachButtonsBeforeTheWorld) {
    GameObject* cam = scene().CreateObject("Main Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    cam->AddComponent<Physics2DRaycaster>();
    scene().CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* door = scene().CreateObject("Door");
    // The collider lies under both tap points used below, so only the canvas can keep a tap from
    // the door.
    door->AddComponent<BoxCollider2D>()->size = {20, 20};
    auto* world = door->AddComponent<WorldTapCounter>();

    Image* img = Img("Play", canvas->GetTransform(), {0, 0}, {200, 80});
    auto* button = img->GetGameObject().AddComponent<Button>();
    RectTransform* label = Ui("Label", img->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label->GetGameObject().AddComponent<Text>()->SetText("Play");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // Press and release are injected in separate frames, so the event system sees the pointer go
    // down before it sees it come up.
    auto tap = [&](Vec2 at) {
        engine.GetInput().InjectPointerDown(at);
        engine.Step();
        engine.GetInput().InjectPointerUp();
        engine.Step();
    };
    tap({270, 480}); // on the label: the click goes up to its button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->clicks, 0) << "the canvas covers the world";
    button->SetInteractable(false);
    tap({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->clicks, 0) << "a switched-off button still blocks the world";
    // The button covers y 440 to 520, so this tap misses it and goes on to the door.
    tap({270, 700});
    EXPECT_EQ(world->clicks, 1);
}
