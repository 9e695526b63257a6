/*
 * Drives a real Engine frame by frame and checks when component hooks run, when destroyed objects
 * vanish, what lookups return and how engine systems join a running frame. Recording components
 * append "label.Hook" to one global list, which the tests clear and compare with an exact
 * sequence; other components merely count their late updates. Engine::Step advances one frame, and
 * scene loads and deferred destroys take effect at its end, so many checks sit just before or just
 * after a step. The fixture holds a fresh engine for each test, while the call list outlives it
 * and has to be cleared.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Shared by all recorders, so the order between different objects can be checked as well as the
// order within one. Tests clear it after their setup frames to compare just the calls that matter.
std::vector<std::string> g_lifecycleCalls;

class HookRecorder : public Component {
public:
    HookRecorder() = default;
    // Taking the label at construction matters because Awake runs inside AddComponent on an active
    // object: a label assigned afterwards would come too late, and the entry would read "?.Awake".
    explicit HookRecorder(std::string l) : label(std::move(l)) {}
    std::string label = "?";
    template <class V>
    void Fields(V& v) {
        // The name given here is the key under "fields" in the scene JSON; this is how a loaded
        // recorder gets its label before its Awake is logged.
        v("label", label);
    }
    void Awake() override { g_lifecycleCalls.push_back(label + ".Awake"); }
    void OnEnable() override { g_lifecycleCalls.push_back(label + ".OnEnable"); }
    void Start() override { g_lifecycleCalls.push_back(label + ".Start"); }
    void Update() override { g_lifecycleCalls.push_back(label + ".Update"); }
    void LateUpdate() override { g_lifecycleCalls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_lifecycleCalls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_lifecycleCalls.push_back(label + ".OnDestroy"); }
};

// Instantiates a copy of a template during its first Update.
class Spawner : public Component {
public:
    bool spawned = false;
    void Update() override {
        // Without this guard a new child would appear in every frame, and the expected list, which
        // has a single C, would no longer match.
        if (spawned) return;
        spawned = true;
        GameObject* go = GameObject::Create("child");
        go->AddComponent<HookRecorder>("C");
    }
};

// Counts its late updates only; its Update and FixedUpdate are the empty ones.
class LateCounter : public Component {
public:
    int late = 0;
    void LateUpdate() override { ++late; }
};

// An interface that is not a component's first base, so that its part lies away from the component part.
struct Named {
    // The virtual functions make this a polymorphic type, which the dynamic_cast from Named back
    // to NamedCounter needs.
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};
class NamedCounter : public LateCounter, public Named {
public:
    explicit NamedCounter(std::string n = "") : name(std::move(n)) {}
    std::string name;
    std::string Label() const override { return name; }
};

// Components of many types, to meet more types in turn than the lookups keep at hand.
template <int N>
class Filler : public Component {};

}  // namespace

// Scene files name components by text, so the type has to be registered before "type":
// "HookRecorder" can be turned into an object.
BLOCKYARD_REGISTER(HookRecorder);

class LifecycleTest : public ::testing::Test {
public:
    void SetUp() override { g_lifecycleCalls.clear(); }
    // Members are built in order of declaration and destroyed in reverse, so the folders are there
    // before the engine starts and remain until it has ended.
    testing_support::ScopedGameFolders folders;
    Engine engine;

    // The object is active from the start, so Awake and OnEnable are already in the list when this
    // returns. The pointers are plain ones and dangle once the object is destroyed; pass out when
    // the test needs the object as well as its recorder.
    HookRecorder* Make(const std::string& label, GameObject** out = nullptr) {
        GameObject* go = GameObject::Create(label);
        auto* r = go->AddComponent<HookRecorder>(label);
        if (out) *out = go;
        return r;
    }
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
    // B1 is nested under B to show that waking goes through the tree with a parent before its
    // children, and through the roots in file order.
    folders.resources.Write("scenes/Two.json", R"({"objects": [
        {"name": "A", "components": [{"type": "HookRecorder", "fields": {"label": "A"}}]},
        {"name": "B", "components": [{"type": "HookRecorder", "fields": {"label": "B"}}],
         "children": [{"name": "B1", "components": [{"type": "HookRecorder", "fields": {"label": "B1"}}]}]}
    ]})");
    engine.Scenes().LoadScene("Two");
    engine.Step(0.02);  // the load completes at the end of this frame
    // No Start appears yet: the scene arrived at the end of the frame, after the point where
    // starts run, so they wait for the next step.
    EXPECT_EQ(g_lifecycleCalls,
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "B1.Awake", "B1.OnEnable"}));
    g_lifecycleCalls.clear();
    engine.Step(0.02);
    // Hooks go phase by phase over all objects, not object by object: the three starts come first,
    // then the three updates, then the three late updates.
    EXPECT_EQ(g_lifecycleCalls,
              (std::vector<std::string>{"A.Start", "B.Start", "B1.Start", "A.Update", "B.Update", "B1.Update",
                                        "A.LateUpdate", "B.LateUpdate", "B1.LateUpdate"}));
}

TEST_F(LifecycleTest, HookOrderTable) {
    struct Case {
        const char* what;
        // Receives the fixture so that a case can make objects and step the same engine that the
        // loop cleans up afterwards.
        std::function<void(LifecycleTest&)> act;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"a component added at run time wakes at once and starts before its first update",
         [](LifecycleTest& t) {
             t.Make("X");
             t.engine.Step(0.02);
         },
         {"X.Awake", "X.OnEnable", "X.Start", "X.Update", "X.LateUpdate"}},
        {"a disabled component wakes but is not enabled or started",
         [](LifecycleTest& t) {
             GameObject* go = GameObject::Create("X");
             // Adding the component to an inactive object holds back Awake, which leaves time to
             // set the label and switch the component off. Activation then logs X.Awake alone,
             // since a disabled component gets neither OnEnable nor Start.
             go->SetActive(false);
             auto* r = go->AddComponent<HookRecorder>();
             r->label = "X";
             r->SetEnabled(false);
             go->SetActive(true);
             t.engine.Step(0.02);
         },
         {"X.Awake"}},
        {"an inactive object does not wake until it is activated",
         [](LifecycleTest& t) {
             GameObject* go = nullptr;
             go = GameObject::Create("X");
             go->SetActive(false);
             go->AddComponent<HookRecorder>("X");
             t.engine.Step(0.02);
             // The marker splits the list in time: anything before it would have come from the
             // step taken while the object was inactive.
             g_lifecycleCalls.push_back("--");
             go->SetActive(true);
         },
         {"--", "X.Awake", "X.OnEnable"}},
        {"deactivating disables the children too, reactivating does not wake or start twice",
         [](LifecycleTest& t) {
             GameObject *p = nullptr, *c = nullptr;
             t.Make("P", &p);
             t.Make("C", &c);
             // Both were made as roots and get their parent before the first step. That step uses
             // up Awake and Start, so after the clear a second one of either would show in the
             // list.
             c->transform()->SetParent(p->transform());
             t.engine.Step(0.02);
             g_lifecycleCalls.clear();
             p->SetActive(false);
             p->SetActive(true);
             t.engine.Step(0.02);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "P.LateUpdate",
          "C.LateUpdate"}},
        {"destroy is deferred to the end of the frame",
         [](LifecycleTest& t) {
             GameObject* go = nullptr;
             t.Make("X", &go);
             t.engine.Step(0.02);
             g_lifecycleCalls.clear();
             // Called between frames, yet X still gets a full Update and LateUpdate in the next
             // step; OnDisable and OnDestroy follow at its end.
             Destroy(go);
             g_lifecycleCalls.push_back("--");
             t.engine.Step(0.02);
         },
         {"--", "X.Update", "X.LateUpdate", "X.OnDisable", "X.OnDestroy"}},
        {"an object made during Update starts in the next frame",
         [](LifecycleTest& t) {
             GameObject::Create("S")->AddComponent<Spawner>();
             // The child wakes at once inside the spawner's Update, but the starts of this frame
             // are already over, so C.Start shows up after the marker, ahead of C's first Update.
             t.engine.Step(0.02);
             g_lifecycleCalls.push_back("--");
             t.engine.Step(0.02);
         },
         {"C.Awake", "C.OnEnable", "--", "C.Start", "C.Update", "C.LateUpdate"}},
    };
    for (auto& c : cases) {
        g_lifecycleCalls.clear();
        c.act(*this);
        EXPECT_EQ(g_lifecycleCalls, c.expected) << c.what;
        // Cases share one engine, so leftover roots would add their hooks to the next case's list.
        // What this cleanup itself logs is wiped by the clear at the top of the loop.
        for (auto* root : engine.Scenes().ActiveScene()->GetRootGameObjects())
            DestroyImmediate(root);
        engine.Step(0.02);
    }
}

TEST_F(LifecycleTest, RefReadsEmptyOnceDestroyed) {
    GameObject* parent = nullptr;
    HookRecorder* comp = Make("P", &parent);
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> refParent(parent), refChild(child);
    Ref<HookRecorder> refComp(comp);
    // A handle converted to the base type still follows the same component, so it has to read
    // empty together with refComp.
    Ref<Component> asBase = refComp;
    Destroy(parent);
    Destroy(parent);  // twice is harmless
    // Destroying is deferred, so the handle stays valid until the step has ended.
    EXPECT_TRUE(refParent);
    engine.Step(0.02);
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);  // children go with their parent
    EXPECT_FALSE(refComp);
    EXPECT_TRUE(asBase == nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject* go = GameObject::Create("X");
    Ref<GameObject> ref(go);
    // Each step of 0.1 s now counts as 0.05 s. After 15 steps 0.75 s have passed, short of the
    // delay; after 6 more it is 1.05 s. The margins on both sides keep float rounding from
    // deciding the result.
    Time::SetTimeScale(0.5f);
    Destroy(go, 1.0f);
    for (int i = 0; i < 15; ++i)
        engine.Step(0.1);  // 0.75 s of scaled time
    EXPECT_TRUE(ref);
    for (int i = 0; i < 6; ++i)
        engine.Step(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = nullptr;
    HookRecorder* r = Make("X", &go);
    engine.Step(0.02);
    g_lifecycleCalls.clear();
    // Given a component instead of an object, Destroy removes just that component. It is deferred
    // too, so the recorder gets one more Update and LateUpdate first.
    Destroy(r);
    engine.Step(0.02);
    EXPECT_EQ(go->GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(g_lifecycleCalls, (std::vector<std::string>{"X.Update", "X.LateUpdate", "X.OnDisable", "X.OnDestroy"}));
}

// Empty hooks are skipped after their first call; what a class does write keeps running in order, across disabling,
// re-enabling and the compaction after a destroy.
TEST_F(LifecycleTest, EmptyFrameHooksAreSkippedAndTheRestKeepRunning) {
    // The doomed object is made before the other two, so removing it leaves a gap ahead of them,
    // and closing that gap must not lose or repeat their hooks.
    GameObject* doomed = nullptr;
    Make("A", &doomed);
    auto* late = GameObject::Create("L")->AddComponent<LateCounter>();
    Make("B");
    engine.Step(0.02);
    EXPECT_EQ(late->late, 1);
    // A set bit marks a hook whose first call turned out to be the empty base version. LateCounter
    // writes its own LateUpdate, so that bit has to stay clear or its counting would stop.
    EXPECT_EQ(late->idleHooks_ & Component::kUpdateHook, Component::kUpdateHook);
    EXPECT_EQ(late->idleHooks_ & Component::kLateUpdateHook, 0);
    late->SetEnabled(false);
    engine.Step(0.02);
    late->SetEnabled(true);
    Destroy(doomed);
    engine.Step(0.02);
    g_lifecycleCalls.clear();
    engine.Step(0.02);
    // Four steps were taken, one of them while the component was off: the count goes 1, 1, 2, 3.
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(g_lifecycleCalls, (std::vector<std::string>{"B.Update", "B.LateUpdate"}));
}

// Objects destroyed and components switched off a few a frame, while new ones come: the rest run once a frame,
// lookups find exactly the living, and the places left empty are closed up before they pile up.
TEST_F(LifecycleTest, ManyGoneOverManyFramesLeaveTheRestRunningOnce) {
    std::vector<GameObject*> objects;
    // Runs parallel to objects, index by index. A destroyed object's entry is set to null in both
    // and never removed, so indices stay stable.
    std::vector<LateCounter*> counters;
    auto add = [&] {
        objects.push_back(GameObject::Create("O"));
        counters.push_back(objects.back()->AddComponent<LateCounter>());
    };
    for (int i = 0; i < 200; ++i)
        add();
    engine.Step(0.02);
    size_t living = objects.size();
    for (int frame = 0; frame < 60; ++frame) {
        for (auto* c : counters)
            if (c) c->late = 0;
        // Three destroyed, one switched off and on again, one new each frame.
        for (int k = 0; k < 3; ++k) {
            // The strides spread the losses over the list, so gaps open in many places. Indices
            // wrap and can meet one already gone: in frame 29 there are 229 entries, and k = 2
            // gives 203 + 26 = 229, which wraps to 0, destroyed in frame 0. Such a pick is
            // skipped, so some frames lose fewer than three.
            const size_t i = (static_cast<size_t>(frame) * 7 + static_cast<size_t>(k) * 13) % objects.size();
            if (!objects[i]) continue;
            Destroy(objects[i]);
            objects[i] = nullptr;
            counters[i] = nullptr;
            --living;
        }
        if (LateCounter* c = counters[static_cast<size_t>(frame) % counters.size()]) {
            // Off and on between two steps leaves the component enabled; it must neither miss the
            // coming frame nor be entered twice and run two late updates.
            c->SetEnabled(false);
            c->SetEnabled(true);
        }
        add();
        ++living;
        engine.Step(0.02);
        // The object added in this frame counts among the living but is left out of the
        // once-a-frame check.
        const size_t newest = counters.size() - 1;
        for (size_t i = 0; i < newest; ++i)
            if (counters[i]) {
                ASSERT_EQ(counters[i]->late, 1) << "frame " << frame << ", object " << i;
            }
        ASSERT_EQ(Scene::FindObjectsOfType<LateCounter>().size(), living);
    }
    // The engine's list may hold some empty places, but fewer than a quarter of the living count.
    // Without compaction the places of all destroyed objects would still be there.
    EXPECT_LT(engine.Objects().size(), living + living / 4);
}

TEST_F(LifecycleTest, LookupsSeeInactiveObjectsOnlyWhenAsked) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetParent(a->transform());
    auto* hb = b->AddComponent<HookRecorder>();
    // Only B is switched off while its parent A stays active, so the searches that start from A
    // have to judge each child by its own state.
    b->SetActive(false);
    EXPECT_EQ(Scene::FindObjectOfType<HookRecorder>(), nullptr);
    EXPECT_EQ(Scene::FindObjectOfType<HookRecorder>(true), hb);
    EXPECT_EQ(a->GetComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<HookRecorder>(true), hb);
    // The search upwards begins with the object itself, so B's own Transform is found before A's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(true), b->transform());
    EXPECT_EQ(Scene::Find("B"), nullptr);
    EXPECT_EQ(Scene::Find("B", true), b);
}

// Lookups by a base or an interface, asked again and again of objects of one type and of others: each finds its own
// component, through the same type's remembered answer.
TEST_F(LifecycleTest, LookupsByInterfaceFindEachObjectsOwnPart) {
    std::vector<GameObject*> objects;
    for (const char* name : {"first", "second", "third"}) {
        objects.push_back(GameObject::Create(name));
        objects.back()->AddComponent<HookRecorder>(name);
        objects.back()->AddComponent<NamedCounter>(name);
    }
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<LateCounter>();
    for (int pass = 0; pass < 2; ++pass) {
        for (GameObject* go : objects) {
            Named* named = go->GetComponent<Named>();
            ASSERT_NE(named, nullptr);
            EXPECT_EQ(named->Label(), go->Name());
            // Named lies at another address than the component part, so the pointer is cast back
            // to the full type before comparing. This shows that the lookup applied the right
            // offset and landed in this very object.
            EXPECT_EQ(dynamic_cast<NamedCounter*>(named), go->GetComponent<NamedCounter>());
            EXPECT_EQ(go->GetComponent<LateCounter>(), go->GetComponent<NamedCounter>());
            EXPECT_EQ(go->GetComponents<Component>().size(), 3u);  // with the Transform
        }
        // The plain object has a LateCounter but not the Named part. An answer remembered for
        // NamedCounter and wrongly reused here would give a non-null pointer.
        EXPECT_EQ(plain->GetComponent<Named>(), nullptr);
        EXPECT_NE(plain->GetComponent<LateCounter>(), nullptr);
        EXPECT_EQ(plain->GetComponent<HookRecorder>(), nullptr);
    }
}

// Many types met in turn, more than the lookups keep at hand, each object's own part at its own distance: every
// lookup still finds the component it asks for, and none where there is none.
TEST_F(LifecycleTest, LookupsAmongManyTypesFindEachObjectsOwnPart) {
    // Keeps the pointers that AddComponent returned, so lookups are compared with known results
    // and not with other lookups.
    struct Made {
        GameObject* go;
        Filler<3>* filler;
        NamedCounter* named;
    };
    std::vector<Made> made;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("object " + std::to_string(i));
        go->AddComponent<Filler<1>>();
        go->AddComponent<Filler<2>>();
        Filler<3>* filler = go->AddComponent<Filler<3>>();
        go->AddComponent<Filler<4>>();
        made.push_back({go, filler, go->AddComponent<NamedCounter>(go->Name())});
    }
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Filler<5>>();
    other->AddComponent<LateCounter>();
    for (int pass = 0; pass < 3; ++pass) {
        for (const Made& m : made) {
            EXPECT_EQ(m.go->GetComponent<Filler<3>>(), m.filler);
            // The static_cast moves the pointer to the Named part, which is the address a lookup
            // by the interface has to return.
            EXPECT_EQ(m.go->GetComponent<Named>(), static_cast<Named*>(m.named));
            EXPECT_EQ(m.go->GetComponent<LateCounter>(), m.named);
            EXPECT_EQ(m.go->GetComponent<Filler<5>>(), nullptr);
            // Four fillers, the NamedCounter and the Transform.
            EXPECT_EQ(m.go->GetComponents<Component>().size(), 6u);  // with the Transform
        }
        EXPECT_EQ(other->GetComponent<Named>(), nullptr);
        EXPECT_EQ(other->GetComponent<Filler<3>>(), nullptr);
        EXPECT_NE(other->GetComponent<LateCounter>(), nullptr);
    }
}

TEST_F(LifecycleTest, ObjectsKeptAcrossLoadsSurviveTheSceneChange) {
    folders.resources.Write("scenes/Empty.json", R"({"objects": []})");
    GameObject* kept = GameObject::Create("kept");
    GameObject* lost = GameObject::Create("lost");
    DontDestroyOnLoad(kept);
    Ref<GameObject> k(kept), l(lost);
    std::string unloaded;
    // The subscription ends when its owner does, so it has to be held in a variable until the load
    // has completed.
    auto sub = engine.Scenes().sceneUnloaded.Subscribe([&](Scene& s) { unloaded = s.name(); });
    engine.Scenes().LoadScene("Empty");
    engine.Step(0.02);
    EXPECT_TRUE(k);
    EXPECT_FALSE(l);
    // The scene that was active before the load, where both objects were made.
    EXPECT_EQ(unloaded, "Untitled");
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Empty");
}

namespace {

template <int N>
struct CountingSystem : EngineSystem {
    int renders = 0;
    // A larger N gives a lower order value, so the maker below creates its systems in falling
    // order: -1, -2, down to -5.
    SystemOrder Order() const override { return static_cast<SystemOrder>(-N); }
    void OnRender() override { ++renders; }
};

// Creates a batch of other systems from inside its own hook, as a facility created on first use does.
struct SystemMaker : EngineSystem {
    // Runs again in the second frame, where GetOrAddSystem has to return the existing systems;
    // fresh ones would start their render counts over.
    void OnInput() override {
        auto& e = Engine::Current();
        e.GetOrAddSystem<CountingSystem<1>>();
        e.GetOrAddSystem<CountingSystem<2>>();
        e.GetOrAddSystem<CountingSystem<3>>();
        e.GetOrAddSystem<CountingSystem<4>>();
        e.GetOrAddSystem<CountingSystem<5>>();
    }
};

}  // namespace

TEST(EngineSystems, SystemsCreatedDuringAHookJoinFromTheirNextPhase) {
    Engine engine;
    engine.GetOrAddSystem<SystemMaker>();
    engine.Step(0.02);
    ASSERT_NE(engine.GetSystem<CountingSystem<5>>(), nullptr);
    // Made during the input phase, the systems already take part in the render phase of the same
    // frame, once each, although five were added while the engine was going through its systems.
    EXPECT_EQ(engine.GetSystem<CountingSystem<1>>()->renders, 1);
    EXPECT_EQ(engine.GetSystem<CountingSystem<5>>()->renders, 1);
    engine.Step(0.02);
    EXPECT_EQ(engine.GetSystem<CountingSystem<3>>()->renders, 2);
}
