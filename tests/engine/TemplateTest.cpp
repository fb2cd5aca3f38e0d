/*
 * Builds trees of game objects from JSON templates and compares the result, or the error text,
 * with what the JSON says. SetUp makes two small component types known to the registry by name,
 * with their fields and methods, and has to run before a template that mentions them is built. The
 * tests then load templates from the data folder or from strings in the code, look the objects up
 * by path in the engine's scene, and read the components directly. Problems are collected in a
 * LoadErrors object, while the call that failed returns null.
 */
#include "engine/data/Template.h"

#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/data/Registry.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/// A method target for callbacks.
struct TestTarget : Component {
    std::string label;
    // Calls in the order they arrive, including Awake, so a test can tell whether the object woke
    // up and whether that came before its callbacks.
    std::vector<std::string> heard;
    void Hit(int v) { heard.push_back("hit " + std::to_string(v)); }
    void Named(const std::string& s) { heard.push_back("named " + s); }
    void Take(GameObject* go) { heard.push_back(std::string("take ") + (go ? go->Name() : "none")); }
    void Awake() override { heard.push_back("awake"); }
};

/// A component with one field of every common kind.
struct TestProbe : Component {
    enum class Mode { Slow, Fast };
    int count = 0;
    float speed = 0;
    std::string label;
    Mode mode = Mode::Slow;
    Vec3 offset;
    Color tint;
    std::vector<int> list;
    Ref<GameObject> partner;
    Ref<TestTarget> target;
    CallbackList onTap;
};

struct TemplateTest : ::testing::Test {
    void SetUp() override {
        // The registry is one shared instance and SetUp runs before each test, so the same two
        // names are added repeatedly and the registry has to accept that.
        auto& r = Registry::Instance();
        r.Add<TestTarget>("TestTarget")
            .Field("label", &TestTarget::label)
            .Method("Hit", &TestTarget::Hit)
            .Method("Named", &TestTarget::Named)
            .Method("Take", &TestTarget::Take);
        r.Add<TestProbe>("TestProbe")
            .Field("count", &TestProbe::count)
            .Field("speed", &TestProbe::speed)
            .Field("label", &TestProbe::label)
            .Enum("mode", &TestProbe::mode,
                  {{"Slow", TestProbe::Mode::Slow}, {"Fast", TestProbe::Mode::Fast}})
            .Field("offset", &TestProbe::offset)
            .Field("tint", &TestProbe::tint)
            .Field("list", &TestProbe::list)
            .Field("partner", &TestProbe::partner)
            .Field("target", &TestProbe::target)
            .Field("onTap", &TestProbe::onTap);
    }
    EngineOptions Options() {
        EngineOptions o;
        // The macro must expand to a string literal, since it is joined to "/data" by the
        // compiler.
        o.assetRoots = {VR_TESTS_DIR "/data"};
        return o;
    }
    GameObject* FromJson(Engine& e, const std::string& json, LoadErrors& errors) {
        // The name passed here is the one the expected error texts start with; the JSON itself
        // comes from the string.
        return e.Templates().InstantiateJson(json, "test.json", nullptr, errors);
    }
};

} // namespace

TEST_F(TemplateTest, BuildsTreeWithFieldsReferencesNestedTemplatesAndOverrides) {
    Engine engine(Options());
    LoadErrors errors;
    GameObject* room = engine.Templates().Instantiate("templates/room.json", nullptr, errors);
    ASSERT_TRUE(room) << errors.Joined();
    EXPECT_EQ(room->Layer(), Layers::Level);
    GameObject* button = engine.GetScene().FindPath("/Room/Button");
    ASSERT_TRUE(button);
    auto* probe = button->GetComponent<TestProbe>();
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->mode, TestProbe::Mode::Fast);
    EXPECT_EQ(probe->offset, Vec3(1, 2, 3));
    // Alpha comes from a byte, 128 of 255, which is about 0.502 and not exactly one half.
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe->list, (std::vector<int>{1, 2, 3}));

    GameObject* left = engine.GetScene().FindPath("/Room/Exit/Left");
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->ActiveSelf()) << "override applied";
    EXPECT_EQ(left->GetComponent<TestTarget>()->label, "overridden");
    EXPECT_NEAR(engine.GetScene().FindPath("/Room/Exit")->GetTransform().Position().y, -3, 1e-5);
    // References inside the included template resolve from its own root.
    auto* rightProbe = engine.GetScene().FindPath("/Room/Exit/Right")->GetComponent<TestProbe>();
    // Compares pointers: the reference must lead to the very object in this tree, not to another
    // one of the same name.
    EXPECT_EQ(rightProbe->partner.Get(), left);
    EXPECT_EQ(rightProbe->target.Get(), left->GetComponent<TestTarget>());

    // One list holds callbacks for two objects. The call passes the button alone, so "hit 7" and
    // "named hello" take their arguments from the template, while "take Button" receives the one
    // given here.
    probe->onTap.Invoke(MethodArg::Object(button));
    auto& heard = left->GetComponent<TestTarget>()->heard;
    EXPECT_EQ(heard, (std::vector<std::string>{"hit 7", "take Button"})) << "inactive object never woke";
    auto& exitHeard = engine.GetScene().FindPath("/Room/Exit")->GetComponent<TestTarget>()->heard;
    // The active object woke while the tree was built, before the callback reached it.
    EXPECT_EQ(exitHeard, (std::vector<std::string>{"awake", "named hello"}));
}

TEST_F(TemplateTest, ErrorsNameFileObjectAndFieldAndLeaveNothingBehind) {
    struct Case {
        const char* json;
        // Looked up as a part of the joined errors, so a case may leave out the file and object at
        // the front.
        const char* expected;
    };
    // An empty target path means the object that holds the component, and so does a callback
    // without a target, as the two cases on 'R' and the 'Hit' case show. The number 1e400 does not
    // fit a double, so the parser refuses the whole text instead of reading an infinity.
    const Case cases[] = {
        {R"({"name":"R","components":[{"type":"Nope"}]})",
         "test.json: object '/R': unknown component type 'Nope'"},
        {R"({"name":"R","children":[{"name":"B","components":[{"type":"TestProbe","cnt":1}]}]})",
         "test.json: object '/R/B': TestProbe: unknown field 'cnt'"},
        {R"({"name":"R","components":[{"type":"TestProbe","count":"three"}]})",
         "test.json: object '/R': TestProbe.count: expected an integer, got a string"},
        {R"({"name":"R","components":[{"type":"TestProbe","partner":"Missing/Thing"}]})",
         "test.json: object '/R': TestProbe.partner: reference 'Missing/Thing' does not resolve"},
        {R"({"name":"R","components":[{"type":"TestProbe","target":""}]})",
         "TestProbe.target: object 'R' has no TestTarget"},
        {R"({"name":"R","components":[{"type":"TestProbe","onTap":[{"target":"","method":"Fly"}]}]})",
         "TestProbe.onTap: no component of object 'R' has a method 'Fly'"},
        {R"({"name":"R","components":[{"type":"TestTarget"},{"type":"TestProbe","onTap":[{"method":"Hit","arg":"x"}]}]})",
         "method 'Hit' takes an int, not a string"},
        {R"({"name":"R","components":[{"type":"TestProbe","onTap":[{"target":5,"method":"Hit"}]}]})",
         "test.json: object '/R': TestProbe.onTap: callback 0: 'target' must be an object path, got an "
         "integer"},
        {R"({"name":"R","components":[{"type":"TestProbe","mode":"Medium"}]})", "expected one of Slow, Fast"},
        {R"({"name":"R","colour":1})", "test.json: object '/R': unknown key 'colour'"},
        {R"({"name":"R","children":[{"template":"templates/none.json"}]})",
         "missing asset 'templates/none.json'"},
        {R"({"name":"R","children":[{"template":"templates/loop.json"}]})", "includes itself"},
        {R"({"name":"R", oops})", "test.json: not valid JSON"},
        {R"({"name":"R","components":[{"type":"TestProbe","count":1e400}]})", "test.json: not valid JSON"},
    };
    // Children nested 10,000 deep (each level an object and an array) are refused before anything copies,
    // prints or builds them: any of those would overflow the stack.
    std::string deep;
    // Each round opens two levels, so the text reaches about 20,000, far beyond the limit of 256.
    // The second loop closes them in turn, which leaves the text valid JSON: depth is the one
    // thing to complain about.
    for (int i = 0; i < 10000; ++i)
        deep += R"({"name":"n","children":[)";
    deep += "{}";
    for (int i = 0; i < 10000; ++i)
        deep += "]}";
    // The cases share this engine, so an object left behind by one failure would show up in the
    // object count.
    Engine engine(Options());
    LoadErrors deepErrors;
    EXPECT_EQ(FromJson(engine, deep, deepErrors), nullptr);
    EXPECT_NE(deepErrors.Joined().find("test.json: nested deeper than 256 levels"), std::string::npos)
        << deepErrors.Joined();
    for (const Case& c : cases) {
        LoadErrors errors;
        EXPECT_EQ(FromJson(engine, c.json, errors), nullptr) << c.json;
        ASSERT_FALSE(errors.Empty()) << c.json;
        EXPECT_NE(errors.Joined().find(c.expected), std::string::npos) << "got: " << errors.Joined();
        EXPECT_EQ(engine.GetScene().ObjectCount(), 0u) << "nothing half-built stays: " << c.json;
    }
}

TEST_F(TemplateTest, AsyncLoadThenInstantiateUnderParent) {
    Engine engine(Options());
    GameObject* container = engine.GetScene().CreateObject("Rooms");
    container->GetTransform().SetLocalPosition({10, 0, 0});
    auto load = engine.Templates().LoadAsync("templates/room.json");
    // Stepping the engine lets frames go by while the load runs, as in a game. The loads further
    // down block with Wait instead.
    while (!load->IsDone())
        engine.Step();
    ASSERT_TRUE(load->Template()) << load->Errors().Joined();
    LoadErrors errors;
    // The loaded template is passed in directly and the tree is hung under the container, so paths
    // now begin with /Rooms.
    GameObject* room = engine.Templates().Instantiate(*load->Template(), &container->GetTransform(), errors);
    ASSERT_TRUE(room) << errors.Joined();
    // The container's 10 plus an offset of 1 inside the template gives 11, which shows that
    // positions are taken relative to the new parent.
    EXPECT_EQ(engine.GetScene().FindPath("/Rooms/Room/Exit/Right")->GetTransform().Position().x, 11);

    auto missing = engine.Templates().LoadAsync("templates/none.json");
    missing->Wait();
    EXPECT_FALSE(missing->Template());
    EXPECT_NE(missing->Errors().Joined().find("missing asset"), std::string::npos);

    // A template that includes itself four times over: loading it ahead walks it once (it used to walk 4^32
    // nodes), and building it reports the loop.
    auto wide = engine.Templates().LoadAsync("templates/loop_wide.json");
    wide->Wait();
    // Loading ahead does not fail on the loop, so the null result below has to come from building
    // the tree.
    ASSERT_TRUE(wide->Template());
    LoadErrors loopErrors;
    EXPECT_FALSE(engine.Templates().Instantiate(*wide->Template(), nullptr, loopErrors));
    EXPECT_NE(loopErrors.Joined().find("includes itself"), std::string::npos) << loopErrors.Joined();
}

TEST_F(TemplateTest, ValidateReportsWithoutWakingAnything) {
    Engine engine(Options());
    EXPECT_TRUE(engine.Templates().Validate("templates/room.json").Empty());
    // Whatever validation creates to check the template must be gone from the scene again when it
    // returns.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
    EXPECT_FALSE(engine.Templates().Validate("templates/loop.json").Empty());
}
