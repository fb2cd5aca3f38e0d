/*
 * Checks the life of objects and components in a scene: when each lifecycle step is called, how
 * activity and placement pass from parent to child, how lookups treat inactive objects, and when
 * destroyed things are really gone. Recorder components append their steps to a log owned by the
 * test, and Frame plays one frame by hand, so the order of calls can be compared with a list.
 * Awake and OnEnable come at once when a component goes live, Start waits for the next RunStarts,
 * and destruction waits for FlushDestroyed.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/// Records every lifecycle step it receives, in order.
struct Recorder : Component {
    Recorder() = default;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    // Null for recorders added without arguments, which then stay silent. Otherwise it points at a
    // log declared before the Scene, so the log is still alive for steps that arrive while the
    // scene is torn down.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Say(const char* step) {
        if (log) log->push_back(tag + ":" + step);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

// Starts run before updates, so a component has had its Start by its first Update. Destroyed
// objects are flushed last and stay in memory until the frame is over.
void Frame(Scene& s) {
    s.RunStarts();
    s.Update();
    s.LateUpdate();
    s.FlushDestroyed();
}

Recorder* AddRecorder(GameObject* go, std::vector<std::string>& log, std::string tag) {
    return go->AddComponent<Recorder>(&log, std::move(tag));
}

} // namespace

TEST(ObjectModel, LifecycleOrderOverOneLife) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* go = scene.CreateObject("A");
    go->SetActive(false);
    AddRecorder(go, log, "a");
    EXPECT_TRUE(log.empty()) << "an inactive object wakes nothing";
    go->SetActive(true);
    Frame(scene);
    // OnDisable comes from this call, so the Destroy below must not send it a second time; only
    // OnDestroy follows.
    go->SetActive(false);
    go->Destroy();
    Frame(scene);
    std::vector<std::string> want{"a:Awake",      "a:OnEnable",  "a:Start",    "a:Update",
                                  "a:LateUpdate", "a:OnDisable", "a:OnDestroy"};
    EXPECT_EQ(log, want);
}

TEST(ObjectModel, StartRunsOnceAtFirstEnableEvenWhenCreatedDisabled) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* go = scene.CreateObject("A");
    Recorder* r = AddRecorder(go, log, "a");
    // The component was enabled for a moment when it was added, so OnEnable has already been
    // counted once, but RunStarts has not run yet. Start therefore still has to wait for the next
    // enabling.
    r->SetEnabled(false);
    Frame(scene);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:Start"), 0);
    r->SetEnabled(true);
    Frame(scene);
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frame(scene);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:Start"), 1);
    // One from being added to an active object and one from each of the two later SetEnabled(true)
    // calls.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:OnEnable"), 3);
}

TEST(ObjectModel, ActivityFollowsParents) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->GetTransform());
    AddRecorder(child, log, "c");
    parent->SetActive(false);
    // The child's own flag is untouched; only the combined state, which needs every ancestor to be
    // active, turns false.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Frame(scene);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:Update"), 0);
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // Reparenting under an inactive object switches it off.
    GameObject* dark = scene.CreateObject("Dark");
    dark->SetActive(false);
    child->GetTransform().SetParent(&dark->GetTransform());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // No frame has run since the reparenting, so the step was sent from within SetParent.
    EXPECT_EQ(log.back(), "c:OnDisable");
}

TEST(ObjectModel, DestructionIsDeferredAndRefsEmptyAfterwards) {
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->GetTransform());
    auto* comp = child->AddComponent<Recorder>();
    Ref<GameObject> refParent(parent), refChild(child);
    Ref<Recorder> refComp(comp);
    // Only the parent is destroyed by name. The child and its component go with it, and their Refs
    // must empty in the same flush.
    parent->Destroy();
    EXPECT_TRUE(refChild) << "still there until the end of the frame";
    EXPECT_EQ(scene.Find("P"), nullptr) << "but no longer found";
    scene.FlushDestroyed();
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(ObjectModel, ComponentDestroyLeavesObject) {
    Scene scene;
    GameObject* go = scene.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    r->Destroy();
    // The lookup stops finding the component right after Destroy, while the memory is released
    // only by the flush below.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    scene.FlushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->Components().size(), 1u) << "only the transform is left";
}

TEST(ObjectModel, TransformWorldAndLocal) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    p->GetTransform().SetLocalPosition({10, 0, 1});
    p->GetTransform().SetLocalRotation(90);
    p->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* c = scene.CreateObject("C", &p->GetTransform());
    c->GetTransform().SetLocalPosition({1, 0, 0.5f});
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
    // 0), which gives (10, 2). Depth adds up as 1 + 0.5, since the z scale is 1.
    Vec3 w = c->GetTransform().Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(w.z, 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(c->GetTransform().Rotation(), 90);

    c->GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(c->GetTransform().Position().x, 0, 1e-4);
    EXPECT_NEAR(c->GetTransform().Position().y, 0, 1e-4);

    // Reparent keeping the world placement, then without.
    c->GetTransform().SetPosition({3, 4, 0});
    // Keeping the world placement means that the parent's scale of 2 and turn of 90 degrees are
    // written into the child's local values.
    c->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(c->GetTransform().LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(c->GetTransform().LocalPosition().y, 4, 1e-4);
    EXPECT_NEAR(c->GetTransform().LocalScale().x, 2, 1e-4);
    EXPECT_NEAR(c->GetTransform().Rotation(), 90, 1e-4);
    // With false the local values stay and the world ones change: (3, 4) scales to (6, 8), turns
    // to (-8, 6) and lands at (2, 6).
    c->GetTransform().SetParent(&p->GetTransform(), false);
    EXPECT_NEAR(c->GetTransform().LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(c->GetTransform().Position().y, 6, 1e-4) << "local (3,4) under a 90 degree, 2x parent";
}

TEST(ObjectModel, LookupsByNamePathTypeChildrenParents) {
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    GameObject* menu = scene.CreateObject("Menu", &root->GetTransform());
    GameObject* a = scene.CreateObject("Play", &menu->GetTransform());
    GameObject* b = scene.CreateObject("Quit", &menu->GetTransform());
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(scene.FindPath("/Canvas/Menu/Quit"), b);
    EXPECT_EQ(scene.FindPath("/Canvas/Nope"), nullptr);
    EXPECT_EQ(scene.Find("Play"), a);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra) << "child order";
    // The search starts at the object itself, so it finds Quit's own transform and not Menu's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->GetTransform());
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), ra);
    a->SetActive(false);
    EXPECT_EQ(scene.Find("Play"), nullptr);
    // The second argument lets inactive objects be found; without it they are skipped, as in
    // GetComponentInChildren below.
    EXPECT_EQ(scene.Find("Play", true), a);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra);
    b->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(menu->GetTransform().Child(0), &b->GetTransform());
}

TEST(ObjectModel, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void Update() override {
            // Without this guard another object would be spawned each frame and the log positions
            // checked below would shift.
            if (done) return;
            done = true;
            GetScene().CreateObject("Spawned")->AddComponent<Recorder>(log, "s");
        }
    };
    std::vector<std::string> log;
    Scene scene;
    // The log pointer has no initial value, so it must be set before the first Frame runs Update.
    scene.CreateObject("S")->AddComponent<Spawner>()->log = &log;
    Frame(scene);
    // The new object wakes inside Update, but neither its Update nor its LateUpdate runs in the
    // frame that made it.
    std::vector<std::string> first{"s:Awake", "s:OnEnable"};
    EXPECT_EQ(log, first);
    Frame(scene);
    EXPECT_EQ(log[2], "s:Start");
    EXPECT_EQ(log[3], "s:Update");
}

TEST(ObjectModel, UnbuiltTreeStaysOutOfLifecycleUntilFinished) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* root = scene.CreateUnbuilt("Room");
    // A child of an unbuilt root is held back as well, though it is made with the ordinary
    // CreateObject.
    GameObject* child = scene.CreateObject("Door", &root->GetTransform());
    AddRecorder(child, log, "d");
    EXPECT_TRUE(log.empty());
    // Even a search that includes inactive objects does not see an unbuilt one.
    EXPECT_EQ(scene.Find("Room", true), nullptr);
    GameObject* container = scene.CreateObject("Rooms");
    // Places the tree under its parent and only then wakes it, so components can count on their
    // final place in the hierarchy.
    scene.FinishBuild(root, &container->GetTransform());
    std::vector<std::string> want{"d:Awake", "d:OnEnable"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(scene.FindPath("/Rooms/Room/Door"), child);

    GameObject* broken = scene.CreateUnbuilt("Broken");
    AddRecorder(scene.CreateObject("X", &broken->GetTransform()), log, "x");
    scene.AbortBuild(broken);
    EXPECT_EQ(log.size(), 2u) << "an aborted tree hears nothing";
    // Room, Door and Rooms. The aborted pair is gone without waiting for a flush.
    EXPECT_EQ(scene.ObjectCount(), 3u);
}
